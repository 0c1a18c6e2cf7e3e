#include "app/data_folder_lock.h"

#include "engine/log.h"
#include "platform/startup_error.h"

DataFolderLock::DataFolderLock(const QDir& folder) : m_lock(folder.filePath("game.lock"))
{
    if (!QDir().mkpath(folder.absolutePath()))
        throw StartupError("cannot make the data folder " + folder.path());
    // A lock is stale when its process is gone, never by its age.
    m_lock.setStaleLockTime(0);
    if (m_lock.tryLock(0))
        return;
    if (m_lock.error() == QLockFile::LockFailedError)
        throw StartupError("another game is using the data folder " + folder.path());
    Log::warning(QString("Cannot write to the data folder %1: progress may not be saved").arg(folder.path()));
}
