/*
 * Turns a JSON file into a list of words and definitions, or gives nullopt when the file cannot be
 * read or lacks an items array.
 */
#include "core/progress/tdk_sozluk.h"

#include "platform/files.h"

#include <QJsonArray>

std::optional<TDKSozluk> TDKSozluk::read(const QString& file, QString* problem)
{
    const auto json = Files::readJsonObject(file, problem);
    if (!json)
        return std::nullopt;
    const QJsonValue items = json->value(u"items");
    if (!items.isArray()) {
        if (problem)
            *problem = "it has no list of items";
        return std::nullopt;
    }
    TDKSozluk dictionary;
    // An item whose key or value is missing or no string is kept, with an empty string in that
    // place.
    for (const QJsonValue item : items.toArray())
        dictionary.items.append({item[u"key"].toString(), item[u"value"].toString()});
    return dictionary;
}
