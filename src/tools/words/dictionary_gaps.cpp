/*
 * Reads the dictionary asset into a set of keys and reports which words of a list are not among
 * them.
 */
#include "tools/words/dictionary_gaps.h"

#include "core/progress/tdk_sozluk.h"
#include "engine/log.h"
#include "platform/assets.h"
#include "platform/platform.h"
#include "tools/words/word_lists.h"
#include "tools/workshop/data_files.h"

std::optional<QSet<QString>> readDictionaryKeys(RepeatedKeys repeated)
{
    QString problem;
    const auto dictionary = TDKSozluk::read(platform().assets->find(TDKSozluk::asset), &problem);
    if (!dictionary) {
        Log::error("Cannot read the dictionary: " + problem);
        return std::nullopt;
    }
    QSet<QString> keys;
    for (const DictonaryItem& item : dictionary->items) {
        // The lookup must precede the insert, or every key would seem repeated.
        if (repeated == RepeatedKeys::Log && keys.contains(item.key))
            Log::info(item.key + " zaten var...");
        keys.insert(item.key);
    }
    return keys;
}

void reportDictionaryGaps(const QStringList& words, const QString& fileName)
{
    const auto keys = readDictionaryKeys(RepeatedKeys::Log);
    // Stopping here writes no file, so an unreadable dictionary does not make every word look
    // missing.
    if (!keys)
        return;
    const QStringList missing = less(words, keys->values());
    for (const QString& word : missing)
        Log::info(word + " yok");
    DataFiles::finishWith(fileName, missing.join(','));
}
