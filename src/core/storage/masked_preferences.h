#pragma once

#include <QString>

/// Lightly masked entries of the preference store: the progress of old versions, and a few values of the
/// daily puzzle. An entry that was edited reads as the fallback.
namespace MaskedPreferences {
bool hasKey(const QString& key);
int getInt(const QString& key, int fallback = 0);
QString getString(const QString& key, const QString& fallback = {});
void setInt(const QString& key, int value);
void setString(const QString& key, const QString& value);
} // namespace MaskedPreferences
