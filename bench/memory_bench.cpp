#include "support/bot.h"

#include <benchmark/benchmark.h>

#include <fstream>

#include <unistd.h>

namespace {
/// Of the whole process, and so with the driver and the bot's own copy of the levels and the words.
double residentMegabytes()
{
    long size = 0;
    long residentPages = 0;
    if (!(std::ifstream("/proc/self/statm") >> size >> residentPages))
        throw std::runtime_error("The process's memory cannot be read");
    return double(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Paints, so that pictures and glyphs take their memory, and keeps no recordings.
class PaintedGame : public GameDriver {
public:
    void step() override
    {
        GameDriver::step();
        if (++m_frames % framesPerPaint != 0)
            return;
        paint();
        sounds().clear();
        events().clear();
        log.clear();
    }

    /// Five times a second is often enough to paint everything that comes on the screen.
    int framesPerPaint = 12;

private:
    int m_frames = 0;
};

const QDate firstDay(2028, 1, 1);

void scrollToEnd(GameDriver& game, const char* end, int stride)
{
    const QQuickItem& list = game.item("cityList");
    QList<QPoint> path;
    for (int move = -8; move <= 8; ++move)
        path.append(game.centreOf(&list) + QPoint(0, stride * move));
    for (int drags = 0; !list.property(end).toBool(); ++drags) {
        if (drags == 100)
            throw std::runtime_error("The map does not scroll");
        game.drag(path);
    }
}

void memory(benchmark::State& state)
{
    PaintedGame game;
    Bot bot(game, firstDay);
    bot.restartsInLevels = false;
    for (auto _ : state) {
        bot.playUpTo(puzzlesPerCity);
        game.framesPerPaint = 1;
        bot.hands().tap("gameplay/map");
        scrollToEnd(game, "atYBeginning", 30);
        scrollToEnd(game, "atYEnd", -30);
        game.advance(1s);
    }
    state.counters["rss_mb"] = residentMegabytes();
}

/// From the board of level 54 to that of the last level. In one sitting, since a restart would free whatever
/// the scene had piled up.
void growth(benchmark::State& state)
{
    PaintedGame game;
    Bot bot(game, firstDay);
    bot.restartsInLevels = false;
    bot.playUpTo(puzzlesPerCity - 1);
    const double before = residentMegabytes();
    for (auto _ : state)
        bot.playUpTo(int(bot.levels().size()) - 1);
    state.counters["rss_growth_mb"] = residentMegabytes() - before;
}
} // namespace

BENCHMARK(memory)->Iterations(1);
BENCHMARK(growth)->Iterations(1);
