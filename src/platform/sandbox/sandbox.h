#pragma once

#include "engine/background_work.h"

#include <QDir>

class Device;
class Settings;

/// How a stand-in treats its callers, set under "sandbox.<service>" in the settings.
enum class Behaviour { Work, Fail, Stall, Refuse };

/// What all stand-ins share: their switches, their folder and the device's clock.
class Sandbox {
public:
    Sandbox(const Settings& settings, const Device& device, const QDir& dataFolder);

    /// Read at every call, so a test can flip it in mid-game. Safe on any thread.
    Behaviour behaviour(const QString& service) const;
    /// A path under `sandbox/` in the data folder.
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

    const Settings& settings() const { return m_settings; }
    const Device& device() const { return m_device; }

    /// The answer of a service that has stalled: it never comes.
    template <class T>
    std::future<T> never()
    {
        const auto promise = std::make_shared<std::promise<T>>();
        m_unanswered.push_back(promise);
        return promise->get_future();
    }

private:
    const Settings& m_settings;
    const Device& m_device;
    QDir m_folder;
    std::vector<std::shared_ptr<void>> m_unanswered;
};
