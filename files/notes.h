// The personal notes of the player's own mechs: one 1000-byte record beside each mech file.
#pragma once

#include <string>

#include "files/file_system.h"
#include "toolkit/controls.h"

namespace qvn::files {

// The characters a notes record holds, one byte each.
inline constexpr int kNotesLength = 1000;

// Each call builds the notes path from mekfolder and the mech file's name mekfile, opens the
// notes file once (a missing one is created empty) and closes it before returning. The
// record is Windows-1252 on disk and UTF-8 in the box; line breaks are CR LF in both. The
// box shows the notes without the blanks that fill the record, so that what it shows is
// what Save stores. Nothing here checks which set is shown or that the mech file is there:
// the caller does.

// Shows the record up to its first zero byte, without the blanks at its end. Notes that
// can't be opened or read give an empty box too.
void loadnotes(FileSystem& fs, const std::string& mekfolder, const std::string& mekfile,
               toolkit::TextBox& Text1);

enum class NotesSave {
    Saved,
    // Saved, with the characters Windows-1252 lacks stored as "?".
    SavedWithQuestionMarks,
    Failed,
};

// Writes the box's text as the record, padded with blanks or cut after 1000 characters;
// bytes beyond the record stay as they are. The box keeps its text either way.
NotesSave savenotes(FileSystem& fs, const std::string& mekfolder, const std::string& mekfile,
                    const toolkit::TextBox& Text1);

// Writes 1000 blanks and empties the box. False when they could not be written; the box
// then keeps its text, so nothing is lost unseen.
bool clearnotes(FileSystem& fs, const std::string& mekfolder, const std::string& mekfile,
                toolkit::TextBox& Text1);

}  // namespace qvn::files
