// The help: the calls into the help viewer, the help viewer that shows the program's help
// file, and the two information windows of the Help menu.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qvn::app {
class Program;
}

namespace qvn::help {

class Help {
public:
    // Builds the help's windows and wires the Help menu of the main window.
    explicit Help(app::Program& program);
    Help(const Help&) = delete;
    Help& operator=(const Help&) = delete;

    // Prepares the calls when the main window loads; owner names the main window.
    void helpinit(const std::string& owner);
    // Releases the help viewer at exit.
    void helpquit();

    // The calls into the help viewer since the last take, one line each.
    std::vector<std::string> take_calls() { return std::exchange(calls_, {}); }

private:
    app::Program& program_;
    std::vector<std::string> calls_;
};

}  // namespace qvn::help
