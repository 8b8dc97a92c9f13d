// The scenario runner: reads one command a line and drives a program as its user would,
// printing what the script asks to see. The commands are documented in tools/scenario.md.
#pragma once

#include <iosfwd>

#include "tools/scenario/program.h"

namespace qvn::scenario {

// 0 when the script ran to its end; 2 after an unknown command, window, control, property
// or variable, or a malformed line, with a message naming the line on err.
int run_script(Program& program, Host& host, std::istream& in, std::ostream& out,
               std::ostream& err);

}  // namespace qvn::scenario
