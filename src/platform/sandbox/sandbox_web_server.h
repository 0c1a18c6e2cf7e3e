#pragma once

#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

class Sandbox;

/// The web sites that the game asks, on a free loopback port and a thread of their own.
class SandboxWebServer {
public:
    explicit SandboxWebServer(const Sandbox& sandbox);
    ~SandboxWebServer();

    /// "http://127.0.0.1:port"
    QString address() const;

private:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    /// Answers GET and HEAD on the path, while the setting "sandbox.web.<site>" lets it.
    void addSite(const QString& site, const std::string& path, Handler handler);
    void stallUntilClosed();

    const Sandbox& m_sandbox;
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_closing;
    bool m_isClosing = false;
    std::thread m_thread;
};
