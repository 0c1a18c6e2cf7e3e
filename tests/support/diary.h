#pragma once

#include <QJsonObject>
#include <QRandomGenerator>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

/// What a bot that plays in a process of its own does, written down as it does it, in a file that outlives
/// the process; and the hand that ends that process with SIGKILL at moments drawn by lot.
///
/// Each move that earns or spends is a line before the input that makes it, with what it brings and the bot
/// as it is after it, and a line once the game has taken it and its save is on the disk. So whoever reads the
/// diary after a kill knows all that the player owns, but for at most one move, which is done or not.
class Diary {
public:
    /// How often the hand is raised after a move of this kind: once in so many.
    enum class Kind { Word = 12, Level = 2, Reward = 2, Day = 2, LevelByHint = 1 };

    Diary(const QString& path, quint32 seed);
    ~Diary();
    Q_DISABLE_COPY_MOVE(Diary)

    void begin(const QJsonObject& change, const QJsonObject& botAfter);
    /// Once the frame that took the input has been stepped and its save waited for.
    void done(Kind kind);
    /// Once a frame: the hand may fall.
    void step();
    /// No kill comes until `allowKills`, not even one that is already on its way.
    void holdKills();
    void allowKills() { m_isHeld = false; }

    /// Parses the lines of a diary.
    struct Move {
        QJsonObject change;
        QJsonObject botAfter;
        bool isDone = false;
    };
    static QList<Move> read(const QString& path);

private:
    void write(const QJsonObject& line);
    void stopKiller();

    int m_file = -1;
    QRandomGenerator m_random;
    int m_framesToKill = -1;
    bool m_isHeld = false;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_isKillCancelled = false;
    std::thread m_killer;
};
