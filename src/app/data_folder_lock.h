#pragma once

#include <QDir>
#include <QLockFile>

/// Keeps a second game out of the data folder, where the two would overwrite each other's saves.
class DataFolderLock {
public:
    /// Makes the folder. Throws `StartupError` when that fails, or when another game holds it.
    explicit DataFolderLock(const QDir& folder);

private:
    QLockFile m_lock;
};
