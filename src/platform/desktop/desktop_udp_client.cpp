/*
 * Looks up a host's address, then sends one datagram and waits for one answer, blocking the
 * calling thread meanwhile. A look-up that fails gives no value, whereas a failed exchange throws.
 */
#include "platform/desktop/desktop_udp_client.h"

#include "engine/background_work.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QUdpSocket>

std::optional<QString> DesktopUdpClient::resolve(const QString& host, std::chrono::milliseconds timeout)
{
    // The job has its own copy of the name, since passing the time-out does not stop it.
    auto lookup = inBackground([host] { return QHostInfo::fromName(host).addresses(); });
    if (lookup.wait_for(timeout) != std::future_status::ready)
        return std::nullopt;
    const QList<QHostAddress> addresses = lookup.get();
    // Of several addresses the first is taken. An unknown name gives the same result as a
    // time-out.
    return addresses.isEmpty() ? std::nullopt : std::optional(addresses.first().toString());
}

QByteArray DesktopUdpClient::exchange(const QString& address, quint16 port, const QByteArray& request,
                                      std::chrono::milliseconds timeout)
{
    // The system hands a connected socket the datagrams of its peer and no others.
    QUdpSocket socket;
    socket.connectToHost(QHostAddress(address), port);
    const int milliseconds = int(timeout.count());
    // The steps run in this order and the first failure skips the rest, so the error text belongs
    // to the step that failed.
    if (!socket.waitForConnected(milliseconds) || socket.write(request) != request.size() ||
        !socket.waitForReadyRead(milliseconds))
        throw std::runtime_error(socket.errorString().toStdString());
    return socket.receiveDatagram().data();
}
