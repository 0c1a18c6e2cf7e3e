/*
 * Converts basic values to and from JSON, and JSON to and from text. The overloads are chosen by
 * the value's type, which lets fillMember serve any type that has a fillFromJson.
 */
#include "core/storage/json_form.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
void require(bool holds, const char* type)
{
    if (!holds)
        throw SerializationError(std::string("the JSON is not ") + type);
}
} // namespace

QJsonValue toJson(bool value)
{
    return value;
}

QJsonValue toJson(int value)
{
    return value;
}

QJsonValue toJson(qint64 value)
{
    return value;
}

QJsonValue toJson(const QString& value)
{
    // An undefined value put into a QJsonObject leaves the member out, so absent texts are not
    // written at all.
    return value.isNull() ? QJsonValue(QJsonValue::Undefined) : value;
}

void fillFromJson(const QJsonValue& json, bool& value)
{
    require(json.isBool(), "a boolean");
    value = json.toBool();
}

void fillFromJson(const QJsonValue& json, int& value)
{
    // toInt returns its argument when the value is no fitting integer. So 7 gives 7 twice and
    // passes, while 1.5 or a text gives 0 and 1 and is refused.
    require(json.toInt(0) == json.toInt(1), "a 32-bit integer");
    value = json.toInt();
}

void fillFromJson(const QJsonValue& json, qint64& value)
{
    require(json.toInteger(0) == json.toInteger(1), "an integer");
    value = json.toInteger();
}

void fillFromJson(const QJsonValue& json, QString& value)
{
    // A JSON null is accepted and becomes a null text.
    require(json.isString() || json.isNull(), "a text");
    value = json.toString();
}

// Qt reads and writes only arrays and objects, so a lone value travels inside an array.

QString writeJson(const QJsonValue& value)
{
    if (value.isUndefined())
        return {};
    // For the number 5 Qt writes "[5]", and cutting off both ends leaves "5".
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

QJsonValue parseJson(const QString& text)
{
    const QJsonArray array = QJsonDocument::fromJson('[' + text.toUtf8() + ']').array();
    // Malformed text and empty text both give an empty array, and "1,2" gives two elements; all of
    // them are refused.
    require(array.size() == 1, "well formed");
    return array.first();
}
