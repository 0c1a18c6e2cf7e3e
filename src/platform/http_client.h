#pragma once

#include "engine/seconds.h"

#include <QByteArray>
#include <QMap>
#include <QUrl>

#include <future>

/// One request to a web server.
struct HttpRequest {
    enum class Method { Get, Head };

    QUrl url;
    Method method = Method::Get;
    QMap<QByteArray, QByteArray> headers{};
    /// On unscaled game time. With none, only a connection that stays silent for long is given up.
    Seconds timeout{};
    /// When set, a successful answer's body goes to this file, which appears only when it is whole.
    QString saveTo{};
};

/// The answer to a request, or why there was none.
struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    /// Names are in lower case.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    /// Empty for a whole answer with a status below 400.
    QString error;

    bool succeeded() const { return error.isEmpty(); }
};

/// Speaks HTTP and HTTPS only, follows redirects and checks certificates.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual std::future<HttpResponse> send(const HttpRequest& request) = 0;
};
