#pragma once

#include "core/services/singletons.h"
#include "gameplay/screens/screens.h"
#include "ui/button_node.h"
#include "ui/popup_node.h"

/// The screen controller: it owns the screen state, chooses the first screen and dispatches the back key.
class GameManager : public GameComponent, public SingletonBehaviour<GameManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Node, welcomeScreen, WellcomeScreen)
    SCENE_REF(ButtonNode, shopButton, ShopButtonInWelcomeScreen)
    SCENE_REF(ButtonNode, settingsButton, SettingsButtonInMainScreen)
    SCENE_REF(TextNode, scoreText, ScoreTextInMainScreen)
    SCENE_REF(ButtonNode, playButton, PlayButtonInMainScreen)
    SCENE_REF(ButtonNode, dailyPuzzleButton, DailyPuzzleButtonInMainScreen)
    SCENE_REF(ButtonNode, inviteButton, FaceBookInviteButtonInWelcomeScreen)
    SCENE_REF(ButtonNode, leaderboardButton, LeaderBoardInMainScreen)

    SCENE_REF(PopupNode, exitConfirmPopUp, exitConfirmPopUp)
    SCENE_REF(PopupNode, bonusWordInformPanel, BonusWordInformPanel)
    SCENE_REF(PopupNode, extraWordInformPanel, ExtraWordInformPanel)
    SCENE_REF(PopupNode, secondLevelInfoPanel, SecondLevelInfoPanel)

    /// Starts or resumes the regular level.
    Q_INVOKABLE void Play();
    /// Starts or resumes today's puzzle, or shows its result once it is solved.
    Q_INVOKABLE void PlayDailyPuzzle();
    Q_INVOKABLE void Back();

    /// Each stops the other, so the one called last wins.
    void OpenWellcomeScreen();
    void CloseWellcomeScreen();
    void Closemainmenuforcloud() { CloseWellcomeScreen(); }
    /// Whether the daily puzzle's introduction holds the welcome screen, or is on its way there.
    bool isDailyIntroductionAhead() const;

    /// The level map's list of cities, and the puzzles of one section. Both leave the level.
    Q_INVOKABLE void OpenMainLevelPanel();
    void OpenSubLevelPanel(const QString& section);
    Q_INVOKABLE void BackButtonOnMainMenuPanel();
    void LevelMenuToGamePlay();

    Q_INVOKABLE void OpenLeaderBoard();

    Q_INVOKABLE void OpenExitConfirmPopUp();
    Q_INVOKABLE void CloseExitConfirmPopUp();
    Q_INVOKABLE void QuitGame();

    // The one-time notices block the back key and leave `ActiveScreen` as it is.
    void OpenBonusWordInformPanel() { openNotice(BonusWordInformPanel); }
    void OpenExtraWordInformPanel() { openNotice(ExtraWordInformPanel); }
    void OpenSecondLevelInformPanel();
    Q_INVOKABLE void CloseBonusWordInformPanel() { closeNotice(BonusWordInformPanel); }
    Q_INVOKABLE void CloseExtraWordInformPanel() { closeNotice(ExtraWordInformPanel); }
    Q_INVOKABLE void CloseSecondLevelInformPanel() { closeNotice(SecondLevelInfoPanel); }

    Screens ActiveScreen = Screens::WelcomeScreen;
    PreviousScreen prescreen = PreviousScreen::WellcomeScreen;
    /// The screen that the daily tasks return to.
    Screens PreScreen = Screens::WelcomeScreen;
    bool backButtonDisabled = false;

protected:
    void start() override;
    void update() override;

private:
    void startFirstLevel();
    void leaveGameplay();
    void leaveLevelMap();
    Routine showWelcomeScreen();
    Routine hideWelcomeScreen();
    Tween openNotice(PopupNode* notice);
    void closeNotice(PopupNode* notice);

    RoutineHandle m_welcomeChange;
    RoutineHandle m_dailyButtonPopIn;
};

inline GameManager& gameManager()
{
    return *GameManager::instance;
}
