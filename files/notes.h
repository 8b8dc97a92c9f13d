// The personal notes of the player's own mechs: one 1000-byte record beside each mech file.
#pragma once

#include <string>

#include "files/file_list.h"
#include "files/file_system.h"
#include "toolkit/controls.h"

namespace qvn::files {

// Each call builds the notes path afresh from mekfolder and the file name File1 has
// selected, opens the notes file once (a missing one is created empty) and closes it
// before returning. The record is Windows-1252 on disk and UTF-8 in the box; line breaks
// are CR LF in both. Nothing here checks which set is shown: the caller does.

// Shows the record up to its first zero byte, so an empty notes file gives an empty box.
// Notes that can't be opened or read give an empty box too.
void loadnotes(FileSystem& fs, const std::string& mekfolder, const FileList& File1,
               toolkit::TextBox& Text1);

// Writes the box's text as the record, padded with blanks or cut after 1000 characters;
// bytes beyond the record stay as they are. A character Windows-1252 lacks is stored as
// "?". False when the notes could not be written; the box keeps its text either way.
bool savenotes(FileSystem& fs, const std::string& mekfolder, const FileList& File1,
               const toolkit::TextBox& Text1);

// Writes 1000 blanks and shows them. False when they could not be written; the box then
// keeps its text, so nothing is lost unseen.
bool clearnotes(FileSystem& fs, const std::string& mekfolder, const FileList& File1,
                toolkit::TextBox& Text1);

}  // namespace qvn::files
