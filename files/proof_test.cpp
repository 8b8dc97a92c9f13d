// Proof that the file work on the mek folder loses, replaces and misplaces nothing. Each
// operation (the start-up renumbering, Move with its renumbering passes, Copy, Delete,
// Save, Clear, Activate's deletion) runs with a failure at each of its file-service calls
// in turn, and is stopped at each call in turn (the program killed there) and followed by
// a fresh start on what is on disk; a few thousand seeded runs on odd folders add several
// failures at once. After every run: every mech file is there once and unchanged, every
// notes file stands beside its own mech or aside and never beside another mech, no notes
// text is lost; after the fresh start also nothing is under a temporary name and every own
// mech is listed under a number of its chassis, and a stopped operation is either done or
// undone.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "files/copy_delete.h"
#include "files/listings.h"
#include "files/move.h"
#include "files/naming.h"
#include "files/notes.h"
#include "files/pairs.h"
#include "files/posix_file_system.h"
#include "files/renumber.h"
#include "files/repair.h"
#include "test_support/faulty_file_system.h"
#include "test_support/listing_form.h"
#include "test_support/test_folder.h"
#include "toolkit/ascii.h"
#include "toolkit/form.h"
#include "toolkit/test_desktop.h"

namespace qvn::files {
namespace {

using Op = FaultyFileSystem::Op;
// A folder: each file's name and what it holds.
using Files = std::map<std::string, std::string>;

// What a file holds names it: "mech:ID" for a mech, "notes:ID ..." for the notes of mech
// ID (an orphan's ID names no mech), "other:ID" for anything else.
std::string mech(const std::string& id) {
    return "mech:" + id;
}
std::string notes(const std::string& id) {
    return "notes:" + id;
}

// The identity of a file's content: its first word; empty for blanks (cleared notes).
std::string identity(const std::string& content) {
    const auto end = content.find_first_of(" \0", 0, 2);
    return content.substr(0, end);
}

// A name of the own set as the listings show it: five characters and "usr.mek".
bool own_name(const std::string& name) {
    return name.size() == 12 && toolkit::ends_with_ignoring_case(name, "usr.mek");
}
bool temp_mech(const std::string& name) {
    return name.size() == 12 && toolkit::ends_with_ignoring_case(name, "usr.xxx");
}
bool left_over(const std::string& name) {
    std::string from, to;
    return temp_mech(name) ||
           (name.size() == 12 && toolkit::ends_with_ignoring_case(name, ".yyy")) ||
           parse_pending(name, from, to);
}

enum class Job { Renumber, Move, Copy, Delete, Save, Clear, Activate };

struct Task {
    Job job = Job::Renumber;
    std::string file;  // the mech file acted on
    int target = 0;    // Move: the entry clicked
};

std::string describe(const Task& t) {
    static const char* const kJobs[] = {"renumber", "move",  "copy",    "delete",
                                        "save",     "clear", "activate"};
    return std::string(kJobs[static_cast<int>(t.job)]) + " " + t.file +
           (t.job == Job::Move ? " to " + std::to_string(t.target) : "");
}

enum class Phase {
    AfterRun,    // the operation has ended, failures and all
    AfterStart,  // a fresh start has put right what was left
};

class ProofTest : public test_support::TempFolderTest, protected test_support::ListingForm {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        form.show();
    }

    // Plain system calls: these two run thousands of times.
    void lay_out(const Files& files) {
        for (const auto& f : names())
            ::unlink(at(f).c_str());
        for (const auto& [name, held] : files) {
            const int fd = ::open(at(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ASSERT_GE(fd, 0) << name;
            ASSERT_EQ(::write(fd, held.data(), held.size()), static_cast<ssize_t>(held.size()));
            ::close(fd);
        }
    }
    Files on_disk() const {
        Files out;
        for (const auto& f : names()) {
            std::string& held = out[f];
            const int fd = ::open(at(f).c_str(), O_RDONLY);
            if (fd < 0) continue;
            char buf[4096];
            for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
                held.append(buf, static_cast<std::size_t>(n));
            ::close(fd);
        }
        return out;
    }

    // What the user did before the operation: the folder listed, the chassis chosen, the
    // mech selected. Then the operation as the program runs it, with its passes.
    void prepare(const Task& t) {
        l.File1.set_pattern(t.file.empty() ? kMyPattern
                                           : std::string(mekcode(t.file)) + "??" +
                                                 t.file.substr(5, 3) + ".mek");
        dirset(l, dir());
        for (int i = 0; i < l.File1.list_count(); ++i) {
            if (l.File1.list(i) == t.file) l.File1.set_list_index(i);
        }
    }
    void run(const Task& t) {
        switch (t.job) {
            case Job::Renumber:
                dirset(l, dir());
                optimize(fs, dir(), l);
                break;
            case Job::Move:
                if (move_files(fs, dir(), t.file.substr(0, kPrefixLength), l, t.target).completed) {
                    optimize(fs, dir(), l);
                    refresh_all(l);
                    optimize(fs, dir(), l);
                }
                break;
            case Job::Copy:
                if (copy_mech(fs, dir(), t.file)) {
                    refresh_all(l);
                    optimize(fs, dir(), l);
                }
                break;
            case Job::Delete:
                if (delete_mech(fs, dir(), t.file) != DeleteResult::NotDeleted) {
                    refresh_all(l);
                    optimize(fs, dir(), l);
                }
                break;
            case Job::Save:
                Text1.set_text(notes(identity(content(t.file).value_or("")).substr(5)) + " saved");
                savenotes(fs, dir(), l.File1.filename(), Text1);
                break;
            case Job::Clear:
                clearnotes(fs, dir(), l.File1.filename(), Text1);
                break;
            case Job::Activate:
                fs.remove_matching(dir(), kAnyEnemyPattern);
                break;
        }
    }
    // The next start: the repair, then the folder work of the start-up.
    void fresh_start() {
        fs.clear_failures();
        repair_folder(fs, dir());
        dirset(l, dir());
        optimize(fs, dir(), l);
    }

    // The own mechs of each chassis in number order, by identity.
    static std::map<std::string, std::vector<std::string>> orders(const Files& files) {
        std::map<std::string, std::vector<std::string>> out;
        for (const auto& [name, held] : files) {
            if (own_name(name)) out[std::string(mekcode(name))].push_back(identity(held));
        }
        return out;
    }

    // Every way in which after breaks the rules, given the folder before and the task.
    static std::vector<std::string> problems(const Files& before, const Files& after, const Task& t,
                                             Phase phase) {
        std::vector<std::string> out;
        std::map<std::string, std::vector<std::string>> where;  // identity -> names
        for (const auto& [name, held] : after)
            where[identity(held)].push_back(name);
        std::map<std::string, const std::string*> by_lower;  // folded name -> content
        for (const auto& [name, held] : after)
            by_lower[toolkit::folded(name)] = &held;
        const auto mech_at = [&](const std::string& stem) -> const std::string* {
            for (const char* ext : {".mek", ".xxx"}) {
                const auto it = by_lower.find(toolkit::folded(stem) + ext);
                if (it != by_lower.end()) return it->second;
            }
            return nullptr;
        };
        const auto gone_may = [&](const std::string& name) {
            return (t.job == Job::Delete && name == t.file) ||
                   (t.job == Job::Activate && toolkit::ends_with_ignoring_case(name, "plr.mek"));
        };

        for (const auto& [name, held] : before) {
            const std::string id = identity(held);
            const auto& at = where[id];
            if (at.size() > 1) out.push_back(id + " is there twice");
            if (id.rfind("mech:", 0) == 0) {
                if (at.empty()) {
                    if (!gone_may(name)) out.push_back(id + " (" + name + ") is lost");
                    continue;
                }
                const std::string& now = at.front();
                const bool own = own_name(name) || temp_mech(name) ||
                                 (t.job == Job::Copy && name == t.file && now != name);
                if (own) {
                    const bool listed = own_name(now) && mekcode(now) == mekcode(name);
                    const bool waiting = phase == Phase::AfterRun && temp_mech(now);
                    if (!listed && !waiting) out.push_back(id + " is not listed: " + now);
                } else if (now != name) {
                    out.push_back(id + " was renamed from " + name + " to " + now);
                }
            } else if (id.rfind("notes:", 0) == 0) {
                const std::string owner = mech(id.substr(6));
                const bool owner_here = !where[owner].empty();
                if (at.empty()) {
                    // Clear empties the notes of its mech; Delete takes them with it.
                    const bool acted_on =
                        before.count(t.file) && identity(before.at(t.file)) == owner;
                    const bool cleared = t.job == Job::Clear && acted_on && owner_here;
                    const bool deleted = gone_may(t.file) && acted_on && !owner_here;
                    if (!cleared && !deleted) {
                        out.push_back(id + " (" + name + ") is lost");
                    }
                    continue;
                }
                const std::string& now = at.front();
                std::string from, to;
                if (is_set_aside(now)) continue;
                if (parse_pending(now, from, to) || toolkit::ends_with_ignoring_case(now, ".yyy")) {
                    if (phase == Phase::AfterStart) out.push_back(id + " is left as " + now);
                    continue;
                }
                if (now.size() != 12 || !toolkit::ends_with_ignoring_case(now, ".fil")) {
                    if (now != name) out.push_back(id + " was renamed to " + now);
                    continue;
                }
                const std::string* beside = mech_at(now.substr(0, 8));
                if (beside != nullptr && identity(*beside) != owner) {
                    out.push_back(id + " stands beside " + identity(*beside) + " as " + now);
                } else if (beside == nullptr && owner_here) {
                    out.push_back(id + " parted from " + owner + ": " + now);
                }
            } else if (after.count(name) == 0 || after.at(name) != held) {
                out.push_back(name + " changed");
            }
        }
        std::set<std::string> known_ids;
        for (const auto& [name, held] : before)
            known_ids.insert(identity(held));
        for (const auto& [name, held] : after) {
            if (phase == Phase::AfterStart && left_over(name)) {
                out.push_back(name + " is left under a temporary name");
            }
            const bool known = known_ids.count(identity(held)) > 0;
            // Save and Clear make the notes of the mech they act on, beside it.
            const std::string target = before.count(t.file) ? identity(before.at(t.file)) : "";
            const auto& target_at = where[target];
            const bool made =
                (t.job == Job::Save || t.job == Job::Clear) && !target_at.empty() &&
                (identity(held).empty() || identity(held) == "notes:" + target.substr(5)) &&
                toolkit::folded(name) == toolkit::folded(notes_name(target_at.front()));
            if (!known && !made) out.push_back(name + " came from nowhere");
        }
        if (phase == Phase::AfterStart) {
            for (const auto& [code, ids] : orders(after)) {
                if (ids.size() > 100) continue;
                for (std::size_t i = 0; i < ids.size(); ++i) {
                    const std::string want = mekfilename(code, static_cast<int>(i), MekSet::My);
                    if (after.count(want) == 0) {
                        out.push_back("chassis " + code + " has no " + want);
                        break;
                    }
                }
            }
        }
        return out;
    }

    // Runs t on before with the failures arm sets, checks, starts afresh and checks again.
    // The problems found, each with where it was found.
    std::vector<std::string> prove(const Files& before, const Task& t,
                                   const std::function<void(int base)>& arm) {
        lay_out(before);
        prepare(t);
        arm(fs.calls());
        run(t);
        auto out = problems(before, on_disk(), t, Phase::AfterRun);
        fresh_start();
        for (auto& p : problems(before, on_disk(), t, Phase::AfterStart))
            out.push_back("after a fresh start: " + p);
        return out;
    }

    // The calls t makes on before when nothing fails, and the orders it leaves.
    int calls_of(const Files& before, const Task& t,
                 std::map<std::string, std::vector<std::string>>& done) {
        lay_out(before);
        prepare(t);
        fs.clear_failures();
        const int base = fs.calls();
        run(t);
        const int calls = fs.calls() - base;
        fresh_start();
        done = orders(on_disk());
        return calls;
    }

    toolkit::TextBox& Text1 = form.add<toolkit::TextBox>(nullptr, "Text1");
};

// Own mechs of one chassis, numbered from 00 with the given gaps kept, notes beside those
// marked; ids are the code and a letter.
Files chassis(const std::string& code, const std::string& numbers, const std::string& with_notes) {
    Files out;
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        const int n = std::stoi(numbers.substr(i, 2));
        const std::string id = code + static_cast<char>('A' + i / 2);
        const std::string stem = mekfilestem(code, n, MekSet::My);
        out[mek_of_stem(stem)] = mech(id);
        if (with_notes.find(static_cast<char>('A' + i / 2)) != std::string::npos) {
            out[notes_name(stem)] = notes(id) + " text";
        }
    }
    return out;
}

Files operator+(Files a, const Files& b) {
    a.insert(b.begin(), b.end());
    return a;
}

struct Case {
    const char* name;
    Files folder;
    Task task;
};

std::vector<Case> cases() {
    const Files novas = chassis("nva", "0001020304", "ABDE");
    const Files odd = chassis("nva", "00020507", "ABD") + chassis("jnr", "04", "A") +
                      Files{{"nva03usr.fil", notes("orphan03")},
                            {"nva01plr.mek", mech("enemy1")},
                            {"nva100usr.mek", "other:1"}};
    return {
        {"start-up renumbering of an odd folder", odd, {Job::Renumber, "", 0}},
        {"move up", novas, {Job::Move, "nva01usr.mek", 4}},
        {"move down", novas, {Job::Move, "nva04usr.mek", 1}},
        {"move onto itself", novas, {Job::Move, "nva02usr.mek", 2}},
        {"move in a chassis of 20",
         chassis("nva", "0001020304050607080910111213141516171819", "ACEGIKMOQS"),
         {Job::Move, "nva15usr.mek", 2}},
        {"copy onto an orphan's number",
         chassis("nva", "000102", "AB") +
             Files{{"nva99usr.fil", notes("orphan99")}, {"nva02plr.mek", mech("enemy2")}},
         {Job::Copy, "nva02plr.mek", 0}},
        {"delete", novas, {Job::Delete, "nva01usr.mek", 0}},
        {"save", novas, {Job::Save, "nva01usr.mek", 0}},
        {"save of a mech without notes", novas, {Job::Save, "nva02usr.mek", 0}},
        {"clear", novas, {Job::Clear, "nva03usr.mek", 0}},
        {"activate",
         novas + Files{{"nva01plr.mek", mech("enemy1")}, {"jnr03plr.mek", mech("enemy3")}},
         {Job::Activate, "", 0}},
    };
}

std::string report(const std::string& where, const std::vector<std::string>& problems) {
    std::string out = where + ":";
    for (const auto& p : problems)
        out += "\n  " + p;
    return out;
}

TEST_F(ProofTest, AFailureAtEachCallInTurnLosesNothing) {
    for (const auto& c : cases()) {
        std::map<std::string, std::vector<std::string>> done;
        const int calls = calls_of(c.folder, c.task, done);
        ASSERT_GT(calls, 0) << c.name;
        for (int n = 1; n <= calls; ++n) {
            const auto p = prove(c.folder, c.task, [&](int base) { fs.fail_call(base + n); });
            EXPECT_TRUE(p.empty())
                << report(std::string(c.name) + ", call " + std::to_string(n) + " failing", p);
        }
    }
}

TEST_F(ProofTest, StoppedAtEachCallTheNextStartFinishesOrUndoes) {
    for (const auto& c : cases()) {
        std::map<std::string, std::vector<std::string>> done;
        const int calls = calls_of(c.folder, c.task, done);
        const auto undone = orders(c.folder);
        for (int n = 1; n <= calls; ++n) {
            auto p = prove(c.folder, c.task, [&](int base) { fs.stop_at(base + n); });
            // Activate and Delete may leave part done: only a move's order is all or nothing.
            const auto now = orders(on_disk());
            if (c.task.job == Job::Move && now != done && now != undone) {
                p.push_back("the order is neither the one before nor the one after");
            }
            EXPECT_TRUE(p.empty())
                << report(std::string(c.name) + ", stopped at call " + std::to_string(n), p);
        }
    }
}

// A random odd folder: a few chassis (one of them in upper case), numbers with gaps, notes
// beside some mechs, orphan notes, last-game mechs, three-digit names, now and then a
// stray temporary name or a chassis of 100.
Files random_folder(std::mt19937& rng, std::vector<std::string>& own,
                    std::vector<std::string>& enemy) {
    const auto chance = [&](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(rng) < percent;
    };
    const auto pick = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    Files out;
    int next_id = 0;
    const auto id = [&] { return std::to_string(next_id++); };
    for (const std::string code : {"nva", "JNR", "drw"}) {
        if (!chance(70)) continue;
        const bool hundred = code == "drw" && chance(1);
        const std::string usr = code == "JNR" ? "USR" : "usr";
        std::set<int> numbers;
        const int count = hundred ? 100 : pick(0, 5);
        while (static_cast<int>(numbers.size()) < count)
            numbers.insert(hundred ? static_cast<int>(numbers.size()) : pick(0, 30));
        for (int n : numbers) {
            const std::string stem = code + two_digits(n) + usr;
            const std::string m = id();
            out[stem + (code == "JNR" ? ".MEK" : ".mek")] = mech(m);
            own.push_back(stem + (code == "JNR" ? ".MEK" : ".mek"));
            if (!hundred && chance(60)) out[notes_name(stem)] = notes(m);
        }
        for (int k = 0; k < 1; ++k) {
            const std::string stem = code + two_digits(pick(0, 30)) + usr;
            if (out.count(stem + ".mek") + out.count(stem + ".MEK") == 0 && chance(30)) {
                out[stem + ".fil"] = notes("orphan" + id());
            }
        }
        if (!hundred && chance(10)) {
            const std::string stem = code + two_digits(pick(31, 40)) + usr;
            const std::string m = id();
            out[stem + ".xxx"] = mech(m);
            if (chance(50)) out[stem + ".yyy"] = notes(m);
        }
        if (chance(40)) {
            const std::string name = code + two_digits(pick(0, 9)) + "plr.mek";
            out[name] = mech(id());
            enemy.push_back(name);
        }
        if (chance(10)) out[code + "100usr.mek"] = "other:" + id();
    }
    return out;
}

Task random_task(std::mt19937& rng, const std::vector<std::string>& own,
                 const std::vector<std::string>& enemy) {
    const auto pick = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    const Job job = static_cast<Job>(pick(0, 6));
    Task t{job, "", 0};
    const bool needs_enemy = job == Job::Copy;
    const auto& from = needs_enemy ? enemy : own;
    if (job != Job::Renumber && job != Job::Activate) {
        if (from.empty()) return {Job::Renumber, "", 0};
        t.file = from[static_cast<std::size_t>(pick(0, static_cast<int>(from.size()) - 1))];
    }
    if (job == Job::Delete && !enemy.empty() && pick(0, 3) == 0) {
        t.file = enemy[static_cast<std::size_t>(pick(0, static_cast<int>(enemy.size()) - 1))];
    }
    t.target = pick(0, 8);
    return t;
}

// The seeds in four shards of 500, which run side by side.
class SeededProofTest : public ProofTest, public ::testing::WithParamInterface<int> {};

TEST_P(SeededProofTest, RunsOnOddFoldersWithSeveralFailuresLoseNothing) {
    constexpr int kShard = 500;
    for (int seed = GetParam() * kShard + 1; seed <= (GetParam() + 1) * kShard; ++seed) {
        std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
        std::vector<std::string> own, enemy;
        Files folder = random_folder(rng, own, enemy);
        Task t = random_task(rng, own, enemy);
        if (t.job == Job::Move) {
            // A move starts from the list the user sees: the chassis renumbered at start.
            lay_out(folder);
            fresh_start();
            folder = on_disk();
            const auto list = orders(folder)[std::string(mekcode(t.file))];
            if (list.empty()) continue;
            const int count = static_cast<int>(list.size());
            const int from = std::uniform_int_distribution<int>(0, count - 1)(rng);
            t.file = mekfilename(mekcode(t.file), from, MekSet::My);
            t.target = std::uniform_int_distribution<int>(0, count - 1)(rng);
        }
        std::vector<std::string> refused;
        for (const auto& [name, held] : folder) {
            if (std::uniform_int_distribution<int>(0, 9)(rng) == 0) refused.push_back(name);
        }
        const int failures = std::uniform_int_distribution<int>(1, 4)(rng);
        std::vector<int> nth;
        for (int k = 0; k < failures; ++k)
            nth.push_back(std::uniform_int_distribution<int>(1, 40)(rng));
        const auto p = prove(folder, t, [&](int base) {
            for (int n : nth)
                fs.fail_call(base + n);
            // Locked and read-only files: every rename, deletion or write of them fails.
            for (const auto& name : refused) {
                fs.fail_on(Op::Rename, name);
                fs.fail_on(Op::Remove, name);
                fs.fail_on(Op::Write, name);
            }
        });
        ASSERT_TRUE(p.empty()) << report("seed " + std::to_string(seed) + ", " + describe(t), p);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, SeededProofTest, ::testing::Range(0, 4));

}  // namespace
}  // namespace qvn::files
