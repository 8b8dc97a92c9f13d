// How fast the main window lists a chassis of 100 own mechs and selects each of them,
// beside the floor: opening, reading and closing the same 100 files in a plain loop.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/settings.h"
#include "files/posix_file_system.h"
#include "program/program.h"
#include "tools/mkmek/mkmek.h"
#include "tools/scenario/program.h"

namespace {

namespace fs = std::filesystem;
using qvn::program::Program;

// Mech numbers run from 00 to 99, which is as many as the two digits in nva00usr.mek to
// nva99usr.mek can hold.
constexpr int kMechs = 100;
constexpr int kNova = 8;  // chassisnum of "nva"
constexpr qvn::toolkit::Millis kPastSplash = 6000;
constexpr qvn::toolkit::Millis kPastLoadTimers = 50;

// One Nova variant: crits in every location, two lasers and a missile rack with its ammo,
// the rack changing from file to file so that the decoder doesn't see one file 100 times.
std::string nova_description(int i) {
    // The rack goes by i % 3 and the heat sinks by 10 + i % 4, so for i = 7 the mech gets Ssrm-6
    // and 13 heat sinks. The two cycles together repeat after 12 mechs; only the number in the
    // file name and the mech name differs in all 100.
    static const char* const racks[] = {"Lrm-10", "Ssrm-6", "Srm-6"};
    const std::string rack = racks[i % 3];
    const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
    std::string d;
    // The constructor joins these texts end to end, so each starts with its file line and ends
    // with a newline.
    d += "file nva" + number + "usr.mek\n";
    d += "tons 50\nengine 8\njumpjets 4\nheatsinks " + std::to_string(10 + i % 4) + "\n";
    d += "armor head 9\narmor rtorso 16/8\narmor ctorso 22/10\narmor ltorso 16/8\n";
    d += "armor rarm 16\narmor larm 16\narmor rleg 24\narmor lleg 24\n";
    d += "crits head \"Life Support\" \"Sensors\" \"Cockpit\" \"Sensors\" \"Life Support\"\n";
    // The rack's name is built from the same string here, in the weapon line and in the ammo line,
    // so the three agree on "Ssrm-6 #1" and "Ssrm-6 Ammo #1".
    d += "crits rtorso \"" + rack + " #1\" \"" + rack + " #2\" \"" + rack + " Ammo #1\"\n";
    d += "crits ctorso \"Engine\" \"Engine\" \"Engine\" \"Gyro\" \"Gyro\" \"Gyro\" \"Gyro\" "
         "\"Engine\" \"Engine\" \"Engine\"\n";
    d += "crits ltorso \"Heat Sink #1\" \"Heat Sink #2\" \"Heat Sink #3\"\n";
    d += "crits rarm \"Shoulder #1\" \"Upper Arm Actuator #1\" \"Lower Arm Actuator #1\" "
         "\"Hand Actuator #1\" \"ER Laser-Med #1\"\n";
    d += "crits larm \"Shoulder #1\" \"Upper Arm Actuator #1\" \"Lower Arm Actuator #1\" "
         "\"Hand Actuator #1\" \"ER Laser-Med #2\"\n";
    d += "crits rleg \"Hip #1\" \"Upper Leg Actuator #1\" \"Lower Leg Acuater #1\" "
         "\"Foot Actuator #1\"\n";
    d += "crits lleg \"Hip #1\" \"Upper Leg Actuator #1\" \"Lower Leg Acuater #1\" "
         "\"Foot Actuator #1\"\n";
    d += "weapon \"ER Laser-Med #1\" \"ER Laser-Med #2\" \"" + rack + " #1\"\n";
    d += "ammo \"" + rack + " Ammo #1\"\n";
    d += "name \"Nova Variant " + number + "\"\n";
    return d;
}

// The program folder with its settings file and the mek folder with the 100 mechs, in a
// fresh temporary folder that goes when the run ends; the headless program on them, its
// main window standing after the splash and the load timers.
class World {
public:
    // The order matters: the mechs and the settings file that points at them must be on disk
    // before Main runs, since the program meets them only there. Each step that fails throws, so
    // no benchmark runs on a half-made folder.
    World() {
        // mkdtemp writes the chosen name over the six X's in place, so the template must be a
        // writable string and root_ is taken from it only after the call.
        std::string tmpl = (fs::temp_directory_path() / "qvn-bench-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("no temporary folder");
        root_ = tmpl;
        mekfolder_ = (root_ / "mek").string();
        const std::string program_folder = (root_ / "program").string();
        fs::create_directories(program_folder);

        std::string description;
        for (int i = 0; i < kMechs; ++i)
            description += nova_description(i);
        const qvn::mkmek::ParseResult parsed = qvn::mkmek::parse_description(description);
        if (!parsed.ok()) throw std::runtime_error(parsed.error);
        std::string error;
        if (!qvn::mkmek::write_files(parsed.files, mekfolder_, qvn::mkmek::Existing::Keep, error)) {
            throw std::runtime_error(error);
        }
        for (const qvn::mkmek::MekFile& f : parsed.files)
            paths_.push_back((fs::path(mekfolder_) / f.name).string());

        qvn::app::Settings settings;
        settings.mekfolder = mekfolder_;
        if (!qvn::app::savesettings(files_, program_folder, settings)) {
            throw std::runtime_error("settings file not written");
        }

        // Main runs through run_handler on the host's desktop, as the later clicks and selections
        // do.
        program_ = std::make_unique<Program>(host_.desktop, files_, program_folder);
        host_.desktop.run_handler([this] { program_->Main(); });
        // The program's timers follow the host's clock, which these calls move by 6000 ms and then
        // 50 ms.
        qvn::toolkit::advance(host_.desktop, host_.clock, kPastSplash);
        qvn::toolkit::advance(host_.desktop, host_.clock, kPastLoadTimers);
        // loaded() is asked first, so the button is looked at only once its form is there. A
        // disabled button would leave the benchmarks pressing for nothing.
        if (!program_->main.formmain.form.loaded() || !nova().enabled()) {
            throw std::runtime_error("the main window did not come up with the Nova button");
        }
    }
    // The program goes first, while its folders still exist. remove_all gets an error code, so a
    // file that can't be removed doesn't throw out of the destructor.
    ~World() {
        program_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Program& program() { return *program_; }
    qvn::toolkit::Desktop& desktop() { return host_.desktop; }
    qvn::toolkit::CommandButton& nova() { return *program_->main.formmain.chassisbuttons[kNova]; }
    const std::vector<std::string>& paths() const { return paths_; }

    void press_nova() {
        desktop().run_handler([this] { nova().click(); });
    }

private:
    fs::path root_;
    std::string mekfolder_;
    std::vector<std::string> paths_;
    // The file system and the host are declared before program_, which is built on them: members
    // are destroyed in reverse order, so both outlive it.
    qvn::files::PosixFileSystem files_;
    qvn::scenario::Host host_;
    std::unique_ptr<Program> program_;
};

// Benchmark functions receive only their State, so they reach the one World through this pointer.
// It is set by main just around the run, and all benchmarks share the window and the files as the
// one before left them.
World* world = nullptr;

void BM_ListChassisByMechName(benchmark::State& state) {
    World& w = *world;
    for (auto _ : state) {
        w.press_nova();
    }
    // The count is checked after the loop, outside the timing. It also shows that a press refills
    // the list: if presses added to it, two of them would give 200 entries.
    if (w.program().main.formmain.List1.list_count() != kMechs) {
        state.SkipWithError("the Nova list does not hold 100 entries");
    }
    state.SetItemsProcessed(state.iterations() * kMechs);
}
BENCHMARK(BM_ListChassisByMechName);

// The Nova press comes before the loop and is not timed. It is made here so that the benchmark
// also works when a filter leaves the listing benchmark out.
void BM_SelectEachEntry(benchmark::State& state) {
    World& w = *world;
    w.press_nova();
    qvn::toolkit::ListBox& list = w.program().main.formmain.List1;
    if (list.list_count() != kMechs) {
        state.SkipWithError("the Nova list does not hold 100 entries");
        return;
    }
    for (auto _ : state) {
        // The index goes from 0 to 99 and then back to 0 in the next pass, so within the loop no
        // step selects the entry that already stands selected.
        for (int i = 0; i < kMechs; ++i)
            w.desktop().run_handler([&list, i] { list.set_list_index(i); });
    }
    if (w.program().main.formmain.sheet.tonlabel.caption().empty()) {
        state.SkipWithError("the last selection loaded no mech");
    }
    state.SetItemsProcessed(state.iterations() * kMechs);
}
BENCHMARK(BM_SelectEachEntry);

// The floor: what any reader of these files must pay.
void BM_FloorOpenReadClose(benchmark::State& state) {
    const std::vector<std::string>& paths = world->paths();
    std::array<unsigned char, 1001> buffer{};
    for (auto _ : state) {
        for (const std::string& path : paths) {
            const int fd = ::open(path.c_str(), O_RDONLY);
            if (fd < 0) {
                // SkipWithError doesn't leave the loop by itself, so the return is needed.
                state.SkipWithError("a mech file did not open");
                return;
            }
            std::size_t got = 0;
            // read may give fewer bytes than asked for, so it is repeated until the buffer is full
            // or it returns 0 at the end of the file. A file shorter than 1001 bytes therefore
            // costs at least one more read than its data needs.
            while (got < buffer.size()) {
                const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
                if (n <= 0) break;
                got += static_cast<std::size_t>(n);
            }
            ::close(fd);
            benchmark::DoNotOptimize(buffer);
        }
    }
    state.SetItemsProcessed(state.iterations() * kMechs);
}
BENCHMARK(BM_FloorOpenReadClose);

// A selection of an own mech reads its notes file too, which it creates when missing: the
// floor of that is both files opened, read and closed.
void BM_FloorWithNotes(benchmark::State& state) {
    const std::vector<std::string>& paths = world->paths();
    // The notes name swaps the four characters ".mek" for ".fil": nva07usr.mek goes with
    // nva07usr.fil. The names are made before the loop to keep that work out of the timing.
    std::vector<std::string> notes;
    for (const std::string& path : paths)
        notes.push_back(path.substr(0, path.size() - 4) + ".fil");
    std::array<unsigned char, 1001> buffer{};
    // Takes over the descriptor and closes it after reading.
    const auto read_whole = [&buffer](int fd) {
        std::size_t got = 0;
        while (got < buffer.size()) {
            const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        ::close(fd);
        benchmark::DoNotOptimize(buffer);
    };
    for (auto _ : state) {
        for (std::size_t i = 0; i < paths.size(); ++i) {
            // O_CREAT makes a missing notes file on the first pass; later passes open the one
            // already there. An empty one costs a single read that returns 0.
            const int notes_fd = ::open(notes[i].c_str(), O_RDWR | O_CREAT, 0666);
            const int fd = ::open(paths[i].c_str(), O_RDONLY);
            if (fd < 0 || notes_fd < 0) {
                state.SkipWithError("a file did not open");
                return;
            }
            read_whole(notes_fd);
            read_whole(fd);
        }
    }
    state.SetItemsProcessed(state.iterations() * kMechs);
}
BENCHMARK(BM_FloorWithNotes);

// The console report, then each benchmark's time over the floor's, from the same run.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that a log or a pipe reads plain.
    RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& run : reports) {
            if (run.error_occurred || run.iterations == 0) continue;
            // With repetitions, the median speaks for the benchmark; alone, its one run.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median) {
                // A later run of the same name overwrites the earlier one. The library reports the
                // aggregates after the repetitions, so the median is what remains. The time is per
                // iteration in the run's unit, and as no benchmark here sets a unit of its own,
                // the times can be divided by each other.
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(reports);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        // A filter can leave the floor out, and then no ratio is printed, not even the one over
        // the floor with notes.
        const auto floor = times_.find("BM_FloorOpenReadClose");
        if (floor == times_.end() || floor->second <= 0) return;
        for (const char* name : {"BM_ListChassisByMechName", "BM_SelectEachEntry"}) {
            const auto it = times_.find(name);
            if (it == times_.end()) continue;
            char line[96];
            // Both times cover 100 mechs per iteration, so the ratio holds per mech too: 300 over
            // a floor of 120 prints as 2.50x.
            std::snprintf(line, sizeof line, "%-26s %5.2fx the floor\n", name,
                          it->second / floor->second);
            GetOutputStream() << line;
        }
        // A selection reads the notes as well, so it gets a second line over the floor that opens
        // both files.
        const auto select = times_.find("BM_SelectEachEntry");
        const auto with_notes = times_.find("BM_FloorWithNotes");
        if (select != times_.end() && with_notes != times_.end() && with_notes->second > 0) {
            char line[96];
            std::snprintf(line, sizeof line, "%-26s %5.2fx the floor with notes\n",
                          "BM_SelectEachEntry", select->second / with_notes->second);
            GetOutputStream() << line;
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize takes the library's own flags out of argv; whatever is left is unknown and ends
    // the program before a folder is made.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    try {
        // The World is built once, before any timing, and its folder is removed when the try block
        // ends.
        World w;
        world = &w;
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        world = nullptr;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qvn_bench: %s\n", e.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
