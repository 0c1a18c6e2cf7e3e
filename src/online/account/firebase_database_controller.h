#pragma once

#include "core/services/singletons.h"
#include "platform/cloud.h"
#include "ui/button_node.h"
#include "ui/popup_node.h"

/// Keeps a copy of the progress in the cloud for a player who has signed in, and owns the panel that tells
/// of it. The further of the two copies wins.
class FirebaseDatabaseController : public GameComponent,
                                   public SingletonBehaviour<FirebaseDatabaseController> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PopupNode, panel, FacebookSavePanel)
    SCENE_REF(Node, connectPanel, ConnectPanel)
    SCENE_REF(Node, updatePanelFromCloud, UpdatePanelFromCloud)
    SCENE_REF(Node, updatePanelFromLocal, UpdatePanelFromLocal)
    SCENE_REF(TextNode, updateInfoText, UpdateInfoText)
    SCENE_REF(ButtonNode, connectButton, ConnectButton)

public:
    enum PanelMode { OfferToConnect = 1, TakenFromCloud = 2, SavedToCloud = 3 };
    Q_ENUM(PanelMode)

    Q_INVOKABLE void Connect();
    /// Signs in with the social login, if there is one, and merges.
    void startSignIn() { run(LoginFirebaseWithFacebook()); }
    void signOut();

    /// Uploads the local record. Until the cloud's has been read, it merges instead.
    void UpdateStatus();
    /// Reads the cloud's record, and takes it over or replaces it.
    void UpdateStatusWithCloud();

    Q_INVOKABLE void OpenFacebookSavePanel(FirebaseDatabaseController::PanelMode mode);
    Q_INVOKABLE void CloseFacebookSavePanel();
    Q_INVOKABLE void GoLevelButton();
    bool isPanelOpen() const { return FacebookSavePanel->isOpen(); }

protected:
    void start() override { run(followAuthentication()); }

private:
    Routine followAuthentication();
    Routine logInAndSignIn();
    Routine LoginFirebaseWithFacebook();
    void changeUser(const std::optional<Authentication::Account>& user);
    /// Logs why, when the user has no node.
    bool hasNode() const;
    QString nodePath() const { return "users/" + firebaseUser->id; }

    Routine upload();
    Routine merge();
    void takeOver(int level, std::optional<int> score);
    void announce(PanelMode mode);
    Routine openPanelWhenFree(PanelMode mode);

    /// Null until the service is ready.
    Authentication* auth = nullptr;
    std::optional<Authentication::Account> firebaseUser;
    /// The player has pressed connect, and no upload has reported back since.
    bool firstQuery = false;
    bool m_isSignOutOwed = false;

    /// The level that this user's node held when it was read. Nothing until a read has succeeded.
    std::optional<int> m_cloudLevel;
    /// Owns what is done for the present user, so that their results end with their sign-in.
    QObject m_userScope;
    RoutineHandle m_announcement;
};

inline FirebaseDatabaseController& cloudSave()
{
    return *FirebaseDatabaseController::instance;
}
