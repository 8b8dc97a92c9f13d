// The personal notes files of the player's own mechs.
#include "files/notes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "files/ansi.h"
#include "files/naming.h"
#include "files/path.h"

namespace qvn::files {

namespace {

using Record = std::array<std::uint8_t, kRecordLength>;
constexpr int kNotesRecord = 1;

// The notes path of the mech File1 has selected; none while nothing is selected, so no
// stray ".fil" is ever made.
std::optional<std::string> notes_path(const std::string& mekfolder, const FileList& File1) {
    const std::string name = File1.filename();
    if (name.empty()) return std::nullopt;
    return path_join(mekfolder, notes_name(name));
}

// The record of a text: left-aligned, padded with blanks, cut after the 1000th character.
Record notesbuffer(const std::string& utf8) {
    const std::string ansi = utf8_to_ansi(utf8);
    Record r;
    r.fill(' ');
    std::copy_n(ansi.begin(), std::min(ansi.size(), r.size()), r.begin());
    return r;
}

bool write_notes(FileSystem& fs, const std::string& mekfolder, const FileList& File1,
                 const Record& r) {
    const auto path = notes_path(mekfolder, File1);
    if (!path) return false;
    const auto h = fs.open_records(*path);
    if (!h) return false;
    const Status written = fs.write_record(*h, kNotesRecord, r);
    fs.CloseHandle(*h);
    return static_cast<bool>(written);
}

}  // namespace

void loadnotes(FileSystem& fs, const std::string& mekfolder, const FileList& File1,
               toolkit::TextBox& Text1) {
    std::string shown;
    const auto path = notes_path(mekfolder, File1);
    if (const auto h = path ? fs.open_records(*path) : std::nullopt) {
        Record r{};
        const Status read = fs.read_record(*h, kNotesRecord, r);
        fs.CloseHandle(*h);
        if (read) {
            const char* text = reinterpret_cast<const char*>(r.data());
            const void* nul = std::memchr(text, 0, r.size());
            const std::size_t length =
                nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : r.size();
            shown = ansi_to_utf8(std::string_view(text, length));
        }
    }
    Text1.set_text(std::move(shown));
}

bool savenotes(FileSystem& fs, const std::string& mekfolder, const FileList& File1,
               const toolkit::TextBox& Text1) {
    return write_notes(fs, mekfolder, File1, notesbuffer(Text1.text()));
}

bool clearnotes(FileSystem& fs, const std::string& mekfolder, const FileList& File1,
                toolkit::TextBox& Text1) {
    const Record blanks = notesbuffer("");
    if (!write_notes(fs, mekfolder, File1, blanks)) return false;
    Text1.set_text(std::string(blanks.begin(), blanks.end()));
    return true;
}

}  // namespace qvn::files
