#pragma once
// A console reporter that also prints, after the run, the real time of one
// benchmark over another's (a program beside its bare reference, measured in
// the same run on the same machine). Pairs are (numerator, denominator) run
// names, as the console prints them; with --benchmark_repetitions the ratio
// is of the medians.
//
//   int main(int argc, char** argv) {
//       return kh::bench::runWithRatios(argc, argv, {{"BM_Engine/1000", "BM_Bare/1000"}});
//   }

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace kh::bench {

using RatioPairs = std::vector<std::pair<std::string, std::string>>;

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // manualTime: the runs time themselves (child processes); their CPU time means nothing.
    // Colours only on a terminal, as the library's own reporter does.
    explicit RatioReporter(RatioPairs pairs, bool manualTime = false)
        : benchmark::ConsoleReporter(isatty(fileno(stdout)) != 0 ? OO_Defaults : OO_Tabular),
          pairs_(std::move(pairs)),
          manualTime_(manualTime) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        // With --benchmark_repetitions the median stands for the run.
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const double seconds = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            const double cpu = r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            const std::string name = r.run_name.str();
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                times_[name] = seconds;
                cpu_[name] = cpu;
                medians_[name] = true;
            } else if (r.run_type == Run::RT_Iteration && !medians_[name]) {
                times_[name] = seconds;
                cpu_[name] = cpu;
                for (const auto& [counter, value] : r.counters) counters_[name][counter] = value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [num, den] : pairs_) {
            auto a = times_.find(num), b = times_.find(den);
            if (a == times_.end() || b == times_.end() || b->second <= 0) continue;
            std::printf("ratio %s / %s = %.2f", num.c_str(), den.c_str(), a->second / b->second);
            // The benchmark thread's CPU time: the program's own work, without
            // waiting for a driver's worker threads.
            if (cpu_[den] > 0 && !manualTime_) std::printf(" (CPU time %.2f)", cpu_[num] / cpu_[den]);
            std::printf("\n");
        }
        std::fflush(stdout);
    }

    // The counters a run reported (after the run).
    const std::map<std::string, double>& counters(const std::string& run) { return counters_[run]; }

private:
    RatioPairs pairs_;
    bool manualTime_ = false;
    std::map<std::string, double> times_;
    std::map<std::string, double> cpu_;
    std::map<std::string, bool> medians_;
    std::map<std::string, std::map<std::string, double>> counters_;
};

inline int runWithRatios(int argc, char** argv, RatioPairs pairs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace kh::bench
