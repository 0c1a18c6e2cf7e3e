/*
 * Answers questions about the machine and passes requests to the desktop. Reachability comes from
 * the settings unless they say "system", in which case Qt's network information decides. Both ways
 * of quitting post the exit to the event loop and return to the caller, with a different exit
 * status.
 */
#include "platform/desktop/desktop_device.h"

#include "engine/log.h"
#include "platform/settings.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInformation>

namespace {
void exitSoon(int status)
{
    // Queued, because an exit called before the event loop runs has no effect. This way the loop
    // ends as soon as it gets to the event.
    QMetaObject::invokeMethod(
        qApp, [status] { QCoreApplication::exit(status); }, Qt::QueuedConnection);
}
} // namespace

bool DesktopDevice::isInternetReachable() const
{
    const QString reachability = m_settings.text("device.reachability");
    // Any word other than "system" and "offline" counts as online.
    if (reachability != "system")
        return reachability != "offline";
    // The backend is loaded once, at the first call that gets this far, and the outcome is kept.
    static const bool systemKnows =
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    // Only a definite Disconnected counts as offline; without a backend, or with an unknown state,
    // the machine counts as online.
    return !systemKnows ||
           QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

QString DesktopDevice::uniqueIdentifier() const
{
    // Salted, so that the machine's own id never leaves it.
    const QByteArray salted = "duveru-tirvalo" + QSysInfo::machineUniqueId();
    // The first 16 bytes of the hash give 32 hexadecimal digits.
    return QCryptographicHash::hash(salted, QCryptographicHash::Sha256).left(16).toHex();
}

void DesktopDevice::openUrl(const QUrl& url)
{
    if (!QDesktopServices::openUrl(url))
        Log::warning("No application opens " + url.toString());
}

void DesktopDevice::shareText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void DesktopDevice::quit()
{
    exitSoon(EXIT_SUCCESS);
}

void DesktopDevice::quitWithError(const QString& message)
{
    printError(message);
    exitSoon(EXIT_FAILURE);
}

void printError(const QString& message)
{
    std::fprintf(stderr, "duveru-tirvalo: %s\n", qUtf8Printable(message));
}
