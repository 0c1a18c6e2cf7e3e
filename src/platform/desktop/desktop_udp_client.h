#pragma once

#include "platform/udp_client.h"

/// Qt's name look-up and UDP sockets. Each call blocks until it has its answer or its time-out has passed.
class DesktopUdpClient : public UdpClient {
public:
    std::optional<QString> resolve(const QString& host, std::chrono::milliseconds timeout) override;
    QByteArray exchange(const QString& address, quint16 port, const QByteArray& request,
                        std::chrono::milliseconds timeout) override;
};
