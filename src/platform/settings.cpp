/*
 * Keeps the settings in one flat table, guarded by a mutex. The built-in file fixes which keys
 * exist and the type of each; overlays and single changes go through the same check and can only
 * replace values.
 */
#include "platform/settings.h"

#include "platform/files.h"
#include "platform/startup_error.h"

namespace {
void flatten(const QJsonObject& object, const QString& prefix, QHash<QString, QJsonValue>& values)
{
    for (auto member = object.begin(); member != object.end(); ++member) {
        // An object adds no entry of its own, only its members: {"a": {"b": 1}} becomes "a.b" with
        // the value 1.
        if (member->isObject())
            flatten(member->toObject(), prefix + member.key() + '.', values);
        else
            values.insert(prefix + member.key(), *member);
    }
}

QHash<QString, QJsonValue> readFlat(const QString& path)
{
    QString problem;
    const auto object = Files::readJsonObject(path, &problem);
    if (!object)
        throw StartupError(QString("cannot read the settings file %1: %2").arg(path, problem));
    QHash<QString, QJsonValue> values;
    flatten(*object, {}, values);
    return values;
}
} // namespace

Settings::Settings() : m_values(readFlat(":/settings/sandbox.json")) {}

void Settings::overlayFile(const QString& path)
{
    const QHash<QString, QJsonValue> values = readFlat(path);
    for (const auto& [key, value] : values.asKeyValueRange()) {
        try {
            set(key, value);
        } catch (const StartupError& error) {
            throw StartupError(QString("%1: %2").arg(path, error.what()));
        }
    }
}

void Settings::set(const QString& key, const QJsonValue& value)
{
    const QMutexLocker lock(&m_mutex);
    const auto known = m_values.find(key);
    if (known == m_values.end())
        throw StartupError(QString("there is no setting \"%1\"").arg(key));
    // Types are those of JSON, so "1" cannot replace 1, while 2.5 can.
    if (known->type() != value.type())
        throw StartupError(QString("the setting \"%1\" has the wrong type").arg(key));
    *known = value;
}

QJsonValue Settings::value(const QString& key) const
{
    const QMutexLocker lock(&m_mutex);
    // A missing key only warns and gives a null value, which reads as an empty text, 0 or false.
    if (!m_values.contains(key))
        qWarning("The default settings lack \"%s\"", qPrintable(key));
    return m_values.value(key);
}

QUrl Settings::url(const QString& key) const
{
    // Read before locking, because text() takes the same mutex, which is not recursive.
    QString address = text(key);
    const QMutexLocker lock(&m_mutex);
    return QUrl(address.replace("{sandbox}", m_sandboxAddress));
}

void Settings::setSandboxAddress(const QString& address)
{
    const QMutexLocker lock(&m_mutex);
    m_sandboxAddress = address;
}
