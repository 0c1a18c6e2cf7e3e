#pragma once

#include "core/progress/coins_in_flight.h"
#include "core/progress/puzzle.h"
#include "core/services/singletons.h"
#include "engine/node.h"
#include "engine/tween.h"

Q_MOC_INCLUDE("core/services/section_picture.h")
Q_MOC_INCLUDE("gameplay/hints/hint_reveal.h")
Q_MOC_INCLUDE("gameplay/level/board.h")
Q_MOC_INCLUDE("gameplay/level/coin_flights.h")
Q_MOC_INCLUDE("gameplay/level/gameplay_buttons.h")
Q_MOC_INCLUDE("gameplay/level/level_end.h")
Q_MOC_INCLUDE("gameplay/level/word_check.h")
Q_MOC_INCLUDE("gameplay/level/word_effects.h")

class Board;
class CoinFlights;
class GameplayButtons;
class HintReveal;
class LevelEnd;
class SectionPicture;
class WordCheck;
class WordEffects;

/// The front door of the level on the board. It owns the level's state and brings levels on and off;
/// its parts do the rest.
class LevelManager : public GameComponent, public SingletonBehaviour<LevelManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Board, board, board)
    SCENE_REF(WordCheck, wordCheck, wordCheck)
    SCENE_REF(WordEffects, effects, effects)
    SCENE_REF(HintReveal, hintReveal, hintReveal)
    SCENE_REF(GameplayButtons, buttons, buttons)
    SCENE_REF(LevelEnd, levelEnd, levelEnd)
    SCENE_REF(CoinFlights, coins, coins)

    SCENE_REF(Node, screen, m_screen)
    SCENE_REF(SectionPicture, gamePlayBG, gamePlayBG)
    /// Shows a word that is still to be found, and a button that solves the level.
    VIEW_STATE(bool, isTestModeOn, setTestModeOn, false)

    /// Resumes the regular level that has a record, or else starts the frontier.
    void InitializeLevel();
    /// Resumes the daily puzzle that has a record, or else starts today's.
    void InitializeDailyPuzzle();
    /// Opens the current regular puzzle, which the level map has chosen.
    void OpenLevel();
    /// Moves on from the finish panel.
    Q_INVOKABLE void OnClickNext() { Next(); }

    /// Takes the level off the screen and ends everything that belongs to it. The counter shows every coin
    /// that the level has paid, and what the player has used is charged.
    void leaveLevel();
    /// Starts a routine that ends when the level is left.
    RoutineHandle runInLevel(Routine routine) { return startRoutine(&m_levelScope, std::move(routine)); }
    /// Pays coins at once, which a flight then shows landing on the counter; leaving the level lands them.
    CoinsInFlight::Ticket earnCoins(int amount);

    void LookUpWordInPuzzle(const QString& collected);
    /// Ends the level; only the first call does anything.
    void GameOver();
    /// Ends the level and pays for it at once, for a hint whose letters have solved it and are still to
    /// appear. Its `GameOver` then only shows the end.
    void payForLevel();
    /// Writes the in-progress record, unless the level has ended.
    void saveProgress() const;

    /// Whether swipes and hints are taken.
    bool isPlayable() const;
    /// Solved, and still on the screen.
    bool isEnding() const { return m_phase == Phase::Solved || m_phase == Phase::Ending; }

    /// For the welcome screen: the picture of the level that `InitializeLevel` would open.
    void showBackgroundOfNextLevel();
    /// Sends the event that is the prefix and the current level's number: "c_start_level_007".
    static void sendLevelEvent(const QString& prefix);

    /// A copy, so that finding its words leaves the catalogue alone.
    std::optional<Puzzle> level;
    /// Whether `level` is a daily puzzle, which borrows its city's name. `puzzleType` can tell otherwise, as
    /// a solved day sets it and then opens the day's result instead.
    bool isDailyPuzzleOnBoard() const { return level && m_levelType == PuzzleType::DailyPuzzle; }
    /// Set by whoever starts a level, before they do.
    PuzzleType puzzleType = PuzzleType::RegularPuzzle;
    QStringList foundExtraWords;
    QColor LevelColor;
    /// The pending highlight of the last word.
    RoutineHandle co;

private:
    /// A level that a hint solves is paid for at once, and shown to end once its letters have appeared.
    enum class Phase { Away, Playing, Solved, Ending };

    void Next();
    /// Restores the record of `puzzleType`, and tells whether there was one.
    bool resumeRecord();
    /// What every start has in common.
    void setUp(const Puzzle& puzzle);
    void SetBackgroundImage();

    Phase m_phase = Phase::Away;
    PuzzleType m_levelType = PuzzleType::RegularPuzzle;
    QList<CoinsInFlight::Ticket> m_earnedCoins;
    QObject m_levelScope;
};

inline LevelManager& levelManager()
{
    return *LevelManager::instance;
}
