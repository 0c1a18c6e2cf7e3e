/*
 * Asks an NTP server for the time with one UDP packet and turns the answer into a local date.
 * GetOnlineDateTime relies on GetOnlineTime, which turns a runtime error thrown by askServer into
 * a log entry and -1; that in turn becomes a null date.
 */
#include "core/services/time_manager.h"

#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/udp_client.h"

#include <QtEndian>

namespace {
// Granted twice, once to the name lookup and once to the exchange.
constexpr std::chrono::milliseconds patience = 2s;
constexpr int packetSize = 48;
/// No leap warning, version 3, client mode.
constexpr char clientRequest = 0x1B;
constexpr int transmitTimestampAt = 40;

qint64 askServer(const QString& server)
{
    const auto address = platform().udp->resolve(server, patience);
    if (!address)
        throw std::runtime_error("the name does not resolve");

    QByteArray request(packetSize, '\0');
    request[0] = clientRequest;
    const auto port = quint16(platform().settings->number("date.ntpPort"));
    const QByteArray reply = platform().udp->exchange(*address, port, request, patience);
    if (reply.size() < packetSize)
        throw std::runtime_error("the reply is cut short");

    // The timestamp is two big-endian 32-bit halves, whole seconds and then a binary fraction of a
    // second. Both are widened to 64 bits so that multiplying by 1000 cannot overflow.
    const qint64 seconds = qFromBigEndian<quint32>(reply.constData() + transmitTimestampAt);
    const qint64 fraction = qFromBigEndian<quint32>(reply.constData() + transmitTimestampAt + 4);
    // A fraction of 2147483648, half of 2^32, gives 500 milliseconds.
    return seconds * 1000 + (fraction * 1000 >> 32);
}
} // namespace

bool TimeManager::ResolveTest(const QString& host, std::chrono::milliseconds timeout)
{
    return platform().udp->resolve(host, timeout).has_value();
}

qint64 TimeManager::GetOnlineTime(const QString& server)
{
    try {
        return askServer(server);
    } catch (const std::runtime_error& error) {
        Log::error("Could not get NTP time from " + server + " =/\n" + error.what());
        return -1;
    }
}

QDateTime TimeManager::GetOnlineDateTime()
{
    const qint64 milliseconds = GetOnlineTime(platform().settings->text("date.ntpServer"));
    // Zero counts as no answer too, as a reply with an empty timestamp yields it.
    if (milliseconds <= 0)
        return {};
    return QDate(1900, 1, 1).startOfDay(Qt::UTC).addMSecs(milliseconds).toLocalTime();
}
