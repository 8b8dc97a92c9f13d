// The program's work over whole mek folders, each beside its floor, at growing folder sizes:
// the start-up that closes the numbering, the start-up on a folder already in order, one
// scan pass over the last game's mechs, and the selection of own mechs one after another.
//
// Every family takes the number of files in the folder as its argument; its floor,
// "<family>_Floor", runs on the same folder in the same run.
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>

#include <benchmark/benchmark.h>

#include "bench/bench_world.h"
#include "toolkit/controls.h"

namespace qvn::bench {
namespace {

constexpr int kMostOwn = 1500;      // 15 chassis of 100
constexpr int kMostClosing = 1485;  // 15 chassis of 99, numbered from 01
constexpr int kMostLastGame = 1500;
constexpr int kMostSelected = 100;  // one chassis
constexpr int kScanTick = 15000;    // ms: a pass at every tick with the interval at 1

enum class Kind { Closing, Settled, Scan, Select };

// Own mechs with notes first, then last-game mechs, then other files: n files in all.
FolderPlan plan_for(Kind kind, int n) {
    FolderPlan p;
    const auto take = [&n](int most, int each) {
        const int count = std::min(most, n / each);
        n -= count * each;
        return count;
    };
    switch (kind) {
        case Kind::Closing:
            p.first_own = 1;
            p.own = take(kMostClosing, 2);
            p.last_game = take(kMostLastGame, 1);
            break;
        case Kind::Settled:
            p.own = take(kMostOwn, 2);
            p.last_game = take(kMostLastGame, 1);
            break;
        case Kind::Scan:
            p.last_game = take(kMostLastGame, 1);
            p.own = take(kMostOwn, 2);
            break;
        case Kind::Select:
            p.one_chassis = true;
            p.own = take(kMostSelected, 2);
            p.last_game = take(kMostLastGame, 1);
            break;
    }
    p.other = n;
    return p;
}

// One folder per kind and size, made at its first use and kept for the whole run.
World& world(Kind kind, int n) {
    static std::map<std::tuple<Kind, int>, std::unique_ptr<World>> worlds;
    auto& w = worlds[{kind, n}];
    if (!w) {
        const World::Scan scan = kind == Kind::Scan ? World::Scan::AllChecksOff : World::Scan::Off;
        w = std::make_unique<World>(plan_for(kind, n), scan);
    }
    return *w;
}

// What one run of the benchmark handles (mechs renamed, mechs scanned, selections), for
// the items per second and the time per item in the ratios.
void items(benchmark::State& state, std::int64_t per_run) {
    state.SetItemsProcessed(state.iterations() * per_run);
    state.counters["items"] = static_cast<double>(per_run);
}

int files_in(benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

// The floor's reading: the folder listed once, each of names opened, read whole and closed.
void list_and_read(const World& w, const std::vector<std::string>& names) {
    benchmark::DoNotOptimize(list_folder(w.mekfolder()));
    for (const std::string& name : names)
        benchmark::DoNotOptimize(read_file(w.path(name)));
}

void renames(benchmark::State& state, const std::vector<World::Rename>& list) {
    for (const World::Rename& r : list) {
        if (!bare_rename(r.from, r.to)) {
            state.SkipWithError(("rename failed: " + r.from).c_str());
            return;
        }
    }
}

// Start-up on a folder whose every own mech stands one number too high: each mech and its
// notes file is renamed one number down. The folder is put back between runs, untimed.
void BM_StartClosingNumbers(benchmark::State& state) {
    World& w = world(Kind::Closing, files_in(state));
    const std::vector<World::Rename> closing = w.closing_renames();
    const std::vector<World::Rename> back = w.opening_renames();
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Running>(w);
        state.ResumeTiming();
        program->start();
        state.PauseTiming();
        program.reset();
        // The first mech at 00, and the last mech's old number free.
        const bool closed = closing.empty() || (read_file(closing.front().to) &&
                                                !read_file(w.path(w.files().own.back())));
        renames(state, back);
        state.ResumeTiming();
        if (!closed) {
            state.SkipWithError("the start left a mech under its old number");
            break;
        }
    }
    items(state, static_cast<std::int64_t>(w.files().own.size()));
}

// A start's floor over closing: the folder listed, each own mech file read, and the
// renames of closing, bare; each pass is undone untimed.
void start_floor(benchmark::State& state, World& w, const std::vector<World::Rename>& closing) {
    const std::vector<World::Rename> back = w.opening_renames();
    for (auto _ : state) {
        list_and_read(w, w.files().own);
        renames(state, closing);
        state.PauseTiming();
        renames(state, back);
        state.ResumeTiming();
    }
    items(state, static_cast<std::int64_t>(w.files().own.size()));
}

// The floor: the folder listed, each own mech file read, and the same renames, bare.
void BM_StartClosingNumbers_Floor(benchmark::State& state) {
    World& w = world(Kind::Closing, files_in(state));
    start_floor(state, w, w.closing_renames());
}

// The renames of closing, each mech with its notes moved as the program moves a pair:
// the notes to a pending name that says whose they are and where their mech goes, the
// mech, then the notes beside it.
std::vector<World::Rename> pair_renames(const World& w) {
    const std::vector<World::Rename> closing = w.closing_renames();
    std::vector<World::Rename> renames;
    // closing_renames gives each mech's rename, then its notes'.
    for (std::size_t i = 0; i + 1 < closing.size(); i += 2) {
        const World::Rename& mech = closing[i];
        const World::Rename& notes = closing[i + 1];
        const std::string to_name = mech.to.substr(mech.to.find_last_of('/') + 1);
        const std::string pending = mech.from + "~" + to_name + ".notes";
        renames.push_back({notes.from, pending});
        renames.push_back(mech);
        renames.push_back({pending, notes.to});
    }
    return renames;
}

// The floor with the renames of the pairs: the folder listed, each own mech file read,
// and three bare renames for each mech with notes.
void BM_StartClosingNumbers_FloorPairs(benchmark::State& state) {
    World& w = world(Kind::Closing, files_in(state));
    start_floor(state, w, pair_renames(w));
}

// Start-up on a folder already in order: it must touch nothing.
void BM_StartSettled(benchmark::State& state) {
    World& w = world(Kind::Settled, files_in(state));
    backdate(w.mekfolder());
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Running>(w);
        state.ResumeTiming();
        program->start();
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
    if (!backdated(w.mekfolder())) state.SkipWithError("a settled start changed the folder");
    items(state, static_cast<std::int64_t>(w.files().own.size()));
}

void BM_StartSettled_Floor(benchmark::State& state) {
    World& w = world(Kind::Settled, files_in(state));
    for (auto _ : state) {
        list_and_read(w, w.files().own);
    }
    items(state, static_cast<std::int64_t>(w.files().own.size()));
}

// One timed scan pass over every last-game mech: every chassis pressed, every mech listed
// by name and checked. No mech breaks a rule and no limit is switched on, so the scan runs
// on through every pass.
void BM_ScanPass(benchmark::State& state) {
    World& w = world(Kind::Scan, files_in(state));
    Running program(w);
    program.start();
    if (!program.click("formmain", "common")) {
        state.SkipWithError("Activate did not take the click");
        return;
    }
    program.advance(1);  // the pass at once
    for (auto _ : state)
        program.advance(kScanTick);
    if (!program.form_visible("Scanner")) state.SkipWithError("the scan stopped");
    items(state, static_cast<std::int64_t>(w.files().last_game.size()));
}

// The floor: the folder listed once, each last-game mech read once.
void BM_ScanPass_Floor(benchmark::State& state) {
    World& w = world(Kind::Scan, files_in(state));
    for (auto _ : state) {
        list_and_read(w, w.files().last_game);
    }
    items(state, static_cast<std::int64_t>(w.files().last_game.size()));
}

// The user selects every own Nova in turn, each loaded with its notes.
void BM_SelectOwn(benchmark::State& state) {
    World& w = world(Kind::Select, files_in(state));
    Running program(w);
    program.start();
    program.click("formmain", "commnov");
    auto& list = dynamic_cast<toolkit::ListBox&>(program.control("formmain", "List1"));
    const int count = list.list_count();
    if (count != static_cast<int>(w.files().own.size())) {
        state.SkipWithError("the Nova list does not hold every own Nova");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            list.user_select(i);
    }
    if (program.control("formmain", "tonlabel").caption().empty()) {
        state.SkipWithError("the last selection loaded no mech");
    }
    items(state, count);
}

// The floor: each mech file and its notes file opened, read and closed.
void BM_SelectOwn_Floor(benchmark::State& state) {
    World& w = world(Kind::Select, files_in(state));
    const FolderFiles& f = w.files();
    for (auto _ : state) {
        for (std::size_t i = 0; i < f.own.size(); ++i) {
            benchmark::DoNotOptimize(read_notes(w.path(f.notes[i])));
            benchmark::DoNotOptimize(read_file(w.path(f.own[i])));
        }
    }
    items(state, static_cast<std::int64_t>(f.own.size()));
}

// A press of the Nova button listing every own Nova by the name in its file.
void BM_ListByMechName(benchmark::State& state) {
    World& w = world(Kind::Select, files_in(state));
    Running program(w);
    program.start();
    auto& list = dynamic_cast<toolkit::ListBox&>(program.control("formmain", "List1"));
    for (auto _ : state)
        program.click("formmain", "commnov");
    if (list.list_count() != static_cast<int>(w.files().own.size())) {
        state.SkipWithError("the Nova list does not hold every own Nova");
    }
    items(state, list.list_count());
}

// The floor: the folder listed once, each listed file opened, read and closed.
void BM_ListByMechName_Floor(benchmark::State& state) {
    World& w = world(Kind::Select, files_in(state));
    for (auto _ : state) {
        list_and_read(w, w.files().own);
    }
    items(state, static_cast<std::int64_t>(w.files().own.size()));
}

// The folder sizes of the growth, and the sizes the figures are quoted at.
void growth(benchmark::internal::Benchmark* b, std::initializer_list<int> quoted) {
    for (int n : {10, 100, 1000, 5000})
        b->Arg(n);
    for (int n : quoted)
        b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

void closing(benchmark::internal::Benchmark* b) {
    growth(b, {2 * kMostClosing});
}
void settled(benchmark::internal::Benchmark* b) {
    growth(b, {2 * kMostOwn});
}
void scan(benchmark::internal::Benchmark* b) {
    growth(b, {300, kMostLastGame});
}
void select(benchmark::internal::Benchmark* b) {
    growth(b, {2 * kMostSelected});
}

BENCHMARK(BM_StartClosingNumbers)->Apply(closing);
BENCHMARK(BM_StartClosingNumbers_Floor)->Apply(closing);
BENCHMARK(BM_StartClosingNumbers_FloorPairs)->Apply(closing);
BENCHMARK(BM_StartSettled)->Apply(settled);
BENCHMARK(BM_StartSettled_Floor)->Apply(settled);
BENCHMARK(BM_ScanPass)->Apply(scan);
BENCHMARK(BM_ScanPass_Floor)->Apply(scan);
BENCHMARK(BM_SelectOwn)->Apply(select);
BENCHMARK(BM_SelectOwn_Floor)->Apply(select);
BENCHMARK(BM_ListByMechName)->Apply(select);
BENCHMARK(BM_ListByMechName_Floor)->Apply(select);

}  // namespace
}  // namespace qvn::bench
