#include "platform/desktop/heap.h"

#include <QGuiApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <iostream>

namespace {
/// One "name value" line a figure: a benchmark's counters, or without any its time under its own name.
class FigureReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                std::cerr << run.run_name.function_name << ": " << run.error_message << '\n';
                hasFailed = true;
            } else if (run.counters.empty()) {
                std::cout << run.run_name.function_name << ' ' << run.GetAdjustedRealTime() << std::endl;
            } else {
                for (const auto& [name, counter] : run.counters)
                    std::cout << name << ' ' << counter.value << std::endl;
            }
        }
    }

    bool hasFailed = false;
};

/// Runs each benchmark in a process of its own, so that none finds the memory or the caches of another.
int runOneByOne(const QString& program)
{
    QProcess lister;
    lister.start(program, {"--benchmark_list_tests"});
    lister.waitForFinished();
    int status = lister.exitCode();
    for (const QString& name : QString(lister.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        status |= QProcess::execute(program, {"--benchmark_filter=^" + name});
    return status == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
} // namespace

int main(int argc, char** argv)
{
    keepTheHeapCompact();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("LC_ALL", "C.UTF-8");
    const bool runsAll = argc == 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    const QGuiApplication application(argc, argv);
    if (runsAll)
        return runOneByOne(QCoreApplication::applicationFilePath());
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
