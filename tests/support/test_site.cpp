/*
 * Answers GET requests through one catch-all route that looks the path up in a map, so a test can
 * add or replace pages while the server runs. The server's threads and the test share that map and
 * the list of requests under one mutex. The page builders return handlers that hold their own
 * copies of what they send, and the stalling one waits on a future that the destructor of the site
 * fulfils.
 */
#include "support/test_site.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
/// Its certificate is in date and names the right host. All that it lacks is an authority.
std::unique_ptr<httplib::Server> selfSignedServer()
{
    // The folder is deleted when this function returns, which the server outlives because its
    // constructor has already loaded both files.
    const QTemporaryDir folder;
    const QString key = folder.filePath("key.pem");
    const QString certificate = folder.filePath("certificate.pem");
    QProcess openssl;
    openssl.start("openssl", QString("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 "
                                     "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1")
                                     .split(' ') +
                                 QStringList{"-keyout", key, "-out", certificate});
    openssl.waitForFinished();
    auto server = std::make_unique<httplib::SSLServer>(qPrintable(certificate), qPrintable(key));
    if (!server->is_valid())
        throw std::runtime_error("openssl made no certificate: " +
                                 openssl.readAllStandardError().toStdString());
    return server;
}
} // namespace

TestSite::TestSite(Protocol protocol)
    : m_scheme(protocol == Protocol::Http ? "http" : "https"),
      m_server(protocol == Protocol::Http ? std::make_unique<httplib::Server>() : selfSignedServer())
{
    m_server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(m_mutex);
        // The target keeps the query and the path does not: "/a?b=1" is noted whole but looked up
        // as "/a".
        m_requests.append(QString::fromStdString(request.method + ' ' + request.target));
        // A copy of the handler, so that `serve` may replace the page while this one still runs.
        const Page page = m_pages.value(QString::fromStdString(request.path), status(404));
        // A stalled page would otherwise keep the mutex, and `serve` and `requests` would block
        // with it.
        lock.unlock();
        page(request, response);
    });
    m_server.start();
}

TestSite::~TestSite()
{
    // This must come before the members go: `m_server` is declared last, so it is destroyed first,
    // and its join would wait forever for a handler still held in `stall`.
    m_closing.set_value();
}

void TestSite::serve(const QString& path, Page page)
{
    const std::scoped_lock lock(m_mutex);
    m_pages[path] = std::move(page);
}

QStringList TestSite::requests() const
{
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

TestSite::Page TestSite::whole(const QByteArray& body, const std::string& type)
{
    return [body, type](const auto&, auto& response) { response.set_content(body.toStdString(), type); };
}

TestSite::Page TestSite::status(int status)
{
    return [status](const auto&, auto& response) { response.status = status; };
}

TestSite::Page TestSite::redirect(const QString& address)
{
    return [address](const auto&, auto& response) { response.set_redirect(address.toStdString()); };
}

TestSite::Page TestSite::cutOff(const QByteArray& body)
{
    return [body](const auto&, httplib::Response& response) {
        // The length announced is that of the whole body. For 10 bytes the sink gets 5, and
        // returning false then ends the response.
        response.set_content_provider(size_t(body.size()), "application/octet-stream",
                                      [body](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), size_t(body.size() / 2));
                                          return false;
                                      });
    };
}

TestSite::Page TestSite::stall()
{
    return [closed = m_closed](const auto&, auto&) { closed.wait(); };
}

QByteArray plainPicture(QColor color, const char* format, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer file;
    EXPECT_TRUE(image.save(&file, format));
    return file.data();
}

bool looksLike(QColor seen, QColor expected)
{
    constexpr int tolerance = 40;
    // The channel that differs most decides: red 200 against 240 still passes, 241 does not.
    return std::max({std::abs(seen.red() - expected.red()), std::abs(seen.green() - expected.green()),
                     std::abs(seen.blue() - expected.blue())}) <= tolerance;
}
