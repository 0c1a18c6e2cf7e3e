#pragma once

#include <QStringList>

// The current culture is Qt's default locale, which the game sets at start-up.

/// A whole number with the current culture's group separators: 1.234.567.
QString grouped(qint64 number);

/// Turkish upper case whatever the culture: i becomes İ, and ı becomes I.
QString turkishUpper(const QString& text);

/// Sorts as the current culture's alphabet does: C Ç … I İ … S Ş.
void sortByCulture(QStringList& words);
