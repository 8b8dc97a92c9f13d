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

std::string notes_path(const std::string& mekfolder, const std::string& mekfile) {
    return path_join(mekfolder, notes_name(mekfile));
}

// The record of a text: left-aligned, padded with blanks, cut after the 1000th character.
Record notesbuffer(const std::string& utf8) {
    const std::string ansi = utf8_to_ansi(utf8);
    Record r;
    r.fill(' ');
    std::copy_n(ansi.begin(), std::min(ansi.size(), r.size()), r.begin());
    return r;
}

bool write_notes(FileSystem& fs, const std::string& mekfolder, const std::string& mekfile,
                 const Record& r) {
    if (mekfile.empty()) return false;  // no stray ".fil" is ever made
    const auto h = fs.open_records(notes_path(mekfolder, mekfile));
    if (!h) return false;
    const Status written = fs.write_record(*h, kNotesRecord, r);
    fs.CloseHandle(*h);
    return static_cast<bool>(written);
}

}  // namespace

void loadnotes(FileSystem& fs, const std::string& mekfolder, const std::string& mekfile,
               toolkit::TextBox& Text1) {
    std::string shown;
    if (const auto h =
            mekfile.empty() ? std::nullopt : fs.open_records(notes_path(mekfolder, mekfile))) {
        Record r{};
        const Status read = fs.read_record(*h, kNotesRecord, r);
        fs.CloseHandle(*h);
        if (read) {
            const char* text = reinterpret_cast<const char*>(r.data());
            const void* nul = std::memchr(text, 0, r.size());
            std::size_t length =
                nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : r.size();
            // The blanks that fill the record are no part of the notes. A short note leaves
            // most of the record blank: passed over eight bytes at a time.
            constexpr std::uint64_t kEightBlanks = 0x2020202020202020;
            for (std::uint64_t word = 0; length >= sizeof word; length -= sizeof word) {
                std::memcpy(&word, text + length - sizeof word, sizeof word);
                if (word != kEightBlanks) break;
            }
            while (length > 0 && text[length - 1] == ' ')
                --length;
            shown = ansi_to_utf8(std::string_view(text, length));
        }
    }
    Text1.set_text(std::move(shown));
}

NotesSave savenotes(FileSystem& fs, const std::string& mekfolder, const std::string& mekfile,
                    const toolkit::TextBox& Text1) {
    const std::string& text = Text1.text();
    if (!write_notes(fs, mekfolder, mekfile, notesbuffer(text))) return NotesSave::Failed;
    // A character that came back otherwise was stored as "?".
    const bool whole = ansi_to_utf8(utf8_to_ansi(text)) == text;
    return whole ? NotesSave::Saved : NotesSave::SavedWithQuestionMarks;
}

bool clearnotes(FileSystem& fs, const std::string& mekfolder, const std::string& mekfile,
                toolkit::TextBox& Text1) {
    if (!write_notes(fs, mekfolder, mekfile, notesbuffer(""))) return false;
    Text1.set_text("");
    return true;
}

}  // namespace qvn::files
