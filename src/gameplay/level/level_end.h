#pragma once

#include "core/progress/coins_in_flight.h"
#include "core/storage/safe_numbers.h"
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
    /// Called by `LevelManager`, once a level: all that the level brings is the player's from here on.
    void payForLevel();
    /// Called by `LevelManager::GameOver`, once a level and after `payForLevel`: shows the end.
    void GameOver();
    void CloseFinishLevel();

    /// Flies the coins of the extra words to the counter.
    Routine UpdateCreditWithFoundWords();

    Q_INVOKABLE void OnCityFinishCollectButtonClicked();
    Q_INVOKABLE void OnCityFinishWatch2XButtonClicked();
    /// Leads on from the section reward, once a video has doubled it.
    Routine AfterGettingCoinFinishScreen();
    /// Whoever is answered true shows the section reward, which the level's end has paid, or doubles it.
    /// That happens once for each offer.
    bool claimSectionReward();
    /// The section reward, paid and still to be shown on the counter.
    CoinsInFlight::Ticket sectionReward() const { return m_result.sectionReward; }
    /// Pays a coin for each extra word, which `UpdateCreditWithFoundWords` then shows.
    void earnExtraWordCoins();

private:
    /// What the level has brought, all paid at its last word.
    struct Result {
        bool isFrontier = false;
        bool offersSectionReward = false;
        bool opensRatePanel = false;
        SafeInt scoreBefore;
        CoinsInFlight::Ticket sectionReward{};
    };

    void payForRegularLevel();
    Routine OpenFinishLevel();
    void showFinishPanel();
    Routine UpdateScore();
    Routine offerSectionReward();
    Routine cityFinishCollectButtonClicked();
    void replaceRewardByNextButton();
    void showNextButton(Seconds growth);

    bool m_isSectionRewardOnOffer = false;
    Result m_result;
    QList<CoinsInFlight::Ticket> m_extraWordCoins;
};
