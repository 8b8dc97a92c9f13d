// Mek folders for the benchmarks, the program on them, and the floors' system calls.
#include "bench/bench_world.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "record/chassis.h"
#include "toolkit/desktop.h"
#include "toolkit/form.h"
#include "tools/mkmek/mkmek.h"

namespace qvn::bench {

namespace fs = std::filesystem;

namespace {

constexpr int kChassis = record::kChassisCount;
constexpr int kPerChassis = 100;  // two digits: 00 to 99
// The row of chassistable that takes all own mechs when the plan asks for one chassis.
constexpr std::size_t kNova = 8;
constexpr std::size_t kNotesSize = 1000;

// Keeps file names at a fixed width: 7 gives "07". n must lie in 0 to 99, since -1 would give
// "0-1" and 100 three digits, and closing_renames finds the number by its position.
std::string two_digits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// A mech that breaks no rule of its chassis: full tonnage and armour at the maxima, crits in
// every location, two lasers and a missile rack, the rack and heat sinks changing from file
// to file so that the decoder never sees one file over and over.
std::string mech_description(const record::ChassisRow& row, const std::string& name, int i) {
    // Racks repeat after 3 files and heat sink counts after 4, so a pair of the two comes back
    // only after 12: file 0 and file 12 both have Lrm-10 and 10 heat sinks.
    static const char* const racks[] = {"Lrm-10", "Ssrm-6", "Srm-6"};
    const std::string rack = racks[i % 3];
    const int engine = std::min(row.maxfactor, 6);
    const auto n = [](int v) { return std::to_string(v); };
    std::string d;
    d += "file " + name + "\n";
    d += "tons " + n(row.maxtons) + "\nengine " + n(engine) + "\njumpjets " + n(engine / 2) +
         "\nheatsinks " + n(10 + i % 4) + "\n";
    d += "armor head " + n(row.maxhead) + "\n";
    // The second number is a third, rounded down, and the first is the rest, so the sum is exactly
    // the maximum: 32 gives 22/10.
    const std::string torso = n(row.maxtorso - row.maxtorso / 3) + "/" + n(row.maxtorso / 3);
    d += "armor rtorso " + torso + "\narmor ltorso " + torso + "\n";
    d += "armor ctorso " + n(row.maxctorso - row.maxctorso / 3) + "/" + n(row.maxctorso / 3) + "\n";
    d += "armor rarm " + n(row.maxarm) + "\narmor larm " + n(row.maxarm) + "\n";
    d += "armor rleg " + n(row.maxleg) + "\narmor lleg " + n(row.maxleg) + "\n";
    d += "crits head \"Life Support\" \"Sensors\" \"Cockpit\" \"Sensors\" \"Life Support\"\n";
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
    // These names repeat those placed by the crits lines above, so a weapon changed in one place
    // must be changed in the other.
    d += "weapon \"ER Laser-Med #1\" \"ER Laser-Med #2\" \"" + rack + " #1\"\n";
    d += "ammo \"" + rack + " Ammo #1\"\n";
    d += "name \"" + std::string(row.chassisname) + " " + n(i) + "\"\n";
    return d;
}

// Creates or replaces the file and throws if any byte could not be written.
void write_bytes(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) throw std::runtime_error("can't write " + path);
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The close stands first in the condition so that it also runs after a short write. Its result
    // matters too, because buffered bytes may fail to reach the disk only then.
    if (std::fclose(f) != 0 || !ok) throw std::runtime_error("can't write " + path);
}

// The notes of a mech: a line of plain text padded with blanks to the record's 1000 bytes.
std::string notes_record(const std::string& mech) {
    std::string text = "Notes on " + mech + ": keep it at medium range, watch the heat.\r\n";
    text.resize(kNotesSize, ' ');
    return text;
}

// The settings file: the mek folder in record 1 and 16-bit values in records 2 to 12.
std::string settings_file(const std::string& mekfolder, World::Scan scan) {
    // Records not set below, 3 to 6, stay all zero and so carry the tag for no value.
    std::string data(12 * 1000, '\0');
    // Stores the low byte first: 300 is 0x012C and becomes 2C 01.
    const auto put16 = [&data](std::size_t at, int v) {
        data[at] = static_cast<char>(v & 0xFF);
        data[at + 1] = static_cast<char>((v >> 8) & 0xFF);
    };
    // The length takes two bytes, so the folder may have at most 998; a longer one would run into
    // record 2.
    put16(0, static_cast<int>(mekfolder.size()));
    data.replace(2, mekfolder.size(), mekfolder);
    // Records count from 1: record 7 starts at byte 6000, with the tag 2 there and the value at
    // 6002.
    const auto value = [&](int record, int v) {
        const std::size_t at = static_cast<std::size_t>(record - 1) * 1000;
        put16(at, 2);
        put16(at + 2, v);
    };
    value(2, 1);  // a pass every 15 seconds
    const int on = scan == World::Scan::Off ? 1 : 0;
    for (int record : {7, 8, 9})  // the three missile switches
        value(record, on);
    value(10, 100);
    value(11, 1);  // saved once
    value(12, 0);  // Activate deletes nothing
    return data;
}

}  // namespace

// Builds the whole folder tree on disk: first it hands out chassis and numbers, then describes the
// mechs as text for mkmek to write, and last adds notes, other files and settings. Any failure
// throws.
World::World(const FolderPlan& plan, Scan scan) {
    std::string tmpl = (fs::temp_directory_path() / "qvn-bench-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so tmpl holds the real folder name
    // afterwards.
    if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("no temporary folder");
    root_ = tmpl;
    mekfolder_ = (root_ / "mek").string();
    program_folder_ = (root_ / "program").string();
    fs::create_directories(mekfolder_);
    fs::create_directories(program_folder_);

    std::string description;
    std::array<int, kChassis> own_count{};
    std::array<int, kChassis> last_count{};
    // Hands out chassis in turn, skipping full ones, and leaves next behind the one it chose.
    // Numbers below first are not used, so with first 1 and capacity 100 a chassis takes 99 mechs.
    // A full round without a free place throws. The caller must raise the count.
    const auto place = [&](std::array<int, kChassis>& count, std::size_t& next, int first,
                           int capacity) -> std::size_t {
        for (int tries = 0; tries < kChassis; ++tries, next = (next + 1) % kChassis) {
            if (count[next] < capacity - first) {
                const std::size_t c = next;
                next = (next + 1) % kChassis;
                return c;
            }
        }
        throw std::runtime_error("more mechs than the chassis hold");
    };
    std::size_t next = 0;
    std::vector<std::pair<std::size_t, int>> own;  // chassis, number
    for (int i = 0; i < plan.own; ++i) {
        std::size_t c = kNova;
        if (!plan.one_chassis) {
            // This branch checks the capacity inside place; the branch for one chassis has to
            // check it itself.
            c = place(own_count, next, plan.first_own, kPerChassis);
        } else if (own_count[c] >= kPerChassis - plan.first_own) {
            throw std::runtime_error("more mechs than one chassis holds");
        }
        // The number is taken before the count goes up, so with first_own 1 the mechs of a chassis
        // get 1, 2, 3 and so on without gaps.
        own.emplace_back(c, plan.first_own + own_count[c]++);
    }
    // Listing order: by chassis code, then number.
    std::sort(own.begin(), own.end());
    for (std::size_t i = 0; i < own.size(); ++i) {
        const record::ChassisRow& row = record::chassistable[own[i].first];
        // The chassis code has to be three characters long, because closing_renames looks for the
        // two digits at position 3.
        const std::string stem = std::string(row.chassiscode) + two_digits(own[i].second) + "usr";
        description += mech_description(row, stem + ".mek", static_cast<int>(i));
        // Both lists grow together, so a mech and its notes share one index.
        files_.own.push_back(stem + ".mek");
        files_.notes.push_back(stem + ".fil");
    }
    // The last game's mechs start again at the first chassis with counts of their own. Their
    // numbers may equal those of own mechs, as "plr" and "usr" keep the names apart.
    next = 0;
    std::vector<std::pair<std::size_t, int>> last;
    for (int i = 0; i < plan.last_game; ++i) {
        const std::size_t c = place(last_count, next, 0, kPerChassis);
        last.emplace_back(c, last_count[c]++);
    }
    std::sort(last.begin(), last.end());
    for (std::size_t i = 0; i < last.size(); ++i) {
        const record::ChassisRow& row = record::chassistable[last[i].first];
        const std::string name =
            std::string(row.chassiscode) + two_digits(last[i].second) + "plr.mek";
        description += mech_description(row, name, static_cast<int>(i));
        files_.last_game.push_back(name);
    }

    // All mechs are parsed in one go before the first is written, so an error in the description
    // leaves the mek folder empty.
    const mkmek::ParseResult parsed = mkmek::parse_description(description);
    if (!parsed.ok()) throw std::runtime_error(parsed.error);
    std::string error;
    if (!mkmek::write_files(parsed.files, mekfolder_, mkmek::Existing::Keep, error)) {
        throw std::runtime_error(error);
    }
    for (const std::string& notes : files_.notes)
        write_bytes(path(notes), notes_record(notes));
    for (int i = 0; i < plan.other; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "other%04d.dat", i);
        files_.other.emplace_back(name);
        write_bytes(path(name), std::string(200, 'x'));
    }
    // Names this world's mek folder in the settings, since Startup falls back to the root folder
    // when the settings name none.
    write_bytes((fs::path(program_folder_) / "QVN.fil").string(), settings_file(mekfolder_, scan));
}

World::~World() {
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do. A folder that can't be removed is left there.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

std::string World::path(const std::string& name) const {
    return mekfolder_ + "/" + name;
}

// Lists the renames that move each own mech and its notes down by one number. The names are in
// ascending order, so 05 has gone to 04 before 06 needs its place. The lowest number must be at
// least 1, and the number below each run must be free.
std::vector<World::Rename> World::closing_renames() const {
    std::vector<Rename> renames;
    for (std::size_t i = 0; i < files_.own.size(); ++i) {
        for (const std::string* name : {&files_.own[i], &files_.notes[i]}) {
            std::string down = *name;
            const int number = std::stoi(down.substr(3, 2));
            down.replace(3, 2, two_digits(number - 1));
            renames.push_back({path(*name), path(down)});
        }
    }
    return renames;
}

// Undoes closing_renames by swapping each pair and walking backwards. After 01 to 00 and 02 to 01,
// it gives 01 to 02 and then 00 to 01, so each target is free again when its turn comes.
std::vector<World::Rename> World::opening_renames() const {
    std::vector<Rename> renames;
    const std::vector<Rename> closing = closing_renames();
    for (auto it = closing.rbegin(); it != closing.rend(); ++it)
        renames.push_back({it->to, it->from});
    return renames;
}

Running::Running(const World& world)
    : program_(scenario::make_program(host_, world.program_folder())) {}

Running::~Running() = default;

// Must run before any control is used. It returns with the splash gone and the first listing done.
void Running::start() {
    host_.desktop.run_handler([this] { program_->start(); });
    // The splash ticks after 1500, 1500 and 3000 ms, and the third tick shows the main window,
    // which makes 6000. A change to those intervals needs a change here.
    advance(6000);  // the splash
    advance(50);    // the main window's one-shot timers
}

void Running::advance(int ms) {
    toolkit::advance(host_.desktop, host_.clock, ms);
}

// Throws on an unknown form or control, so a misspelt name stops the benchmark instead of letting
// it time nothing.
toolkit::Control& Running::control(const std::string& form, const std::string& name) const {
    toolkit::Form* f = host_.desktop.find_form(form);
    toolkit::Control* c = f != nullptr ? f->find(name) : nullptr;
    if (c == nullptr) throw std::runtime_error("no control " + form + "." + name);
    return *c;
}

// A form that doesn't exist or isn't loaded counts as not visible.
bool Running::form_visible(const std::string& form) const {
    const toolkit::Form* f = host_.desktop.find_form(form);
    return f != nullptr && f->loaded() && f->visible();
}

// False means that the control did not take the click; an unknown name throws.
bool Running::click(const std::string& form, const std::string& name) {
    return control(form, name).user_click() == toolkit::Input::Taken;
}

// Counts what readdir returns, including the entries "." and ".." where the file system gives
// them. The names are copied, as a program's listing would need them. A folder that can't be
// opened gives 0.
std::size_t list_folder(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return 0;
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(dir))
        names.emplace_back(e->d_name);
    ::closedir(dir);
    return names.size();
}

namespace {

// Takes over the descriptor and closes it. False stands for a failed open, a failed first read or
// an empty file.
bool read_whole(int fd) {
    if (fd < 0) return false;
    // One byte more than a notes record: 1000 bytes don't fill it, so a second read follows and
    // finds the end. Of a longer file only the first 1001 bytes are read.
    std::array<unsigned char, 1001> buffer{};
    std::size_t got = 0;
    while (got < buffer.size()) {
        // A read may return fewer bytes than asked for, so the next one goes on behind those
        // already there.
        const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return got > 0;
}

}  // namespace

bool read_file(const std::string& path) {
    return read_whole(::open(path.c_str(), O_RDONLY));
}

// Opens for writing too and creates a missing file. Such a file is empty, so the result is false
// although the file now exists.
bool read_notes(const std::string& path) {
    return read_whole(::open(path.c_str(), O_RDWR | O_CREAT, 0666));
}

// RENAME_NOREPLACE makes the kernel refuse a target that exists, in one step with the rename.
// Lists of renames must therefore run in an order that frees each target first.
bool bare_rename(const std::string& from, const std::string& to) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

namespace {
constexpr timespec kLongAgo = {946684800, 0};  // 2000-01-01
}

// Sets the folder's access and modification times to a fixed past moment, as the mark that
// backdated looks for.
void backdate(const std::string& folder) {
    const timespec times[2] = {kLongAgo, kLongAgo};
    ::utimensat(AT_FDCWD, folder.c_str(), times, 0);
}

// Adding, removing or renaming an entry renews a folder's modification time, so true means that
// none of this happened since backdate. Writing into an existing file doesn't show here. A folder
// that can't be examined gives false.
bool backdated(const std::string& folder) {
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && st.st_mtim.tv_sec == kLongAgo.tv_sec;
}

}  // namespace qvn::bench
