/*
 * Stores each value behind a short digest of itself, XORed with a mask derived from its key and
 * written as Base64 under a hashed name. getString undoes these steps in reverse and checks the
 * digest, and integers travel through the same path as decimal text.
 */
#include "core/storage/masked_preferences.h"

#include "platform/preferences.h"

#include <QCryptographicHash>

namespace {
constexpr int sealLength = 4;

QByteArray digest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

QString storedKey(const QString& key)
{
    return "masked:" + digest("key " + key.toUtf8()).toHex();
}

/// Its own inverse.
QByteArray masked(QByteArray bytes, const QString& key)
{
    // The word in front sets this digest apart from the one in storedKey. The mask is 16 bytes
    // long and repeats over longer values.
    const QByteArray mask = digest("mask " + key.toUtf8());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ mask[i % mask.size()]);
    return bytes;
}

QByteArray sealed(const QByteArray& value)
{
    return digest(value).first(sealLength) + value;
}
} // namespace

bool MaskedPreferences::hasKey(const QString& key)
{
    return preferences().hasKey(storedKey(key));
}

int MaskedPreferences::getInt(const QString& key, int fallback)
{
    bool isNumber = false;
    // Called without a fallback, so a missing or altered entry gives a null text, which is no
    // number.
    const int value = getString(key).toInt(&isNumber);
    return isNumber ? value : fallback;
}

QString MaskedPreferences::getString(const QString& key, const QString& fallback)
{
    const QByteArray entry =
        masked(QByteArray::fromBase64(preferences().getString(storedKey(key)).toLatin1()), key);
    const QByteArray value = entry.mid(sealLength);
    // Sealing the value again must reproduce the entry. An entry of no bytes fails, since even an
    // empty value carries a seal of 4 bytes; a stored empty text thus differs from a missing one.
    return entry == sealed(value) ? QString::fromUtf8(value) : fallback;
}

void MaskedPreferences::setInt(const QString& key, int value)
{
    setString(key, QString::number(value));
}

void MaskedPreferences::setString(const QString& key, const QString& value)
{
    preferences().setString(storedKey(key), masked(sealed(value.toUtf8()), key).toBase64());
}
