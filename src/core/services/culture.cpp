/*
 * Formats numbers and percentages, upper-cases Turkish text and sorts words. Apart from the
 * upper-casing, which is fixed to Turkish, the functions read Qt's default locale anew at each
 * call, so a change of culture needs no reset here.
 */
#include "core/services/culture.h"

#include <QCollator>

#include <cmath>

QString grouped(qint64 number)
{
    return QLocale().toString(number);
}

QString percentage(double share)
{
    // Qt knows each culture's sign, but not its place.
    static const QList<QLocale::Language> withSpace = {QLocale::Czech, QLocale::French, QLocale::German,
                                                       QLocale::Russian, QLocale::Spanish};
    const QLocale culture;
    // Rounding comes before the sign is chosen, so -0.004 becomes 0 and shows no minus, while
    // 0.125 becomes 13.
    const qint64 whole = std::llround(share * 100);
    const QString sign = whole < 0 ? culture.negativeSign() : QString();
    const QString number = grouped(std::abs(whole));
    if (culture.language() == QLocale::Turkish)
        return sign + culture.percent() + number;
    return sign + number + (withSpace.contains(culture.language()) ? "\u00A0" : "") + culture.percent();
}

QString turkishUpper(const QString& text)
{
    return QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(text);
}

void sortByCulture(QStringList& words)
{
    const QCollator collator{QLocale()};
    std::sort(words.begin(), words.end(), std::cref(collator));
}
