#pragma once

#include "engine/seconds.h"

#include <QDir>
#include <QPoint>
#include <QProcess>
#include <QRect>

/// An X server of its own, with a pointer that xdotool moves. It has no window manager, so the game's
/// window stands in the corner and window points are screen points.
class VirtualDisplay {
public:
    explicit VirtualDisplay(QSize screen = {800, 1100});
    ~VirtualDisplay();

    QProcessEnvironment environment() const { return m_environment; }
    /// Where the window of that title stands, once it is shown. Empty when none is shown within a minute.
    QRect windowNamed(const QString& title) const;
    /// Holds the button down from the first point to the last, resting so long at each.
    void drag(const QList<QPoint>& points, Seconds rest = 0.04s) const;
    void tap(QPoint point) const { drag({point}); }

private:
    QProcess m_server;
    QProcessEnvironment m_environment;
};

/// The built program, as a process. It is killed when this ends.
class RealProgram {
public:
    RealProgram(const QStringList& arguments, const QProcessEnvironment& environment);
    ~RealProgram();

    qint64 id() const { return m_process.processId(); }
    void signal(int number);
    /// Waits for the end. -1 for a crash, or a program that does not end.
    int exitCode();
    /// Both output channels, so far.
    QString output();

    /// For a program that needs no pointer.
    static QProcessEnvironment offscreen();

private:
    QProcess m_process;
    QString m_output;
};

/// Repeats an action in real time until the condition holds. Fails the test after a minute.
bool repeatUntil(const std::function<bool()>& condition, const std::function<void()>& action = {});

/// How often the game in this data folder has sent an event, over all its runs.
int countOfEvent(const QDir& dataFolder, const QString& name);
