#pragma once

#include "engine/game_component.h"
#include "engine/tween.h"
#include "ui/button_node.h"

/// The buttons and panels around the board: how they come, go and are switched. A part of `LevelManager`.
class GameplayButtons : public GameComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(ButtonNode, backButton, BackButton)
    SCENE_REF(ButtonNode, levelButton, LevelButton)
    SCENE_REF(ButtonNode, settingsButton, SettingsButton)
    SCENE_REF(ButtonNode, shopButton, ShopButton)
    SCENE_REF(ButtonNode, wordBagButton, WordBagButton)
    SCENE_REF(ButtonNode, shuffleButton, ShuffleButton)
    SCENE_REF(ButtonNode, watchButtonInGame, WatchButtonInGame)
    /// Holds the buttons on both sides of the wheel.
    SCENE_REF(Node, sideButtons, sideButtons)
    SCENE_REF(TextNode, levelNameText, LevelNameText)
    SCENE_REF(TextNode, hintText, hintText)
    SCENE_REF(TextNode, extraWordPanel, extraWordPanel)

    /// The whole wheel, its letters, and the disc behind them.
    SCENE_REF(Node, letterContainerCanvasGroup, LetterContainerCanvasGroup)
    SCENE_REF(Node, letterContainer, LetterContainer)
    SCENE_REF(Node, letterContainerBG, LetterContainerBG)

    /// Grow a screen object in, and shrink it away.
    static void ShowButton(Node* button);
    static void HideButton(Node* button);

    Routine ShowButtons();
    void HideButtons();
    void ShowControlsPanel();
    void HideControlsPanel();

    /// Switches the buttons, the wheel and the back key, and leaves their looks. The flag means enabled.
    void DisableGamePlayButtons(bool enabled);

    /// The bag is there from the player's first extra word on.
    void setWordBagButton();
    /// Opens the list of extra words, or closes it.
    Q_INVOKABLE void ShowExtraWordsPanel();
    Q_INVOKABLE void HideExtraWordsPanel();
    void closeExtraWordsPanelAtOnce();

    void showCredit();
    void showExtraWordCount();
    void showDeveloperHint();

private:
    void slideExtraWordsPanel(bool open);
    void scaleWheel(double to);
};
