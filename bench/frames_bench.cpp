/*
 * Measures how much of a frame's time the game needs while a level is played, while screens open
 * and while the level map scrolls. Taps and swipes go through frames that are timed and added to
 * one list; share() turns that list into a figure and empties it. The list is therefore cleared
 * after the preparations, so that only the frames in question are ranked. A run that does not
 * reach the expected screen or city reports an error.
 */
#include "core/progress/game_data_controller.h"
#include "figures.h"
#include "gameplay/level/level_manager.h"
#include "support/game_driver.h"

#include <benchmark/benchmark.h>

namespace {
/// Paints every frame, and times it together with the pointer events that came before it.
class TimedGame : public GameDriver {
public:
    /// On a real disk, since a frame may have to wait for a save.
    TimedGame() : GameDriver(QCoreApplication::applicationDirPath()) { usesShippedContent = true; }

    void frame(const std::function<void()>& input = [] {})
    {
        // Stays outside the timing, so that what it costs is not charged to the frame.
        finishBackgroundWork();
        frames.push_back(timeOf([&] {
            input();
            frameLoop().step(frameTime);
            paint();
        }));
    }

    void watch(Seconds time)
    {
        // Compares with the unrounded quotient, so a remainder shorter than a frame still gets a
        // whole one.
        for (int count = 0; count < time / frameTime; ++count)
            frame();
    }

    void timedTap(const QString& path)
    {
        const QPoint point = centreOf(&item(path));
        frame([&] { press(point); });
        frame([&] { release(point); });
    }

    /// At a tenth of a second from letter to letter.
    void timedSwipe(const QString& word)
    {
        constexpr int moves = 6;
        const QList<QPoint> path = pathOf(word);
        frame([&] { press(path.first()); });
        for (qsizetype letter = 1; letter < path.size(); ++letter) {
            // The sixth move lands on the letter itself: for letters 60 pixels apart the pointer
            // stops at 10, 20 and so on up to 60.
            for (int move = 1; move <= moves; ++move)
                frame([&] { moveTo(path[letter - 1] + (path[letter] - path[letter - 1]) * move / moves); });
        }
        frame([&] { release(path.last()); });
    }

    /// Of the frames since the last call, as a share of the time that a frame has.
    double share(double rank) { return percentile(std::exchange(frames, {}), rank) / frameTime; }

    void startOnLargestBoard()
    {
        start();
        const QList<Puzzle>& levels = progress().puzzleList;
        const auto size = [](const Puzzle& level) {
            // Compares the number of cells first; the score decides only between boards of equal
            // area.
            return std::pair(level.rowCount * level.columnCount, level.score());
        };
        const int largest = int(std::ranges::max_element(levels, {}, size) - levels.begin());
        quit();
        startAt({.level = largest});
        watch(1s);
        frames.clear();
    }

    std::vector<Seconds> frames;
};

void playing(benchmark::State& state)
{
    TimedGame game;
    game.startOnLargestBoard();
    game.timedTap("welcome/play");
    game.watch(1s);
    game.frames.clear();
    for (auto _ : state) {
        // Walks a copy, so that the loop holds even if a swipe changes the list or the level.
        for (const PuzzleWord& word : QList(levelManager().level->PuzzleWords)) {
            game.timedSwipe(word.word);
            game.watch(1.4s);
        }
    }
    if (game.screen() != Screens::LevelFinishPanel)
        state.SkipWithError("the level was not solved");
    state.counters["frame_p99_share"] = game.share(0.99);
}

void opening(benchmark::State& state)
{
    const std::tuple<std::string, QString, Screens> openings[] = {
        {"level", "welcome/play", Screens::Gameplayscreen},
        {"map", "welcome/map", Screens::MainLevelScreen},
        {"shop", "shop", Screens::ShopPanel},
        {"passport", "welcome/passport", Screens::PassportPanel},
    };
    TimedGame game;
    game.startOnLargestBoard();
    double worst = 0;
    for (auto _ : state) {
        for (const auto& [name, button, screen] : openings) {
            game.timedTap(button);
            game.watch(1.5s);
            if (game.screen() != screen)
                state.SkipWithError("a screen did not open");
            worst = std::max<double>(worst, state.counters["open_" + name + "_share"] = game.share(1));
            while (game.screen() != Screens::WelcomeScreen) {
                game.pressBack();
                game.watch(1.5s);
            }
            // Drops the way back, which would otherwise count towards the next opening.
            game.frames.clear();
        }
    }
    state.counters["worst_frame_share"] = worst;
}

/// Drags the level map from the first city to the last, stroke by stroke, while it reads the pictures that
/// come into view.
void scrolling(benchmark::State& state)
{
    constexpr int framesPerStroke = 8;
    constexpr int strokeLength = 480;
    TimedGame game;
    game.startAt({.level = 1});
    game.timedTap("welcome/map");
    game.watch(1.5s);
    game.frames.clear();
    // Half a stroke below the middle, so that a stroke runs from 240 pixels under it to 240 above.
    const QPoint from = game.centreOf(&game.item("cityList")) + QPoint(0, strokeLength / 2);
    const QString lastSection = progress().puzzleList.last().puzzleLevel;
    for (auto _ : state) {
        // Sixty strokes are the limit, so a map that does not move ends in an error and not in an
        // endless loop.
        for (int stroke = 0; stroke < 60 && !game.find("levelMap/" + lastSection); ++stroke) {
            game.frame([&] { game.press(from); });
            for (int move = 1; move <= framesPerStroke; ++move)
                game.frame([&] { game.moveTo(from - QPoint(0, strokeLength * move / framesPerStroke)); });
            game.frame([&] { game.release(from - QPoint(0, strokeLength)); });
            game.watch(0.4s);
        }
    }
    if (!game.find("levelMap/" + lastSection))
        state.SkipWithError("the last city did not come into view");
    // Copied because the first call to share() takes the frames away, and the second figure ranks
    // the same ones.
    const std::vector<Seconds> frames = game.frames;
    state.counters["scroll_frame_p99_share"] = game.share(0.99);
    game.frames = frames;
    state.counters["scroll_worst_frame_share"] = game.share(1);
}
} // namespace

BENCHMARK(playing)->Iterations(1);
BENCHMARK(opening)->Iterations(1);
BENCHMARK(scrolling)->Iterations(1);
