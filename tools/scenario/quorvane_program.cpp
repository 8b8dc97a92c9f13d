// The runner over Quorvane itself: the program object on the real file system, with its
// variables by their names.
#include <memory>
#include <string>

#include "files/posix_file_system.h"
#include "program/program.h"
#include "tools/scenario/program.h"

namespace qvn::scenario {

namespace {

// Numbers reach the script as double, which holds every int exactly; they are printed through
// format_number, so a whole value shows no fraction.
Value number(double v) {
    return Value{v};
}
// An empty text prints nothing after the equals sign, just as a variable without a value does.
Value text(const std::string& s) {
    return Value{s};
}
// An empty optional becomes the variant's monostate, so the script can tell a variable that was
// never given a value from one that holds 0: the first prints as a blank, the second as "0".
Value maybe(const std::optional<int>& v) {
    return v ? Value{static_cast<double>(*v)} : Value{};
}
// The same rule for the variables kept in 16 bits.
Value maybe(const std::optional<std::int16_t>& v) {
    return v ? Value{static_cast<double>(*v)} : Value{};
}

// Joins the program to the runner: the constructor registers a getter for each variable a script
// may print, and the overrides pass start-up and the help record on to the program object. The
// getters refer into program_, so they hold only while this object stays where it was built;
// make_program builds it in place on the heap.
class QuorvaneProgram final : public Program {
public:
    QuorvaneProgram(Host& host, const std::string& program_folder)
        : program_(host.desktop, fs_, program_folder) {
        // These references are local, but a lambda that captures one by reference is bound to the
        // object behind it, so the getters stay good after the constructor returns. They read the
        // member when the script prints it, not now.
        const app::Settings& s = program_.settings;
        const app::MainWindow& m = program_.main;
        const app::Startup& st = program_.startup;
        const record::RecordState& r = program_.record;
        // The name is the key of a map, so registering the same name twice would silently replace
        // the first getter.
        variables_.add("mekfolder", [&s] { return text(s.mekfolder); });
        variables_.add("scaninterval", [&s] { return maybe(s.scaninterval); });
        variables_.add("alertstep", [&s] { return maybe(s.alertstep); });
        variables_.add("maxlrm", [&s] { return maybe(s.maxlrm); });
        variables_.add("maxssrm", [&s] { return maybe(s.maxssrm); });
        variables_.add("maxracks", [&s] { return maybe(s.maxracks); });
        variables_.add("alertlrm", [&s] { return maybe(s.alertlrm); });
        variables_.add("alertssrm", [&s] { return maybe(s.alertssrm); });
        variables_.add("alertracks", [&s] { return maybe(s.alertracks); });
        variables_.add("missilepause", [&s] { return maybe(s.missilepause); });
        variables_.add("savedonce", [&s] { return maybe(s.savedonce); });
        variables_.add("resetenemy", [&s] { return maybe(s.resetenemy); });

        variables_.add("screenwidth", [&st] { return number(st.screenwidth); });
        variables_.add("screenheight", [&st] { return number(st.screenheight); });
        // The list source is shown by its text, the list style on the next line by its integer
        // value.
        variables_.add("listsource", [&m] { return text(app::listsource_text(m.listsource)); });
        variables_.add("liststyle", [&m] { return number(static_cast<int>(m.liststyle)); });
        variables_.add("viewlast", [&m] { return maybe(m.viewlast); });
        variables_.add("curchassis", [&m] { return number(m.curchassis); });
        variables_.add("chassistons", [&m] { return number(m.chassistons); });
        variables_.add("selindex", [&m] { return number(m.selindex); });
        variables_.add("keepindex", [&m] { return number(m.keepindex); });
        variables_.add("loadedchassis", [&m] { return maybe(m.loadedchassis); });
        variables_.add("reselect", [&m] { return maybe(m.reselect); });
        variables_.add("mechpath", [&m] { return text(m.mechpath); });
        // This and the two dialog positions are member functions, called anew at each print.
        variables_.add("cheatflag", [&m] { return number(m.cheatflag()); });
        variables_.add("dialogleft", [&m] { return number(m.dialogleft()); });
        variables_.add("dialogtop", [&m] { return number(m.dialogtop()); });

        // The cast to double keeps a file size exact up to 2 to the 53rd.
        variables_.add("filesize", [&r] { return number(static_cast<double>(r.filesize)); });
        variables_.add("foundname", [&r] { return text(r.foundname); });
        variables_.add("listfile", [&r] { return text(r.listfile); });
        variables_.add("filecode", [&r] { return text(r.filecode); });
        variables_.add("factorlimit", [&r] { return maybe(r.factorlimit); });
        variables_.add("rackcount", [&r] { return number(r.rackcount); });
        variables_.add("lrmpoints", [&r] { return number(r.lrmpoints); });
        variables_.add("ssrmpoints", [&r] { return number(r.ssrmpoints); });
        variables_.add("lastsink", [&r] { return maybe(r.lastsink); });
        variables_.add("doublesinks", [&r] { return number(r.doublesinks); });
        variables_.add("xlengine", [&r] { return number(r.xlengine); });
        variables_.add("loopcounter", [&r] { return number(r.loopcounter); });

        // The mech file operations' variables.
        const app::MechCommands& c = program_.commands;
        variables_.add("movepending", [&c] { return maybe(c.movepending); });
        variables_.add("moveprefix", [&c] { return text(c.moveprefix); });
        variables_.add("movetempmek", [&c] { return text(c.movetempmek); });
        variables_.add("movetempfil", [&c] { return text(c.movetempfil); });
        const app::RenameDialog& n = program_.rename;
        variables_.add("namepath", [&n] { return text(n.namepath); });
        variables_.add("newname", [&n] { return text(n.newname); });
        variables_.add("nameoffset", [&n] { return number(n.nameoffset); });

        // The cheat scan's variables.
        const cheatscan::ScanState& cs = program_.cheatscan.state;
        variables_.add("scanticks", [&cs] { return number(cs.scanticks); });
        variables_.add("scanindex", [&cs] { return number(cs.scanindex); });
        variables_.add("missilehit", [&cs] { return number(cs.missilehit); });
        variables_.add("intervalbackup", [&cs] { return maybe(cs.intervalbackup); });
        variables_.add("intervaltext", [&cs] { return text(cs.intervaltext); });
    }

    void start() override { program_.Main(); }
    const VariableTable& variables() const override { return variables_; }
    std::vector<std::string> take_help_calls() override { return program_.help.take_calls(); }

private:
    // The order of these members matters: program_ is constructed with fs_, so fs_ must be
    // declared before it, to be built first and destroyed after it. The getters in variables_
    // refer to program_ and go before it.
    files::PosixFileSystem fs_;
    program::Program program_;
    VariableTable variables_;
};

}  // namespace

// The program is built on the host's desktop, so the host must outlive it; main declares the host
// first for that reason to hold at exit.
std::unique_ptr<Program> make_program(Host& host, const std::string& program_folder) {
    return std::make_unique<QuorvaneProgram>(host, program_folder);
}

}  // namespace qvn::scenario
