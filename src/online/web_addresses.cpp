/*
 * Builds addresses from encoded parts, so escapes already in the base are kept.
 */
#include "online/web_addresses.h"

QUrl addressOf(const QUrl& base, const QString& fileName)
{
    // No slash is added between the two. A name "a/b.png" is appended as "a%2Fb.png".
    return QUrl::fromEncoded(base.toEncoded() + QUrl::toPercentEncoding(fileName));
}

QUrl storePageOf(const QString& packageId)
{
    return QUrl::fromEncoded("market://details?id=" + QUrl::toPercentEncoding(packageId));
}
