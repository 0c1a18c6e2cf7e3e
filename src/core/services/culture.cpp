#include "core/services/culture.h"

#include <QCollator>

QString grouped(qint64 number)
{
    return QLocale().toString(number);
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
