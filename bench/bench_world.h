// What the benchmarks stand on: mek folders of a given size made with the mech-file maker,
// the headless program started on them as a user starts it, and the plain system calls
// that make each benchmark's floor.
//
// The program is reached only as a user reaches it (its windows and controls by name, the
// clock), so that the benchmarks measure what a user waits for and keep working however
// the program's insides are arranged.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tools/scenario/program.h"

namespace qvn::bench {

// What a mek folder of a given number of files holds, in order of filling: the player's
// own mechs (each with a notes file), the last game's mechs, then other files.
struct FolderPlan {
    int own = 0;        // own mechs, spread over the chassis in turn, each with notes
    int first_own = 0;  // the number of each chassis' first own mech: 1 leaves a gap at 00
    int last_game = 0;  // last-game mechs, spread over the chassis in turn
    int other = 0;      // files of no listing ("otherNNNN.dat")
    // Own mechs only of one chassis (the Nova), at most 100.
    bool one_chassis = false;
};

// The names of the files a plan makes, by kind.
struct FolderFiles {
    std::vector<std::string> own;  // mech files, in listing order
    std::vector<std::string> notes;
    std::vector<std::string> last_game;
    std::vector<std::string> other;
};

// A temporary folder with the program folder (settings file) and the mek folder; removed
// with everything in it when the object goes.
class World {
public:
    enum class Scan { Off, AllChecksOff };

    World(const FolderPlan& plan, Scan scan);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const std::string& mekfolder() const { return mekfolder_; }
    const std::string& program_folder() const { return program_folder_; }
    const FolderFiles& files() const { return files_; }
    std::string path(const std::string& name) const;

    // The own mechs' renames that close a gap at 00 (each mech and notes file one number
    // down, in listing order), and the renames back (in reverse), as full paths.
    struct Rename {
        std::string from;
        std::string to;
    };
    std::vector<Rename> closing_renames() const;
    std::vector<Rename> opening_renames() const;

private:
    std::filesystem::path root_;
    std::string mekfolder_;
    std::string program_folder_;
    FolderFiles files_;
};

// The headless program on a virtual clock, on the real file system, made afresh.
class Running {
public:
    explicit Running(const World& world);
    ~Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    // The start-up as the user sees it: the start, the splash and the main window's
    // one-shot timers.
    void start();
    void advance(int ms);
    toolkit::Control& control(const std::string& form, const std::string& name) const;
    bool form_visible(const std::string& form) const;
    // A user's click or selection; false when the control did not take it.
    bool click(const std::string& form, const std::string& name);

private:
    scenario::Host host_;
    std::unique_ptr<scenario::Program> program_;
};

// The floors: what any program must pay for the same files.
// All the names in a folder, read once.
std::size_t list_folder(const std::string& folder);
// Opens, reads whole (at most 1001 bytes, as a mech file fits) and closes; false on failure.
bool read_file(const std::string& path);
// The notes file as a selection opens it: for reading and writing, created when missing.
bool read_notes(const std::string& path);
// A bare rename that never replaces; false on failure.
bool bare_rename(const std::string& from, const std::string& to);
// The folder's modification time set far back, and whether it still stands there: any
// rename, creation or deletion in the folder moves it to now.
void backdate(const std::string& folder);
bool backdated(const std::string& folder);

}  // namespace qvn::bench
