/*
 * Listens in on Qt's message handler for as long as the object lives, and gathers the game's lines
 * until update shows them. The handler is static and finds the object through a file-wide pointer,
 * so there can be only one at a time.
 */
#include "tools/workshop/log_tail.h"

#include "engine/log.h"

#include <QThread>

namespace {
constexpr int mostLines = 2000;
constexpr int longestLine = 1000;

LogTail* listener = nullptr;
QtMessageHandler outerHandler = nullptr;
} // namespace

LogTail::LogTail()
{
    listener = this;
    outerHandler = qInstallMessageHandler(&handle);
}

LogTail::~LogTail()
{
    qInstallMessageHandler(outerHandler);
    listener = nullptr;
}

void LogTail::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    outerHandler(type, context, message);
    // Lines from other threads are only passed on, because m_unshown has no lock.
    if (qstrcmp(context.category, gameLog().categoryName()) == 0 &&
        QThread::currentThread() == listener->thread())
        listener->m_unshown += (type == QtCriticalMsg ? "error: " + message : message).split('\n');
}

void LogTail::update()
{
    if (m_unshown.isEmpty())
        return;
    QStringList shown = lines();
    for (const QString& line : std::exchange(m_unshown, {}))
        shown.append(line.size() > longestLine ? line.left(longestLine) + "…" : line);
    // last() must not be asked for more lines than there are.
    setLines(shown.last(std::min<qsizetype>(mostLines, shown.size())));
}
