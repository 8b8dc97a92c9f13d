// qvn_bench: every benchmark beside its floor in one run. After the usual report comes each
// benchmark's CPU time over its floor's ("BM_X/N" over "BM_X_Floor/N", the same folder of N
// files, and over any other floor of it, such as "BM_X_FloorPairs/N") and its time per item
// handled, so that growth with the folder shows. A benchmark that stops with an error (the
// program did not do its work) fails the run.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

constexpr const char* kFloorSuffix = "_Floor";

class RatioReporter final : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that a log or a pipe reads plain.
    RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& run : reports) {
            if (run.error_occurred) failed_ = true;
            if (run.error_occurred || run.iterations == 0) continue;
            // With repetitions, the median speaks for the benchmark; alone, its one run.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median) continue;
            const std::string key = run.run_name.function_name + "/" + run.run_name.args;
            if (times_.emplace(key, Time{}).second) order_.push_back(key);
            Time& t = times_[key];
            // CPU time, the program's own and the kernel's on its behalf: the files all sit in
            // the page cache, so nothing waits on a disk, and a machine busy with other work
            // moves it less than the time on the wall.
            t.seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const auto items = run.counters.find("items");
            t.items = items != run.counters.end() ? items->second.value : 0;
        }
        ConsoleReporter::ReportRuns(reports);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        out << "\nbenchmark/files in the folder              over floor   per item (floor)\n";
        // By family, then by folder size, whatever order the runs came in.
        std::vector<std::string> keys = order_;
        std::stable_sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) {
            const auto sa = a.find('/');
            const auto sb = b.find('/');
            const auto fa = a.substr(0, sa);
            const auto fb = b.substr(0, sb);
            if (fa != fb) return fa < fb;
            return std::atof(a.c_str() + sa + 1) < std::atof(b.c_str() + sb + 1);
        });
        for (const std::string& key : keys) {
            const auto slash = key.find('/');
            const std::string family = key.substr(0, slash);
            if (family.find(kFloorSuffix) != std::string::npos) continue;
            // The floor, then any other floor of the family ("BM_X_FloorPairs/N"), each on
            // a line of its own.
            for (const std::string& floor_key : keys) {
                const auto floor_slash = floor_key.find('/');
                const std::string floor_family = floor_key.substr(0, floor_slash);
                const std::string prefix = family + kFloorSuffix;
                if (!floor_family.starts_with(prefix) ||
                    floor_key.substr(floor_slash) != key.substr(slash)) {
                    continue;
                }
                const Time& floor = times_[floor_key];
                if (floor.seconds <= 0) continue;
                const std::string other = floor_family.substr(prefix.size());
                const std::string label = other.empty() ? key : key + " (Floor" + other + ")";
                const Time& t = times_[key];
                char line[200];
                std::snprintf(line, sizeof line, "%-42s %8.2fx   %8.2f us (%.2f us)\n",
                              label.c_str(), t.seconds / floor.seconds,
                              t.items > 0 ? t.seconds / t.items * 1e6 : 0.0,
                              t.items > 0 ? floor.seconds / t.items * 1e6 : 0.0);
                out << line;
            }
        }
    }

    // Whether a benchmark stopped with an error: the program did not do what it should.
    bool failed() const { return failed_; }

private:
    struct Time {
        double seconds = 0;
        double items = 0;
    };
    std::map<std::string, Time> times_;
    std::vector<std::string> order_;
    bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    try {
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        if (reporter.failed()) {
            std::fprintf(stderr, "qvn_bench: a benchmark stopped with an error\n");
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qvn_bench: %s\n", e.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
