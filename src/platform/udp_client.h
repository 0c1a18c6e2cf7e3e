#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

/// Name look-ups and single datagram exchanges. Both block.
class UdpClient {
public:
    virtual ~UdpClient() = default;

    /// The host's first address, or nothing when the look-up fails or takes too long.
    virtual std::optional<QString> resolve(const QString& host, std::chrono::milliseconds timeout) = 0;

    /// Sends a datagram and gives the first one that comes back from that same address and port.
    /// Throws `std::runtime_error` when none does.
    virtual QByteArray exchange(const QString& address, quint16 port, const QByteArray& request,
                                std::chrono::milliseconds timeout) = 0;
};
