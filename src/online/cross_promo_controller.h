#pragma once

#include "core/services/singletons.h"

/// Fetches, once a launch, the list of the maker's other games and a short video of each.
class CrossPromoController : public GameComponent, public SingletonBehaviour<CrossPromoController> {
    Q_OBJECT
    QML_ELEMENT

public:
    // One entry a game in each. They are empty until a list has been read.
    const QStringList& Names() const { return names; }
    const QStringList& AndroidAppBundleID() const { return androidAppBundleID; }
    const QList<QUrl>& VideoClipRemoteURL() const { return videoClipRemoteURL; }
    const QStringList& VideoClipLocalURL() const { return videoClipLocalURL; }

    /// Advances the rotation, and gives the entry to show.
    int GetShowIndex();

protected:
    void start() override;

private:
    Routine tryEachListAddress();
    /// Asks for the list in the device's language, unless a full address is given.
    Routine ReadGameFile(QUrl base, QUrl fullAddress = {});
    Routine DownloadVideoClips();

    QString remoteGameFilename;
    QUrl serverURLHttps;
    QUrl serverURLHttp;
    QUrl serverVideoURLHttps;

    bool m_wasListAnswered = false;
    QStringList names;
    QStringList androidAppBundleID;
    QList<QUrl> videoClipRemoteURL;
    QStringList videoClipLocalURL;
    /// The entry that was shown last.
    int showIndex = 0;
};
