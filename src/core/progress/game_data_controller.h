#pragma once

#include "core/progress/coins_in_flight.h"
#include "core/progress/level_catalogue.h"
#include "core/progress/one_time_prompts.h"
#include "core/progress/reminders.h"
#include "core/progress/resume_state.h"
#include "core/progress/static_game_data_controller.h"
#include "core/progress/stored_number.h"
#include "core/services/singletons.h"

/// The one owner of the player's progress. What a setter writes is saved at the end of the frame, together
/// with everything else that the frame has changed.
class GameDataController : public GameComponent,
                           public SingletonBehaviour<GameDataController>,
                           public LevelCatalogue,
                           public ResumeState,
                           public OneTimePrompts,
                           public Reminders {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The level lists are read from here on, so that waking finds them at hand.
    explicit GameDataController(QObject* parent = nullptr) : GameComponent(parent) { readAhead(); }
    ~GameDataController() override;

    /// The frontier: how many regular puzzles have been solved in order.
    SafeInt highestPuzzleIndex() const { return StaticGameDataController::highestPuzzleIndex(); }
    void setHighestPuzzleIndex(const SafeInt& index)
    {
        StaticGameDataController::setHighestPuzzleIndex(index);
    }
    /// The regular puzzle that is played or opens next; -1 after the last one.
    SafeInt currentPuzzleIndex() { return _currentPuzzleIndex.get(); }
    void setCurrentPuzzleIndex(const SafeInt& index) { _currentPuzzleIndex.set(index); }
    SafeInt score() { return _score.get(); }
    void setScore(const SafeInt& score) { _score.set(score); }
    SafeInt credit();
    void setCredit(const SafeInt& credit) { _credit.set(credit); }
    /// Adds or takes coins. The balance stays between 0 and the largest number that it can hold.
    void addCredit(int coins);
    /// What the coin counters show: the balance, less the coins that are still flying to them.
    int shownCredit();

    /// Moves on after a solved regular puzzle, and raises the frontier when that is passed.
    void IncreaseCurrentPuzzleIndex();
    /// The setter has already saved.
    void SaveCredit() {}
    /// Reports the score to the leaderboard.
    void SaveScore();

    void RemoveAds();
    bool isAdsRemoved() const { return StaticGameDataController::hasNoAdsEntitlement(); }
    bool isAdsRemoved(int adsno) const { return StaticGameDataController::IsAdsRemoved(adsno); }

    /// A copy to play on. With a bad current index, the first puzzle becomes the current one.
    Puzzle getCurrentPuzzle();
    /// What follows the current puzzle; asked before the indices advance.
    Boundary checkIsLevelFinished();
    /// What came before the current puzzle; asked after they have.
    Boundary checkIsLevelFinishedForNext();

    CoinsInFlight coinsInFlight;

protected:
    void wake() override { SetList(); }
    void start() override;
    void onPause(bool paused) override;
    void onQuit() override;

private:
    void InitHighestPuzzleIndex() { StaticGameDataController::InitHighestPuzzleIndex(); }
    void InitCurrentPuzzleIndex() { _currentPuzzleIndex.load(0); }
    void InitScore() { _score.load(0); }
    void InitCredit();
    void SendLevelEventFirebase();

    StoredNumber _currentPuzzleIndex{"CurrentPuzzleIndexNew", "CurrentPuzzleIndex", SafeInt(-1)};
    StoredNumber _score{"ScoreNew", "Score"};
    StoredNumber _credit{"CreditNew", "Credit"};
};

inline GameDataController& progress()
{
    return *GameDataController::instance;
}
