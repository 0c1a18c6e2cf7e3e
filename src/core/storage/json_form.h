#pragma once

#include "core/storage/serialization_error.h"

#include <QJsonObject>

// A stored type has a `toJson` and a `fillFromJson`. The second leaves alone what the JSON does not
// name, and throws `SerializationError` for JSON of another type.

QJsonValue toJson(bool value);
QJsonValue toJson(int value);
QJsonValue toJson(qint64 value);
/// An absent text is undefined.
QJsonValue toJson(const QString& value);

void fillFromJson(const QJsonValue& json, bool& value);
void fillFromJson(const QJsonValue& json, int& value);
void fillFromJson(const QJsonValue& json, qint64& value);
void fillFromJson(const QJsonValue& json, QString& value);

template <class T>
void fillMember(const QJsonValue& object, const QString& name, T& member)
{
    if (!object.isObject())
        throw SerializationError("the JSON is not an object");
    if (const QJsonValue json = object[name]; !json.isUndefined())
        fillFromJson(json, member);
}

/// Compact JSON text of any value, with an object's members in alphabetical order.
QString writeJson(const QJsonValue& value);
/// Any JSON value, not only an object or an array. Throws `SerializationError` for text that is not one.
QJsonValue parseJson(const QString& text);
