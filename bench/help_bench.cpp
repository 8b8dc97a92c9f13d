// How the help file's keyword index grows with the number of keywords: making the index of
// a file of one topic with N keywords, beside the floor of reading the file alone, and a
// search of it for a word that begins none of them while nearly matching every one, beside
// the floor of looking once at every keyword.
#include <string>

#include <benchmark/benchmark.h>

#include "help/help_file.h"

namespace {

// One topic whose N keywords share long runs of letters, the worst case for a search that
// compares typed text from every word start.
std::string help_text(int keywords) {
    std::string text = "QVNHELP 1\n= Many keywords\n";
    for (int i = 0; i < keywords; ++i)
        text += "* aaaa aaaa aaaa aaab " + std::to_string(i) + "\n";
    return text;
}

void BM_HelpIndex(benchmark::State& state) {
    const std::string text = help_text(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto help = qvn::help::parse_helpfile(text);
        benchmark::DoNotOptimize(qvn::help::helpindex(*help));
    }
    state.counters["items"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_HelpIndex)->RangeMultiplier(4)->Range(1 << 10, 1 << 15);

void BM_HelpIndex_Floor(benchmark::State& state) {
    const std::string text = help_text(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(qvn::help::parse_helpfile(text));
    state.counters["items"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_HelpIndex_Floor)->RangeMultiplier(4)->Range(1 << 10, 1 << 15);

void BM_HelpSearch(benchmark::State& state) {
    const auto help = qvn::help::parse_helpfile(help_text(static_cast<int>(state.range(0))));
    const auto index = qvn::help::helpindex(*help);
    for (auto _ : state) {
        const qvn::help::KeywordSearch search("aaaa aaac");
        int found = 0;
        for (const auto& e : index)
            found += search.matches(e.keyword) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["items"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_HelpSearch)->RangeMultiplier(4)->Range(1 << 10, 1 << 15);

void BM_HelpSearch_Floor(benchmark::State& state) {
    const auto help = qvn::help::parse_helpfile(help_text(static_cast<int>(state.range(0))));
    const auto index = qvn::help::helpindex(*help);
    for (auto _ : state) {
        std::size_t letters = 0;
        for (const auto& e : index)
            letters += e.keyword.find('c') == std::string::npos ? e.keyword.size() : 0;
        benchmark::DoNotOptimize(letters);
    }
    state.counters["items"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_HelpSearch_Floor)->RangeMultiplier(4)->Range(1 << 10, 1 << 15);

}  // namespace
