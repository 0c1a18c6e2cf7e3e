#pragma once

#include "platform/desktop/save_thread.h"
#include "platform/preferences.h"

#include <QDir>
#include <QJsonValue>
#include <QMap>

/// The preference store as `preferences.json`, with the last good copy beside it.
class PreferenceFile : public Preferences {
public:
    /// Not a `QJsonObject`, which never lets go of the texts that were overwritten in it.
    using Values = QMap<QString, QJsonValue>;

    /// A damaged file is set aside, and the copy is read in its place.
    explicit PreferenceFile(const QDir& folder);

    bool hasKey(const QString& key) const override { return m_values.contains(key); }
    int getInt(const QString& key, int fallback) const override { return m_values[key].toInt(fallback); }
    double getFloat(const QString& key, double fallback) const override;
    QString getString(const QString& key, const QString& fallback) const override;

    void setInt(const QString& key, int value) override { set(key, value); }
    void setFloat(const QString& key, double value) override { set(key, value); }
    void setString(const QString& key, const QString& value) override { set(key, value); }
    void deleteKey(const QString& key) override { m_isChanged |= m_values.remove(key) > 0; }
    void setStringWithNextSave(const QString& key, const QString& value) override
    {
        m_values[key] = value;
        m_hasWaitingWrites = true;
    }

    bool save() override;
    void saveInBackground() override;

private:
    void set(const QString& key, const QJsonValue& value)
    {
        m_values[key] = value;
        m_isChanged = true;
    }
    void recover(const QString& problem);
    bool write(const QByteArray& bytes) const;

    QString m_path;
    QString m_copyPath;
    Values m_values;
    /// As it was last handed to the thread.
    Values m_onDisk;
    /// Whether anything was written since then, which every frame asks.
    bool m_isChanged = false;
    /// Whether a write since then waits for another one, or for `save`, to reach the disk.
    bool m_hasWaitingWrites = false;
    SaveThread m_saveThread{[this](const QByteArray& bytes) { return write(bytes); }};
};
