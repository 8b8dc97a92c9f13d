// The help calls and windows.
#include "help/help.h"

#include "app/program.h"

namespace qvn::help {

Help::Help(app::Program& program) : program_(program) {}

void Help::helpinit(const std::string& /*owner*/) {}

void Help::helpquit() {}

}  // namespace qvn::help
