#pragma once

#include "platform/platform.h"
#include "platform/sandbox/event_file.h"
#include "platform/sandbox/sandbox.h"
#include "platform/sandbox/sandbox_screen.h"
#include "platform/sandbox/sandbox_web_server.h"

/// The machine-side parts that the program and the tests choose differently.
struct Machine {
    QDir dataFolder;
    std::shared_ptr<Settings> settings;
    std::shared_ptr<Device> device;
    std::shared_ptr<Audio> audio;
    std::shared_ptr<Notifications> notifications;
};

/// Fills in the platform: the desktop for what Linux has, the sandbox for the vendors' services.
class Services {
public:
    Services(Machine machine, QQmlEngine& engine, QQuickItem& stage);

    EventFile& events() { return m_events; }

private:
    Machine m_machine;
    Sandbox m_sandbox;
    SandboxScreen m_screen;
    EventFile m_events;
    SandboxWebServer m_webServer;
    Platform m_platform;
};

/// The shipped assets, with the overlay of the settings laid over them.
std::shared_ptr<Assets> assetsOf(const Settings& settings);
