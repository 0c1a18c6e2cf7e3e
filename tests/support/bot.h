#pragma once

#include "support/bot_hands.h"
#include "support/ledger.h"

/// Plays the shipped game from its first launch. It knows the level files and the dictionary; all else it
/// reads off the screen, and it acts by the pointer alone. It throws when it is stuck, and when the game's
/// score or balance is not that of its ledger.
class Bot {
public:
    /// Starts the game, which must be a fresh installation.
    Bot(GameDriver& game, QDate firstDay);

    /// Plays on until so many levels are solved. It stops in the next level, or at the panel that ends the
    /// journey.
    void playUpTo(int solvedLevels);
    /// Closes the game, opens it again on the next day, and takes the daily gift.
    void sleep();
    /// From the welcome screen, and on into the next level.
    void playDailyPuzzle();
    /// To the welcome screen.
    void restart();
    void checkLedger();

    const QList<Puzzle>& levels() const { return m_levels; }
    const QList<Puzzle>& dailyPuzzles() const { return m_dailyPuzzles; }
    const QSet<qsizetype>& solvedDailyPuzzles() const { return m_solvedDailyPuzzles; }
    const Ledger& ledger() const { return m_ledger; }
    BotHands& hands() { return m_hands; }

    /// Whether some levels are broken off half way, by closing or killing the game.
    bool restartsInLevels = true;

private:
    void playLevel();
    void leaveFinishPanel();
    void arriveInLevel();
    void restartInLevel();
    void reachWelcomeScreen();

    void useHintIfDue();
    void useHint(Ledger::Hint hint);
    void findExtraWords(const Puzzle& puzzle, int count);
    int catchStamps(const Puzzle& puzzle, bool chasesThem);
    /// Takes an offer of so many coins, every other time doubled by a video.
    void collect(const QString& panel, const QString& doubleButton, int coins);

    QList<GridPosition> hiddenCells(const QList<PuzzleWord>& words);

    GameDriver& m_game;
    BotHands m_hands{m_game};
    Ledger m_ledger;
    QList<Puzzle> m_levels;
    QList<Puzzle> m_dailyPuzzles;
    QStringList m_dictionary;

    QDate m_today;
    int m_solved = 0;
    QSet<qsizetype> m_solvedDailyPuzzles;
    int m_offers = 0;
    int m_restarts = 0;
};
