#pragma once

#include "core/services/singletons.h"

#include <QSet>

/// Fetches every section's background picture into the data folder, once an installation.
/// `SectionPicture` shows those that are marked as whole.
class RemoteImageDownloader : public GameComponent, public SingletonBehaviour<RemoteImageDownloader> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Marks the picture as whole, and saves.
    static void setPlayerPrefs(const QString& fileName);
    static bool isImagedSavedToPlayerPrefs(const QString& fileName);

    /// This launch's names, and how many of them are on the disk.
    int totalFiles = 0;
    int downloadedFiles = 0;

protected:
    void start() override;

private:
    Routine GetImageList();
    /// One attempt. When it fails it starts the next.
    Routine DownloadFile(QString fileName);
    /// Sends the stage's event, unless this version of the game has sent it before.
    void reportOnce(const QString& stage) const;
    /// Reports the end once every name is on the disk, if this launch brought any of them.
    void reportIfWhole() const;

    QUrl ImageURL;
    QStringList imagesToDownload;
    /// "-", the platform, "-" and the game's version.
    QString playerprefskey;
    /// Whether a picture has come in this launch.
    bool m_hasDownloaded = false;
    /// The names whose failure has been logged in this launch.
    QSet<QString> m_failuresLogged;
};
