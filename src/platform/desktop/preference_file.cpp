/*
 * Keeps the preferences in memory and writes them out whole as JSON. Getters and setters touch the
 * map alone. A save compares the map with what was last handed over, and gives the new bytes to
 * the save thread, which calls back into `write`. Loading tries the main file, then the copy, and
 * otherwise starts with an empty store.
 */
#include "platform/desktop/preference_file.h"

#include "engine/log.h"
#include "platform/files.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <unistd.h>

namespace {
std::optional<PreferenceFile::Values> readStore(const QString& path, QString* problem)
{
    const auto json = Files::readJsonObject(path, problem);
    if (!json)
        return std::nullopt;
    PreferenceFile::Values values;
    for (auto entry = json->begin(); entry != json->end(); ++entry) {
        // One value of another kind, such as `true` or `null`, condemns the whole file, so that
        // the copy is tried instead of loading a part.
        if (!entry->isString() && !entry->isDouble()) {
            *problem = "a value is neither a text nor a number";
            return std::nullopt;
        }
        values.insert(entry.key(), entry.value());
    }
    return values;
}

QByteArray toJson(const PreferenceFile::Values& values)
{
    QJsonObject json;
    for (const auto& [key, value] : values.asKeyValueRange())
        json.insert(key, value);
    return QJsonDocument(json).toJson();
}

QString unusedName(const QString& base)
{
    // Files set aside earlier are kept: after `preferences.json.damaged` comes
    // `preferences.json.damaged2`, then `preferences.json.damaged3`.
    QString name = base;
    for (int number = 2; QFile::exists(name); ++number)
        name = base + QString::number(number);
    return name;
}

/// A rename survives a power cut only once its folder has been written out too.
void syncFolderOf(const QString& path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).path()), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}
} // namespace

PreferenceFile::PreferenceFile(const QDir& folder)
    : m_path(folder.filePath("preferences.json")), m_copyPath(m_path + ".good")
{
    QString problem;
    // When neither file exists the store simply stays empty, with no error logged. A missing main
    // file beside a copy does count as damage.
    if (const auto values = readStore(m_path, &problem))
        m_values = m_onDisk = *values;
    else if (QFile::exists(m_path) || QFile::exists(m_copyPath))
        recover(problem);
}

void PreferenceFile::recover(const QString& problem)
{
    QString line = QString("Cannot read %1 (%2).").arg(m_path, problem);
    if (const QString aside = unusedName(m_path + ".damaged"); QFile::rename(m_path, aside))
        line += QString(" It is kept as %1.").arg(aside);

    QString copyProblem;
    const auto copy = readStore(m_copyPath, &copyProblem);
    Log::error(line + (copy ? " Using the last good copy." : " There is no good copy: starting afresh."));
    m_values = copy.value_or(Values());
    m_isChanged = true;
    // Named with its class because the constructor leads here, when an override in a derived class
    // could not be reached yet.
    PreferenceFile::save();
}

double PreferenceFile::getFloat(const QString& key, double fallback) const
{
    return m_values[key].toDouble(fallback);
}

QString PreferenceFile::getString(const QString& key, const QString& fallback) const
{
    return m_values[key].toString(fallback);
}

bool PreferenceFile::save()
{
    // Writes that were left to wait count as a change from here on; `saveInBackground` alone would
    // leave them in memory.
    m_isChanged |= m_hasWaitingWrites;
    saveInBackground();
    return m_saveThread.finish();
}

void PreferenceFile::saveInBackground()
{
    // Each write holds the whole store, so the next one makes good any that failed.
    const bool hasFailed = m_saveThread.hasFailed();
    if (!std::exchange(m_isChanged, false) && !hasFailed)
        return;
    // The writes that waited go with this one.
    m_hasWaitingWrites = false;
    // A value changed from 3 to 4 and back to 3 leaves the maps equal and costs no write. After a
    // failed write they are equal too, since `m_onDisk` is set at the handing, so the failure has
    // to force another try.
    if (m_values == m_onDisk && !hasFailed)
        return;
    m_saveThread.hand(toJson(m_values));
    m_onDisk = m_values;
}

// Runs on the save thread, so the only members it reads are the two paths, which stay as the
// constructor set them.
bool PreferenceFile::write(const QByteArray& bytes) const
{
    QString problem;
    if (!Files::write(m_path, bytes, &problem)) {
        Log::error(QString("Cannot save %1: %2").arg(m_path, problem));
        return false;
    }
    // The copy is touched only once the main file is in place, so a failure there leaves the older
    // copy whole. Failing here is just a warning, as the store itself has been saved.
    if (!Files::write(m_copyPath, bytes, &problem))
        Log::warning(QString("Cannot save %1: %2").arg(m_copyPath, problem));
    // Both files lie in the same folder, so one call covers both renames.
    syncFolderOf(m_path);
    return true;
}
