/*
 * Runs an HTTP server on a loopback port, whose handlers give small replies made from fixed texts,
 * the settings and the device's clock. The constructor registers the paths, binds the port and
 * only then starts the thread that listens, so the address is complete once construction ends. The
 * site's behaviour is looked up anew at each request, before its handler runs. The destructor
 * wakes stalled requests, stops the server and joins the thread.
 */
#include "platform/sandbox/sandbox_web_server.h"

#include "platform/device.h"
#include "platform/sandbox/sandbox.h"
#include "platform/settings.h"
#include "platform/startup_error.h"

#include <QJsonDocument>
#include <QLocale>

#include <httplib.h>

namespace {
constexpr auto loopback = "127.0.0.1";
}

SandboxWebServer::SandboxWebServer(const Sandbox& sandbox)
    : m_sandbox(sandbox), m_server(std::make_unique<httplib::Server>())
{
    addSite("connectivity", "/connectivity", [](const httplib::Request&, httplib::Response&) {});
    addSite("date", "/date", [this](const httplib::Request&, httplib::Response& response) {
        // Turned to UTC because the format writes GMT as fixed text. The C locale keeps the
        // English day and month names of an HTTP date, whatever the player's language.
        const QDateTime now = m_sandbox.device().now().toUTC();
        response.set_header("Date",
                            QLocale::c().toString(now, u"ddd, dd MMM yyyy HH:mm:ss 'GMT'").toStdString());
    });
    addSite("store", "/store", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content("TEST HİZMETİ\n\nMağaza sayfası: " + request.get_param_value("id"),
                             "text/plain; charset=utf-8");
    });

    // The pages that the settings and the privacy panel link to.
    for (const auto& [page, title] : {std::pair{"terms", "Kullanım Koşulları"},
                                      {"privacy", "Gizlilik Politikası"},
                                      {"twitter", "Twitter profili"}}) {
        // The handler outlives this loop, so it keeps its own copy of the text.
        const std::string text = std::string("TEST HİZMETİ\n\n") + title;
        addSite("site", std::string("/") + page + ".html",
                [text](const httplib::Request&, httplib::Response& response) {
                    response.set_content(text, "text/plain; charset=utf-8");
                });
    }

    addSite("geolocation", "/geolocation/", [this](const httplib::Request&, httplib::Response& response) {
        const Settings& settings = m_sandbox.settings();
        const QJsonObject place{{"country", settings.text("sandbox.location.country")},
                                {"region", settings.text("sandbox.location.region")}};
        response.set_content(QJsonDocument(place).toJson().toStdString(), "application/json");
    });

    // An idle connection that is kept alive would hold up the end of the game.
    m_server->set_keep_alive_max_count(1);
    m_server->set_keep_alive_timeout(1);
    // Binding apart from listening makes the port known here, and lets a failure be thrown from
    // the constructor instead of being lost on the thread.
    m_port = m_server->bind_to_any_port(loopback);
    if (m_port < 0)
        throw StartupError("cannot open a loopback port for the sandbox");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
}

SandboxWebServer::~SandboxWebServer()
{
    {
        // Set under the mutex, so that a request between its check of the flag and its sleep
        // cannot miss the wake-up.
        const std::scoped_lock lock(m_mutex);
        m_isClosing = true;
    }
    m_closing.notify_all();
    // A server that has not begun to listen yet does not hear a stop.
    while (!m_server->is_running())
        std::this_thread::yield();
    m_server->stop();
    m_thread.join();
}

QString SandboxWebServer::address() const
{
    return QString("http://%1:%2").arg(loopback).arg(m_port);
}

void SandboxWebServer::addSite(const QString& site, const std::string& path, Handler handler)
{
    m_server->Get(path, [this, site, handler = std::move(handler)](const auto& request, auto& response) {
        switch (m_sandbox.behaviour("web." + site)) {
        case Behaviour::Work:
            handler(request, response);
            break;
        case Behaviour::Stall:
            // A stalled request ends like a failed one, with 503, after its wait.
            stallUntilClosed();
            [[fallthrough]];
        case Behaviour::Fail:
            response.status = 503;
            break;
        case Behaviour::Refuse:
            response.status = 403;
            break;
        }
    });
}

void SandboxWebServer::stallUntilClosed()
{
    std::unique_lock lock(m_mutex);
    // Returns at once if the server is already closing. The flag is checked again at each wake-up,
    // so a spurious one does not end the stall early.
    m_closing.wait_for(lock, std::chrono::minutes(1), [this] { return m_isClosing; });
}
