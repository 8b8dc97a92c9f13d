// Fuzz target: arbitrary bytes as a mech file, read through the file services and decoded
// into the sheet's lists, and its name found, as the program does for every listed and
// selected file.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "files/path.h"
#include "fuzz/memory_file_system.h"
#include "record/catalogue.h"
#include "record/location_lists.h"
#include "record/mekimage.h"
#include "record/sheet_controls.h"
#include "toolkit/form.h"
#include "toolkit/test_desktop.h"

namespace {

using namespace qvn;

// Longer inputs are dropped before a file is written. The limit is far above the 1001 bytes of the
// largest mech file, so oversized files are tried too.
constexpr std::size_t kMaxInput = 64 * 1024;

// One window with the sheet for the whole run; the mek folder lives in memory.
struct Harness {
    toolkit::TestDesktop desktop;
    toolkit::Form formmain{desktop.desktop, "formmain"};
    record::SheetControls sheet = record::make_sheet_controls(formmain);
    fuzz::MemoryFileSystem fs;
    const std::string folder = "/mek";
};

void check(bool ok) {
    // Unlike assert, this also stops the run in a build with NDEBUG, and the fuzzer keeps the
    // input.
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInput) return 0;
    static Harness h;
    const std::string name = "fuzz01usr.mek";
    const std::string path = files::path_join(h.folder, name);
    const std::span<const std::uint8_t> bytes(data, size);
    h.fs.put(path, bytes);

    record::RecordState from_bytes;
    record::readmek(from_bytes, bytes);

    record::RecordState s;
    record::readmek(s, h.fs, path);
    check(s.filesize == static_cast<std::int64_t>(size));
    check(s.mekimage == from_bytes.mekimage);

    record::reset_tallies(s);
    using Fill = void (*)(record::RecordState&, record::SheetControls&);
    constexpr Fill kFills[] = {record::gethead,   record::getrtorso, record::getltorso,
                               record::getctorso, record::getlarm,   record::getrarm,
                               record::getlleg,   record::getrleg};
    for (Fill fill : kFills)
        fill(s, h.sheet);
    for (record::Location l : record::kLocations) {
        const int count = s.mekimage[static_cast<std::size_t>(record::block_start(l) + 36)];
        check(record::critical_list(h.sheet, l).list_count() == count);
    }
    record::getweps(s, h.sheet);
    check(h.sheet.List2.list_count() == s.mekimage[16]);
    check(h.sheet.List3.list_count() == s.mekimage[20]);
    check(s.loopcounter == s.mekimage[20]);

    s.listfile = name;
    record::Getname(s, h.fs, h.folder);
    check(s.foundname.size() <= 24);
    for (char c : s.foundname)
        check(c >= 32 && c <= 126);
    check(h.fs.open_count() == 0);
    return 0;
}
