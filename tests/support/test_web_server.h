/*
 * Binds to a free loopback port on construction, so the address is known before the server runs,
 * and serves from a thread of its own between `start` and the destructor.
 */
#pragma once

#include <QString>

#include <httplib.h>

/// A real web server on loopback. Give it its routes, then start it.
class TestWebServer {
public:
    explicit TestWebServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : m_server(std::move(server)), m_port(m_server->bind_to_any_port("127.0.0.1"))
    {
        m_server->set_keep_alive_max_count(1);
    }

    ~TestWebServer()
    {
        m_server->stop();
        if (m_thread.joinable())
            m_thread.join();
    }

    httplib::Server* operator->() { return m_server.get(); }

    void start()
    {
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        // Returning earlier would let the destructor call `stop` before there is a running server
        // to stop, and then wait in `join`.
        while (!m_server->is_running())
            std::this_thread::yield();
    }

    QString url(const QString& path, const QString& scheme = "http") const
    {
        return QString("%1://127.0.0.1:%2%3").arg(scheme, QString::number(m_port), path);
    }

private:
    std::unique_ptr<httplib::Server> m_server;
    // Has to stay declared after `m_server`, through which its initialiser binds.
    int m_port;
    std::thread m_thread;
};
