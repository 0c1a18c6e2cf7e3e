#pragma once

#include <QJsonObject>
#include <QMutex>
#include <QUrl>

/// Every address, id and token, and the switches of the sandbox. Keys are dotted paths into
/// `settings/sandbox.json`, which is built in and holds the defaults. Safe on any thread.
class Settings {
public:
    Settings();

    /// Lays a file over the defaults. Throws `StartupError` for an unknown key or a wrong type.
    void overlayFile(const QString& path);
    void set(const QString& key, const QJsonValue& value);

    QJsonValue value(const QString& key) const;
    QString text(const QString& key) const { return value(key).toString(); }
    double number(const QString& key) const { return value(key).toDouble(); }
    bool flag(const QString& key) const { return value(key).toBool(); }

    /// An address, in which "{sandbox}" stands for the sandbox's own web server. Empty when unset.
    QUrl url(const QString& key) const;
    void setSandboxAddress(const QString& address);

private:
    mutable QMutex m_mutex;
    QHash<QString, QJsonValue> m_values;
    QString m_sandboxAddress;
};
