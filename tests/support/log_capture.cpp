/*
 * Routes Qt's messages to the innermost live capture, which stores the game's own lines and turns
 * other warnings into test failures. Qt takes a plain function as its handler, so the capture is
 * found through a global pointer. Captures nest like a stack and must end in reverse order, as
 * each puts back what it found.
 */
#include "support/log_capture.h"

#include "engine/log.h"

namespace {
LogCapture* current = nullptr;
}

LogCapture::LogCapture()
    : m_outer(std::exchange(current, this)), m_outerHandler(qInstallMessageHandler(&handle))
{
}

LogCapture::~LogCapture()
{
    // The handler goes back first, as it uses the pointer that the next line changes.
    qInstallMessageHandler(m_outerHandler);
    current = m_outer;
}

QStringList LogCapture::lines() const
{
    const QMutexLocker lock(&m_mutex);
    return m_lines;
}

void LogCapture::clear()
{
    const QMutexLocker lock(&m_mutex);
    m_lines.clear();
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg || qEnvironmentVariableIsSet("DUVERU_TEST_LOG"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));

    // Messages can come from any thread, while a test reads the lines.
    const QMutexLocker lock(&current->m_mutex);
    const bool isTheGames = qstrcmp(context.category, gameLog().categoryName()) == 0;
    if (isTheGames)
        current->m_lines.append(message);
    else if (type != QtDebugMsg && type != QtInfoMsg)
        ADD_FAILURE() << "Qt warns: " << message.toStdString();
    // The catch-all for routines must not hide a fault from the tests.
    if (message.startsWith("A routine ended with an error"))
        ADD_FAILURE() << message.toStdString();
}
