/*
 * Turns each event into one compact JSON line and appends it to the file, after the observer has
 * heard of it.
 */
#include "platform/sandbox/event_file.h"

#include "platform/device.h"
#include "platform/sandbox/sandbox.h"

#include <QJsonDocument>
#include <QJsonObject>

EventFile::EventFile(const Sandbox& sandbox) : m_sandbox(sandbox), m_file(sandbox.filePath("events.jsonl")) {}

void EventFile::append(const QString& service, const QString& name, const QVariantMap& parameters)
{
    if (observer)
        observer(service, name, parameters);

    QJsonObject event{
        {"time", m_sandbox.device().now().toString(Qt::ISODate)}, {"service", service}, {"name", name}};
    if (!parameters.isEmpty())
        event["parameters"] = QJsonObject::fromVariantMap(parameters);

    // The size is checked before the write, so the last line may carry a file past 512 << 10 =
    // 524288 bytes.
    if (m_file.size() >= largestSize) {
        const QString old = m_sandbox.filePath("events.old.jsonl");
        m_file.close();
        // QFile::rename doesn't overwrite an existing file, so the previous old file has to go
        // first.
        QFile::remove(old);
        QFile::rename(m_file.fileName(), old);
    }
    if (m_file.isOpen() || m_file.open(QIODevice::Append | QIODevice::Unbuffered))
        m_file.write(QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n');
}
