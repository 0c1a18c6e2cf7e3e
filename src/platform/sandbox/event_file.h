#pragma once

#include <QFile>
#include <QVariantMap>

class Sandbox;

/// `sandbox/events.jsonl`: one JSON line for each event of any service. When it is full it becomes
/// `events.old.jsonl` and starts again.
class EventFile {
public:
    static constexpr qint64 largestSize = 512 << 10;

    explicit EventFile(const Sandbox& sandbox);

    void append(const QString& service, const QString& name, const QVariantMap& parameters = {});

    /// Told of every event, as it is written.
    std::function<void(const QString& service, const QString& name, const QVariantMap& parameters)> observer;

private:
    const Sandbox& m_sandbox;
    QFile m_file;
};
