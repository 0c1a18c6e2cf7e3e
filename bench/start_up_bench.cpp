/*
 * Measures real programs under a virtual X display: how long the game takes to its first frame and
 * to a playable board, as ratios to a bare window, and how much processor time it uses when left
 * alone. Start-up is followed by reading the program's log until the awaited marks have come, in
 * order. Idling is measured from outside, as the growth of the process's own processor clock over
 * a fixed wait.
 */
#include "figures.h"
#include "support/game_driver.h"
#include "support/real_program.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int starts = 9;

/// Starts a program, and gives the moments at which it logs each of the marks, in turn.
std::vector<Seconds> timeMarks(const VirtualDisplay& display, const QString& program,
                               const QStringList& arguments, const QByteArrayList& marks)
{
    QProcessEnvironment environment = display.environment();
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true;duveru.debug=true");
    QProcess process;
    process.setProcessEnvironment(environment);
    // Qt logs to standard error by default, while readLine() reads standard output.
    process.setProcessChannelMode(QProcess::MergedChannels);

    std::vector<Seconds> moments;
    const auto began = std::chrono::steady_clock::now();
    process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
    // If the program ends or stays silent too long, fewer moments come back than marks, and at()
    // in the caller throws.
    while (qsizetype(moments.size()) < marks.size() &&
           (process.canReadLine() || process.waitForReadyRead())) {
        // A line can satisfy only the mark that is next, so the same text may stand in the list
        // twice and be matched by two different lines.
        if (process.canReadLine() && process.readLine().contains(marks[qsizetype(moments.size())]))
            moments.emplace_back(std::chrono::steady_clock::now() - began);
    }
    process.kill();
    process.waitForFinished();
    return moments;
}

/// The real program under X, on its first launch, which goes straight into a level.
void startUp(benchmark::State& state)
{
    const QByteArray painted = "Frame rendered";
    const VirtualDisplay display;
    std::vector<Seconds> bare;
    std::vector<Seconds> firstFrame;
    std::vector<Seconds> playable;
    for (auto _ : state) {
        const QTemporaryDir data;
        bare.push_back(timeMarks(display, "duveru-bare-window", {}, {painted}).at(0));
        const auto game = timeMarks(display, "duveru-tirvalo", {"--data-dir", data.path()},
                                    {painted, "The board is ready", painted});
        firstFrame.push_back(game.at(0));
        playable.push_back(game.at(2) - 1s);
    }
    state.counters["bare_window_s"] = percentile(bare, 0.5).count();
    state.counters["first_frame_ratio"] = percentile(firstFrame, 0.5) / percentile(bare, 0.5);
    state.counters["playable_ratio"] = percentile(playable, 0.5) / percentile(bare, 0.5);
}

Seconds processorTime(qint64 process)
{
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(pid_t(process), &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("The program has ended");
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// The real program under X, for long enough to take in a pulse of the hint button.
void idle(benchmark::State& state)
{
    // Runs only to prepare a data folder at the level and to find the play button, and quits
    // before the real program opens the same folder.
    GameDriver game;
    game.usesShippedContent = true;
    game.startAt({.level = 400});
    const QPoint play = game.centreOf(game.find("welcome/play"));
    game.quit();

    const VirtualDisplay display;
    const RealProgram program({"--data-dir", game.dataFolder().path()}, display.environment());
    if (!repeatUntil([&] { return countOfEvent(game.dataFolder(), "level_start") > 0; },
                     [&] { display.tap(play); }))
        state.SkipWithError("the level did not open");
    std::this_thread::sleep_for(3s);

    constexpr Seconds watched = 30s;
    for (auto _ : state) {
        const Seconds before = processorTime(program.id());
        std::this_thread::sleep_for(watched);
        // 0.6 s of processor time in 30 s gives 2; several busy threads can take it past 100.
        state.counters["idle_cpu_percent"] = 100 * (processorTime(program.id()) - before) / watched;
    }
}
} // namespace

BENCHMARK(startUp)->Iterations(starts);
BENCHMARK(idle)->Iterations(1);
