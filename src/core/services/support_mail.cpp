/*
 * Builds a mailto address from the configured recipient, a fixed subject and the caller's body,
 * escaping the last two so that an "&" inside them cannot split the query.
 */
#include "core/services/support_mail.h"

#include "platform/device.h"
#include "platform/platform.h"
#include "platform/settings.h"

QString MyEscapeURL(const QString& text)
{
    return QUrl::toPercentEncoding(text);
}

void openSupportMail(const QString& body)
{
    platform().device->openUrl(QUrl("mailto:" + platform().settings->text("support.mail") +
                                    "?subject=" + MyEscapeURL("Duveru Tirvalo Oyunu için GÖRÜŞ ve ÖNERİLER") +
                                    "&body=" + MyEscapeURL(body)));
}
