#pragma once

#include "platform/udp_client.h"

class DesktopUdpClient : public UdpClient {
public:
    std::optional<QString> resolve(const QString& host, std::chrono::milliseconds timeout) override;
    QByteArray exchange(const QString& address, quint16 port, const QByteArray& request,
                        std::chrono::milliseconds timeout) override;
};
