#include "app/data_folder_lock.h"

#include "engine/log.h"
#include "platform/startup_error.h"

#include <QFileInfo>

namespace {
/// Far more than a game takes from making its lock to writing its process into it.
constexpr qint64 secondsToWriteALock = 10;
} // namespace

DataFolderLock::DataFolderLock(const QDir& folder) : m_lock(folder.filePath("game.lock"))
{
    if (!QDir().mkpath(folder.absolutePath()))
        throw StartupError("cannot make the data folder " + folder.path());
    // A lock is stale when its process is gone, never by its age.
    m_lock.setStaleLockTime(0);
    if (m_lock.tryLock(0))
        return;
    // A game ended between making the lock and writing its process into it leaves a lock that names nobody,
    // which would keep every later game out. Such a lock is only written so late by a game that is gone.
    qint64 holder = 0;
    QString host;
    QString name;
    if (m_lock.error() == QLockFile::LockFailedError && !m_lock.getLockInfo(&holder, &host, &name) &&
        QFileInfo(m_lock.fileName()).lastModified().secsTo(QDateTime::currentDateTime()) >
            secondsToWriteALock) {
        Log::warning("A lock that names no game is removed from " + folder.path());
        if (m_lock.removeStaleLockFile() && m_lock.tryLock(0))
            return;
    }
    if (m_lock.error() == QLockFile::LockFailedError)
        throw StartupError("another game is using the data folder " + folder.path());
    Log::warning(QString("Cannot write to the data folder %1: progress may not be saved").arg(folder.path()));
}
