// qvn-scenario PROGRAMFOLDER < SCRIPT: runs the headless program as a script says.
#include <clocale>
#include <iostream>

#include "tools/scenario/program.h"
#include "tools/scenario/runner.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " PROGRAMFOLDER < SCRIPT\n";
        return 2;
    }
    // The desktop's locale, as the program on screen takes it (Qt sets it at start-up).
    std::setlocale(LC_ALL, "");
    qvn::scenario::Host host;
    const auto program = qvn::scenario::make_program(host, argv[1]);
    return qvn::scenario::run_script(*program, host, std::cin, std::cout, std::cerr);
}
