// What the scenario runner drives: a headless program on a virtual clock, its windows
// (found through the Desktop by name) and its variables by their system names.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "toolkit/clock.h"
#include "toolkit/desktop.h"
#include "toolkit/services.h"

namespace qvn::scenario {

// The platform of a scenario: virtual time, scripted message boxes, recorded beeps.
struct Host {
    toolkit::VirtualClock clock;
    toolkit::ScriptedServices services{clock};
    toolkit::Desktop desktop{clock, services};
};

// A program variable as a script sees it: no value, a number or a text.
using Value = std::variant<std::monostate, double, std::string>;

// The program variables a script can print, each read through a getter when printed.
class VariableTable {
public:
    void add(std::string name, std::function<Value()> getter) {
        getters_[std::move(name)] = std::move(getter);
    }
    // nullopt for a name that isn't registered.
    std::optional<Value> get(const std::string& name) const {
        const auto it = getters_.find(name);
        if (it == getters_.end()) return std::nullopt;
        return it->second();
    }

private:
    std::map<std::string, std::function<Value()>> getters_;
};

class Program {
public:
    virtual ~Program() = default;
    // The program's start-up procedure.
    virtual void start() = 0;
    virtual const VariableTable& variables() const = 0;
    // The calls into the help layer since the last call, one line each.
    virtual std::vector<std::string> take_help_calls() { return {}; }
};

// Made by the program linked into the runner; program_folder holds its settings and help.
std::unique_ptr<Program> make_program(Host& host, const std::string& program_folder);

}  // namespace qvn::scenario
