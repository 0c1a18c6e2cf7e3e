#pragma once

#include <QStringList>

// The current culture is Qt's default locale, which the game sets at start-up.

/// A whole number with the current culture's group separators: 1.234.567.
QString grouped(qint64 number);

/// A share from 0 to 1 as a whole percentage, with the sign where the culture puts it: %33.
QString percentage(double share);

/// Turkish upper case whatever the culture: i becomes İ, and ı becomes I.
QString turkishUpper(const QString& text);

/// Sorts as the current culture's alphabet does: C Ç … I İ … S Ş.
void sortByCulture(QStringList& words);
