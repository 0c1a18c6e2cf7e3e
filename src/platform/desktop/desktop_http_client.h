#pragma once

#include "platform/http_client.h"

#include <QNetworkAccessManager>

/// Qt's network access.
class DesktopHttpClient : public HttpClient {
public:
    std::future<HttpResponse> send(const HttpRequest& request) override;

private:
    /// Made at the first request, since making one is slow.
    std::unique_ptr<QNetworkAccessManager> m_network;
};
