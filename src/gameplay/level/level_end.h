#pragma once

#include "engine/game_component.h"
#include "ui/button_node.h"

/// What follows the last word: the finish panel, the score, and the rewards. A part of `LevelManager`.
class LevelEnd : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, finishLevelPanel, FinishLevelPanel)
    SCENE_REF(TextNode, cityText, FinishLevelPanelUpplerlevel)
    SCENE_REF(TextNode, levelText, FinishLevelPanelLevelText)
    SCENE_REF(TextNode, episodeText, FinishLevelEpisodeText)
    SCENE_REF(TextNode, scoreText, ScoreText)
    SCENE_REF(Node, crossPromoEnd, crossPromoEnd)
    SCENE_REF(ButtonNode, nextButton, nextButton)
    SCENE_REF(ButtonNode, dictionarybutton, dictionarybutton)

    // The reward at the end of a section.
    SCENE_REF(TextNode, cityFinishInfoPanel, cityFinishInfoPanel)
    SCENE_REF(ButtonNode, cityFinishCollectButton, cityFinishCollectButton)
    SCENE_REF(ButtonNode, cityFinishWatch2XButton, cityFinishWatch2XButton)

public:
    /// Called by `LevelManager::GameOver`, once a level.
    void GameOver();
    void CloseFinishLevel();

    /// Pays a coin for each extra word.
    Routine UpdateCreditWithFoundWords();

    Q_INVOKABLE void OnCityFinishCollectButtonClicked();
    Q_INVOKABLE void OnCityFinishWatch2XButtonClicked();
    /// Leads on from the section reward, once a video has doubled it.
    Routine AfterGettingCoinFinishScreen();
    /// Whoever is answered true pays the section reward. That happens once for each offer.
    bool claimSectionReward();

private:
    Routine OpenFinishLevel();
    void showFinishPanel();
    Routine UpdateScore();
    Routine offerSectionReward();
    Routine cityFinishCollectButtonClicked();
    void replaceRewardByNextButton();
    void showNextButton(Seconds growth);

    bool m_isSectionRewardOnOffer = false;
};
