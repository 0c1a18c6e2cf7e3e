#include "core/services/culture.h"

#include <QCollator>

QString grouped(qint64 number)
{
    return QLocale().toString(number);
}

QString percentage(double share)
{
    // Qt knows each culture's sign, but not its place.
    const QLocale culture;
    const QString number = culture.toString(qRound(share * 100));
    return culture.language() == QLocale::Turkish ? culture.percent() + number : number + culture.percent();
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
