#pragma once

#include <QMutex>
#include <QStringList>

/// Collects the game's log lines, and fails the test on any warning from Qt or QML.
/// DUVERU_TEST_LOG=1 shows the lines as they come.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    QStringList lines() const;
    bool contains(const QString& part) const { return !lines().filter(part).isEmpty(); }
    void clear();

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    mutable QMutex m_mutex;
    QStringList m_lines;
    LogCapture* m_outer;
    QtMessageHandler m_outerHandler;
};
