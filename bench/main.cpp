#include <QGuiApplication>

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
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("LC_ALL", "C.UTF-8");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    const QGuiApplication application(argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
