/*
 * Runs the built game as a child process in real time, on a private X server if it needs a
 * pointer. VirtualDisplay starts Xvfb and offers an environment that leads there, which the caller
 * hands to RealProgram. Each look at a window and each gesture is an xdotool process of its own.
 * Tests follow the game's progress from outside, by polling its output or its event file with
 * repeatUntil.
 */
#include "support/real_program.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <csignal>

VirtualDisplay::VirtualDisplay(QSize screen) : m_environment(RealProgram::offscreen())
{
    const QString format = QString("%1x%2x24").arg(screen.width()).arg(screen.height());
    // With -displayfd, Xvfb picks a free display and writes its number to standard output once it
    // is ready, so the line read below also serves as the signal to go on. With -noreset it keeps
    // its state when the last client, such as an xdotool, leaves.
    m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", format, "-nolisten", "tcp", "-noreset"});
    while (!m_server.canReadLine() && m_server.waitForReadyRead()) {
    }
    const QString number = m_server.readLine().trimmed();
    if (number.isEmpty())
        throw std::runtime_error("Xvfb does not start");
    m_environment.insert("DISPLAY", ':' + number);
    m_environment.insert("QT_QPA_PLATFORM", "xcb");
}

VirtualDisplay::~VirtualDisplay()
{
    m_server.terminate();
    m_server.waitForFinished();
}

QRect VirtualDisplay::windowNamed(const QString& title) const
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(m_environment);
    xdotool.start("xdotool",
                  {"search", "--sync", "--onlyvisible", "--name", title, "getwindowgeometry", "--shell"});
    // The search waits for a matching window by itself, so this limit is what ends it when none
    // appears.
    if (!xdotool.waitForFinished(60'000)) {
        xdotool.kill();
        xdotool.waitForFinished();
        return {};
    }
    // "X=0", "Y=0", "WIDTH=1280" and so on, a line each.
    QMap<QString, int> values;
    for (const QString& line : QString(xdotool.readAllStandardOutput()).split('\n'))
        values[line.section('=', 0, 0)] = line.section('=', 1).toInt();
    // Keys that were not printed read as 0, which makes the rectangle empty.
    return {values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
}

void VirtualDisplay::drag(const QList<QPoint>& points, Seconds rest) const
{
    // One chain of commands for a single process, so the button stays down throughout. Two points
    // give: mousemove, mousedown 1, sleep 0.04, mousemove, sleep 0.04, mouseup 1.
    QStringList commands;
    for (const QPoint point : points) {
        const bool isFirst = commands.isEmpty();
        commands << "mousemove" << QString::number(point.x()) << QString::number(point.y());
        if (isFirst)
            commands << "mousedown"
                     << "1";
        commands << "sleep" << QString::number(rest.count());
    }
    QProcess xdotool;
    xdotool.setProcessEnvironment(m_environment);
    xdotool.start("xdotool", commands << "mouseup"
                                      << "1");
    EXPECT_TRUE(xdotool.waitForFinished() && xdotool.exitCode() == 0) << xdotool.errorString().toStdString();
}

RealProgram::RealProgram(const QStringList& arguments, const QProcessEnvironment& environment)
{
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(QCoreApplication::applicationDirPath() + "/duveru-tirvalo", arguments);
    EXPECT_TRUE(m_process.waitForStarted());
}

RealProgram::~RealProgram()
{
    m_process.kill();
    m_process.waitForFinished();
}

void RealProgram::signal(int number)
{
    // To a process that has ended, whose id reads 0, it would go to the whole process group.
    ASSERT_GT(m_process.processId(), 0) << output().toStdString();
    ::kill(pid_t(m_process.processId()), number);
}

int RealProgram::exitCode()
{
    m_process.waitForFinished(60'000);
    // The state is asked because waitForFinished also returns false for a process that had ended
    // before the call.
    const bool hasExited =
        m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit;
    return hasExited ? m_process.exitCode() : -1;
}

QString RealProgram::output()
{
    // Takes in what has arrived without blocking. The text is kept, so each call returns the whole
    // output since the start.
    m_process.waitForReadyRead(0);
    return m_output += m_process.readAll();
}

QProcessEnvironment RealProgram::offscreen()
{
    // Static, so that the folder outlasts the programs that use it and is shared by them.
    static const QTemporaryDir runtimeFolder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A folder of its own also keeps the program away from the desktop's sound server.
    environment.insert("XDG_RUNTIME_DIR", runtimeFolder.path());
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    return environment;
}

bool repeatUntil(const std::function<bool()>& condition, const std::function<void()>& action)
{
    // The condition is checked first, so the action does not run if it holds already.
    for (const QDeadlineTimer deadline(1min); !condition(); QThread::msleep(150)) {
        if (deadline.hasExpired()) {
            ADD_FAILURE() << "The program did not get there within a minute";
            return false;
        }
        if (action)
            action();
    }
    return true;
}

int countOfEvent(const QDir& dataFolder, const QString& name)
{
    const QByteArray events = Files::read(dataFolder.filePath("sandbox/events.jsonl")).value_or("");
    // Counts raw text, so it relies on JSON without a space after the colon. The closing quote
    // keeps "level" from matching "level_end". A file that cannot be read counts as 0.
    return int(events.count("\"name\":\"" + name.toUtf8() + '"'));
}
