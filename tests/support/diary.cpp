#include "support/diary.h"

#include "platform/files.h"

#include <QJsonDocument>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
/// After a move, the hand falls within so many frames: the longest sequence that follows a move, the level's
/// end, takes about five seconds.
constexpr int longestWait = 7 * 60;
/// After the seven-letter hint that ends a level, within the time that its letters take to appear and its
/// words to fill; the level's end that follows is the same as after a last word.
constexpr int revealWait = 150;
/// And then at a moment within a frame or two, or within a save.
constexpr int longestDelayMicroseconds = 30'000;
} // namespace

Diary::Diary(const QString& path, quint32 seed)
    : m_file(::open(QFile::encodeName(path), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644)), m_random(seed)
{
    if (m_file < 0)
        throw std::runtime_error("The diary cannot be opened");
    // A kill can cut a line short in the middle of its write. Its part stays alone on its line, which `read`
    // passes over, and does not take the first line of this process with it.
    if (const QByteArray before = Files::read(path).value_or("");
        !before.isEmpty() && !before.endsWith('\n')) {
        if (::write(m_file, "\n", 1) != 1)
            throw std::runtime_error("The diary cannot be written");
    }
}

Diary::~Diary()
{
    stopKiller();
    ::close(m_file);
}

void Diary::begin(const QJsonObject& change, const QJsonObject& botAfter)
{
    write({{"begin", change}, {"bot", botAfter}});
}

void Diary::done(Kind kind)
{
    write({{"done", true}});
    if (!m_isHeld && m_framesToKill < 0 && !m_killer.joinable() && m_random.bounded(int(kind)) == 0)
        m_framesToKill = m_random.bounded(kind == Kind::LevelByHint ? revealWait : longestWait);
}

void Diary::step()
{
    if (m_isHeld || m_framesToKill < 0 || m_framesToKill-- > 0)
        return;
    const auto delay = std::chrono::microseconds(m_random.bounded(longestDelayMicroseconds));
    m_isKillCancelled = false;
    m_killer = std::thread([this, delay] {
        std::unique_lock lock(m_mutex);
        if (!m_changed.wait_for(lock, delay, [this] { return m_isKillCancelled; }))
            ::kill(::getpid(), SIGKILL);
    });
}

void Diary::holdKills()
{
    m_isHeld = true;
    m_framesToKill = -1;
    stopKiller();
}

void Diary::stopKiller()
{
    if (!m_killer.joinable())
        return;
    {
        const std::scoped_lock lock(m_mutex);
        m_isKillCancelled = true;
    }
    m_changed.notify_all();
    m_killer.join();
}

void Diary::write(const QJsonObject& line)
{
    // Straight to the file, with no buffer that a kill could take with it.
    const QByteArray bytes = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    if (::write(m_file, bytes.constData(), size_t(bytes.size())) != bytes.size())
        throw std::runtime_error("The diary cannot be written");
}

QList<Diary::Move> Diary::read(const QString& path)
{
    QList<Move> moves;
    for (const QByteArray& line : Files::read(path).value_or("").split('\n')) {
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        if (entry.contains("begin"))
            moves.append({entry["begin"].toObject(), entry["bot"].toObject()});
        else if (entry.contains("done") && !moves.isEmpty())
            moves.last().isDone = true;
    }
    return moves;
}
