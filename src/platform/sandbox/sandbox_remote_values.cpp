/*
 * Serves remote values from one local file in two ways. SandboxRemoteSettings takes its half once
 * per subscription and answers lookups from that copy. SandboxRemoteConfig moves values in steps:
 * fetch() reads them, activate() puts them in force, and value() weighs them against the defaults.
 * When reading fails, the values held before stay as they were.
 */
#include "platform/sandbox/sandbox_remote_values.h"

#include "engine/log.h"
#include "engine/routine.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/sandbox/sandbox.h"

namespace {
/// One half of the file. A missing file is an empty project; a damaged one is a failed fetch.
std::optional<QJsonObject> readRemote(const Sandbox& sandbox, const QString& half)
{
    const QString path = sandbox.filePath("remote.json");
    if (!QFile::exists(path))
        return QJsonObject();
    QString problem;
    // A file without the requested half, or with something other than an object there, gives an
    // empty object and still counts as a success.
    if (const auto file = Files::readJsonObject(path, &problem))
        return file->value(half).toObject();
    Log::error(QString("Cannot read %1: %2").arg(path, problem));
    return std::nullopt;
}
} // namespace

void SandboxRemoteSettings::subscribe(QObject* subscriber, std::function<void()> onUpdated)
{
    callAfter(subscriber, 0s, [this, onUpdated = std::move(onUpdated)] {
        // The behaviour is read when the update is due, not at the subscription. If the service
        // does not work or the file is damaged, onUpdated is not called and m_values stays
        // unchanged.
        if (m_sandbox.behaviour("remoteSettings") != Behaviour::Work)
            return;
        if (const auto values = readRemote(m_sandbox, "settings")) {
            m_values = *values;
            onUpdated();
        }
    });
}

int SandboxRemoteSettings::get(const QString& key, int fallback) const
{
    // Qt converts only whole numbers here: 7 gives 7, while 2.5 or the string "7" gives the
    // fallback.
    return m_values[key].toInt(fallback);
}

double SandboxRemoteSettings::get(const QString& key, double fallback) const
{
    return m_values[key].toDouble(fallback);
}

bool SandboxRemoteSettings::get(const QString& key, bool fallback) const
{
    return m_values[key].toBool(fallback);
}

QString SandboxRemoteSettings::get(const QString& key, const QString& fallback) const
{
    return m_values[key].toString(fallback);
}

std::future<RemoteConfig::TaskOutcome> SandboxRemoteConfig::setDefaults(const QVariantMap& defaults)
{
    m_defaults = QJsonObject::fromVariantMap(defaults);
    return inBackground([] { return TaskOutcome::Completed; });
}

std::future<RemoteConfig::TaskOutcome> SandboxRemoteConfig::fetch(Seconds)
{
    const Behaviour behaviour = m_sandbox.behaviour("remoteConfig");
    if (behaviour == Behaviour::Stall)
        return m_sandbox.never<TaskOutcome>();

    // The cache time is ignored, so each working fetch reads the file again. m_info is set before
    // the future is returned, and info() therefore already tells of this fetch while the caller
    // waits.
    const QDateTime now = m_sandbox.device().now();
    const auto values = behaviour == Behaviour::Work ? readRemote(m_sandbox, "config") : std::nullopt;
    if (values) {
        m_fetched = *values;
        m_info = {.lastFetchStatus = FetchStatus::Success, .fetchTime = now};
    } else if (behaviour == Behaviour::Refuse) {
        // Throttling reports an end one hour, 3600 seconds, after the device's present time.
        m_info = {FetchStatus::Failure, FailureReason::Throttled, {}, now.addSecs(3600)};
    } else {
        m_info = {FetchStatus::Failure, FailureReason::Error};
    }
    return inBackground(
        [outcome = values ? TaskOutcome::Completed : TaskOutcome::Faulted] { return outcome; });
}

std::future<RemoteConfig::TaskOutcome> SandboxRemoteConfig::activate()
{
    // Before the first successful fetch this makes an empty set active, so value() gives the
    // defaults. After a failed fetch it activates the last good one again.
    m_active = m_fetched;
    return inBackground([] { return TaskOutcome::Completed; });
}

QVariant SandboxRemoteConfig::value(const QString& key) const
{
    const QJsonValue fallback = m_defaults[key];
    const QJsonValue active = m_active[key];
    // A number with a fraction is never taken from the active set. With a default of 10, an active
    // 12 gives 12, but 2.5 or the string "12" gives 10. A key without a default has no type to
    // match, so it yields an invalid QVariant even if it was fetched.
    const bool isFraction = active.isDouble() && active.toDouble() != double(active.toInteger());
    return (active.type() == fallback.type() && !isFraction ? active : fallback).toVariant();
}
