// Our stand-in for the platform's help: the WinHelpA entry point, its commands and
// placement record, over the program's own help viewer.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "files/file_system.h"
#include "help/help_viewer.h"
#include "toolkit/desktop.h"

namespace qvn::help {

// The commands the program sends, with the values the old help interface gave them.
inline constexpr unsigned HELP_QUIT = 2;
inline constexpr unsigned HELP_CONTENTS = 3;
inline constexpr unsigned HELP_PARTIALKEY = 0x0105;
inline constexpr unsigned HELP_SETWINPOS = 0x0203;

// The placement record of HELP_SETWINPOS. wStructSize counts the fields without alignment
// filler: six 4-byte integers and two characters, 26.
struct HELPWININFO {
    std::int32_t wStructSize = 26;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    std::int32_t wMax = 0;
    char rgchMember[2] = {0, 0};
};

// What a call passes as its data: a number, the placement record, or a zero-ended text.
using HelpData = std::variant<std::uintptr_t, const HELPWININFO*, const char*>;

// Takes each call as the old help took it and records it as one line:
//   WinHelpA OWNER FILE HELP_SETWINPOS SIZE X Y DX DY MAX "MEMBER"
//   WinHelpA OWNER FILE HELP_CONTENTS NUMBER
//   WinHelpA OWNER FILE HELP_PARTIALKEY "KEY"
//   WinHelpA OWNER FILE HELP_QUIT
// and drives the viewer: the placement in pixels places it (15 twips a pixel), the
// contents and the keyword index open it, quit closes it. One viewer serves every owner.
class WinHelp {
public:
    WinHelp(toolkit::Desktop& desktop, files::FileSystem& fs);

    // True when the command was taken.
    bool WinHelpA(const std::string& owner, const std::string& file, unsigned command,
                  HelpData data);

    std::vector<std::string> take_calls() { return std::exchange(calls_, {}); }

    HelpViewer viewer;

private:
    std::vector<std::string> calls_;
};

}  // namespace qvn::help
