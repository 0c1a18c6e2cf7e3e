#pragma once

#include "support/bot_hands.h"
#include "support/diary.h"
#include "support/ledger.h"

/// Plays the shipped game from its first launch. It knows the level files and the dictionary; all else it
/// reads off the screen, and it acts by the pointer alone. It throws when it is stuck, and when the game's
/// score or balance is not that of its ledger.
class Bot {
public:
    /// Starts the game, which must be a fresh installation.
    Bot(GameDriver& game, QDate firstDay);
    /// Goes on with a journey that a bot in another process began on the same installation, from what it
    /// wrote down of itself in its diary.
    Bot(GameDriver& game, const QJsonObject& state, Diary& diary);
    /// All that the bot remembers.
    QJsonObject state() const;
    /// From here on it writes its moves down, and the diary may end the process at any frame.
    void keepDiary(Diary& diary);

    /// Plays on until so many levels are solved. It stops in the next level, or at the panel that ends the
    /// journey.
    void playUpTo(int solvedLevels);
    /// Closes the game, opens it again on the next day, and takes the daily gift.
    void sleep();
    /// From the welcome screen, and on into the next level.
    void playDailyPuzzle();
    /// From a level: takes the coins of each daily task that is finished.
    void collectTasks();
    /// From a level: buys the smallest coin pack.
    void buyCoins();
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
    /// Whether it uses hints now and then, beyond those that a tutorial gives.
    bool usesHints = true;
    QDate today() const { return m_today; }
    int solved() const { return m_solved; }
    /// The day's moves that are behind it, for a bot that picks up a day.
    QStringList doneToday;

private:
    /// Where the diary has it, a move that earns or spends: the change that it brings is written down, with
    /// the bot as it is after it, before the move; and that the move is done, once its frame is saved.
    void move(const QJsonObject& change, Diary::Kind kind, const std::function<void()>& input,
              const std::function<bool()>& isTaken = {});
    /// Swipes a word of the level, knowing what it brings.
    void swipeWord(const Puzzle& level, const PuzzleWord& word, bool isDaily, int stamps);
    /// What the end of a regular level brings, with so many coins of its own: the ledger takes it.
    QJsonObject finishLevel(const Puzzle& level, int coins);
    /// Whether the seven-letter hint is to open all that the level has left.
    bool endsWithHint(const Puzzle& level);
    void finishWithHint(const Puzzle& level);
    /// The coins that lie on the bonus words that are completed.
    int coinsCompletedBy(const Puzzle& level, const std::function<bool(const PuzzleWord&)>& isCompleted);
    /// The cells whose letters are shown, or on their way.
    QList<GridPosition> coveredCells();
    void takeDailyGift();
    void readContent();

    void playLevel();
    void leaveFinishPanel();
    void arriveInLevel();
    void restartInLevel();
    void reachWelcomeScreen();

    void useHintIfDue();
    void useHint(Ledger::Hint hint);
    void findExtraWords(const Puzzle& puzzle, int count);
    int catchStamps(const Puzzle& puzzle, bool chasesThem);
    /// What the collect button of an offer still pays.
    enum class Offer {
        Paid,   // a section's reward, the player's from the level's end
        Owed,   // the month's gift, which the game pays at the next start if it is not collected
        Offered // the daily gift, owed as the month's once its video is chosen
    };
    /// Takes an offer of so many coins, every other time doubled by a video.
    void collect(const QString& panel, const QString& doubleButton, int coins, Offer offer);

    QList<GridPosition> hiddenCells(const QList<PuzzleWord>& words);

    GameDriver& m_game;
    BotHands m_hands{m_game};
    Ledger m_ledger;
    QList<Puzzle> m_levels;
    QList<Puzzle> m_dailyPuzzles;
    QStringList m_dictionary;

    QDate m_firstDay;
    QDate m_today;
    int m_solved = 0;
    QSet<qsizetype> m_solvedDailyPuzzles;
    int m_offers = 0;
    int m_restarts = 0;
    /// The extra words found in the level on the board.
    QStringList m_extraWords;
    /// The cells of the words swiped in the level on the board.
    QList<GridPosition> m_swipedCells;
    /// The stamps caught in today's puzzle, and the month's gift that its end has brought.
    int m_dailyStamps = 0;
    QDate m_dailyStampsDay;
    int m_monthGift = 0;
    Diary* m_diary = nullptr;
};
