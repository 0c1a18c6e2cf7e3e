/*
 * Measures how long it takes to find and read a folder of levels, and how that grows when the
 * folder holds ten times as many. The shipped levels are read once, untimed, and written to a
 * temporary folder singly and tenfold, so both timings come from the same place on disk.
 */
#include "core/progress/level_files.h"
#include "figures.h"
#include "platform/desktop/asset_folders.h"
#include "support/fixture_levels.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
QList<Puzzle> load(const QString& root, const QString& folder)
{
    return LevelFiles::read(AssetFolders({root}).records(folder), LevelFiles::Demand::Playable);
}

void catalogue(benchmark::State& state)
{
    const QList<Puzzle> shipped = load(AssetFolders::shippedRoot(), LevelFiles::regularFolder);
    QList<Puzzle> tenfold;
    for (int copy = 0; copy < 10; ++copy)
        tenfold += shipped;
    const QTemporaryDir root;
    FixtureLevels::write(shipped, root.filePath("once"));
    FixtureLevels::write(tenfold, root.filePath("tenfold"));

    std::vector<Seconds> once;
    std::vector<Seconds> tenTimes;
    for (auto _ : state) {
        once.push_back(timeOf([&] { load(root.path(), "once"); }));
        tenTimes.push_back(timeOf([&] { load(root.path(), "tenfold"); }));
    }
    state.counters["catalogue_s"] = percentile(once, 0.5).count();
    // Medians of 0.2 s and 2 s give 10, which is linear growth.
    state.counters["catalogue_x10_ratio"] = percentile(tenTimes, 0.5) / percentile(once, 0.5);
}
} // namespace

BENCHMARK(catalogue)->Iterations(9);
