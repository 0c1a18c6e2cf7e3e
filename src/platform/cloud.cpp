/*
 * Accepts a key only when its whole text is 1 to 128 plain characters, without a slash.
 */
#include "platform/cloud.h"

#include <QRegularExpression>

bool CloudDatabase::isValidKey(const QString& key)
{
    static const QRegularExpression plainKey(QRegularExpression::anchoredPattern("[A-Za-z0-9_-]{1,128}"));
    return plainKey.match(key).hasMatch();
}
