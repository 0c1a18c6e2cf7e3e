#pragma once

#include "support/test_web_server.h"

#include <QColor>
#include <QMap>
#include <QSize>

/// A web site on loopback whose pages a test can change at any time, and that notes every request.
/// A page that it does not have is answered with 404.
class TestSite {
public:
    using Page = httplib::Server::Handler;
    enum class Protocol { Http, HttpsWithUntrustedCertificate };

    explicit TestSite(Protocol protocol = Protocol::Http);
    ~TestSite();

    void serve(const QString& path, Page page);
    void serve(const QString& path, const QByteArray& body) { serve(path, whole(body)); }

    static Page whole(const QByteArray& body, const std::string& type = "application/octet-stream");
    static Page status(int status);
    static Page redirect(const QString& address);
    /// Announces the whole body, and hangs up after half of it.
    static Page cutOff(const QByteArray& body);
    /// Never answers.
    Page stall();

    QString url(const QString& path) const { return m_server.url(path, m_scheme); }
    /// "GET /path", as it was on the wire.
    QStringList requests() const;

private:
    QString m_scheme;
    mutable std::mutex m_mutex;
    QMap<QString, Page> m_pages;
    QStringList m_requests;
    std::promise<void> m_closing;
    std::shared_future<void> m_closed = m_closing.get_future();
    TestWebServer m_server;
};

/// A picture file of one colour.
QByteArray plainPicture(QColor color, const char* format, QSize size = {32, 48});

/// Equal but for what a lossy format does to a colour.
bool looksLike(QColor seen, QColor expected);
