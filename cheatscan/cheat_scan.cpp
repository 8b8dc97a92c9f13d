// The cheat scan.
#include "cheatscan/cheat_scan.h"

#include "app/program.h"

namespace qvn::cheatscan {

CheatScan::CheatScan(app::Program& program) : program_(program) {}

}  // namespace qvn::cheatscan
