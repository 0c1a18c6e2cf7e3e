#include "online/web_addresses.h"

#include "core/services/support_mail.h"
#include "platform/platform.h"
#include "platform/settings.h"

QUrl addressOf(const QUrl& base, const QString& fileName)
{
    return QUrl::fromEncoded(base.toEncoded() + QUrl::toPercentEncoding(fileName));
}

QUrl storePageOf(const QString& packageId)
{
    QUrl page = platform().settings->url("store.detailsUrl");
    page.setQuery("id=" + MyEscapeURL(packageId));
    return page;
}
