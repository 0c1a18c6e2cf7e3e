#pragma once

#include "core/storage/serialization.h"
#include "engine/log.h"
#include "platform/preferences.h"

#include <QMetaEnum>

/// Preference entries whose key and value both pass through the serialisation chain.
namespace PlayerPrefsExtensions {

/// An entry's name: a text, or the name of a value of a `Q_ENUM`.
struct Key {
    Key(QString text) : name(std::move(text)) {}
    Key(const char* text) : name(text) {}
    template <class Enum>
    requires std::is_enum_v<Enum> Key(Enum value) : name(QMetaEnum::fromType<Enum>().valueToKey(int(value)))
    {
    }

    QString enciphered() const { return SerializationExtensions::Serialize(name); }

    QString name;
};

inline bool hasEntry(const Key& key)
{
    return preferences().hasKey(key.enciphered());
}

/// Does not save the store.
template <class T>
void SetToPlayerPrefs(const T& value, const Key& key)
{
    preferences().setString(key.enciphered(), SerializationExtensions::Serialize(value));
}

/// The entry goes to the disk with the next save that another write, a pause or a quit brings about.
template <class T>
void SetToPlayerPrefsWithNextSave(const T& value, const Key& key)
{
    preferences().setStringWithNextSave(key.enciphered(), SerializationExtensions::Serialize(value));
}

/// Throws `SerializationError` for an entry that cannot be decoded.
template <class T>
T GetFromPlayerPrefs(const Key& key, const T& defaultValue)
{
    const QString entry = preferences().getString(key.enciphered());
    return entry.isEmpty() ? defaultValue : SerializationExtensions::Deserialize<T>(entry);
}

/// Logs an entry that cannot be decoded, and gives the default for it.
template <class T>
T readOrDefault(const Key& key, const T& defaultValue)
{
    try {
        return GetFromPlayerPrefs(key, defaultValue);
    } catch (const SerializationError& error) {
        Log::error(
            QString("The saved %1 cannot be read, so its default is used: %2").arg(key.name, error.what()));
        return defaultValue;
    }
}

} // namespace PlayerPrefsExtensions
