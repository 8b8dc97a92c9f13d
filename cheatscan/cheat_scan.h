// The cheat scan: activation, the scanner window, the scan timers, the passes over the
// last-game mechs, the two alerts and the scan settings window.
#pragma once

namespace qvn::app {
class Program;
}

namespace qvn::cheatscan {

class CheatScan {
public:
    // Builds the scan's windows and wires the scan's controls of the main window.
    explicit CheatScan(app::Program& program);
    CheatScan(const CheatScan&) = delete;
    CheatScan& operator=(const CheatScan&) = delete;

private:
    app::Program& program_;
};

}  // namespace qvn::cheatscan
