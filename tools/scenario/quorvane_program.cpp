// The runner over Quorvane itself: the program object on the real file system, with its
// variables by their names.
#include <memory>
#include <string>

#include "app/program.h"
#include "cheatscan/cheat_scan.h"
#include "files/posix_file_system.h"
#include "help/help.h"
#include "tools/scenario/program.h"

namespace qvn::scenario {

namespace {

// Adapts the application's program object to the interface the scenario runner drives. While it is
// built, one getter per script-visible variable goes into a table, each holding a reference to the
// application's own state. Nothing is copied at that point: when a script prints a variable, the
// getter reads the current field and wraps it as a number, a text or no value. Starting and
// collecting help calls are passed straight on to the application object, whose state the getters
// share, so that object has to stay at one address while the table is in use.
Value number(double v) {
    return Value{v};
}
Value text(const std::string& s) {
    return Value{s};
}
// An empty optional becomes the no-value state, which is not the same as a stored zero: an
// optional holding 0 gives the number 0. The cast is needed because the variant refuses a
// narrowing conversion from int to double.
Value maybe(const std::optional<int>& v) {
    return v ? Value{static_cast<double>(*v)} : Value{};
}
Value maybe(const std::optional<std::int16_t>& v) {
    return v ? Value{static_cast<double>(*v)} : Value{};
}

class QuorvaneProgram final : public Program {
public:
    // The base object's file system and folder must be ready before any getter is registered,
    // since the body takes references into program_.
    QuorvaneProgram(Host& host, const std::string& program_folder)
        : program_(host.desktop, fs_, program_folder) {
        // These references are locals, but a lambda that captures a reference by reference is
        // bound to the object behind it. The getters therefore stay valid after the constructor
        // returns, as long as program_ lives.
        const app::Settings& s = program_.settings;
        const app::ShellState& sh = program_.shell;
        const record::RecordState& r = program_.record;
        // The string is the exact, case-sensitive key a script writes after "print var".
        // Registering a key a second time replaces the earlier getter without any notice.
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

        variables_.add("screenwidth", [&sh] { return number(sh.screenwidth); });
        variables_.add("screenheight", [&sh] { return number(sh.screenheight); });
        variables_.add("listsource", [&sh] { return text(sh.listsource); });
        variables_.add("liststyle", [&sh] { return number(sh.liststyle); });
        variables_.add("viewlast", [&sh] { return maybe(sh.viewlast); });
        variables_.add("curchassis", [&sh] { return number(sh.curchassis); });
        variables_.add("chassistons", [&sh] { return number(sh.chassistons); });
        variables_.add("selindex", [&sh] { return number(sh.selindex); });
        variables_.add("keepindex", [&sh] { return number(sh.keepindex); });
        variables_.add("loadedchassis", [&sh] { return maybe(sh.loadedchassis); });
        variables_.add("reselect", [&sh] { return maybe(sh.reselect); });
        variables_.add("movepending", [&sh] { return maybe(sh.movepending); });
        variables_.add("mechpath", [&sh] { return text(sh.mechpath); });
        variables_.add("cheatflag", [&sh] { return number(sh.cheatflag); });
        variables_.add("scanticks", [&sh] { return number(sh.scanticks); });
        variables_.add("dialogleft", [&sh] { return number(sh.dialogleft); });
        variables_.add("dialogtop", [&sh] { return number(sh.dialogtop); });

        // The explicit cast goes to double, the one numeric type a Value has; whole numbers stay
        // exact in it up to 2 to the power 53.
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
        variables_.add("moveprefix", [&sh] { return text(sh.moveprefix); });
        variables_.add("movetempmek", [&sh] { return text(sh.movetempmek); });
        variables_.add("movetempfil", [&sh] { return text(sh.movetempfil); });
        variables_.add("namepath", [&sh] { return text(sh.namepath); });
        variables_.add("newname", [&sh] { return text(sh.newname); });
        variables_.add("nameoffset", [&sh] { return number(sh.nameoffset); });

        // The cheat scan's variables.
        const cheatscan::ScanState& cs = program_.cheatscan().state;
        // The reference to the scan state is taken once, at construction, so the getters go on
        // reading this same state object.
        variables_.add("scanindex", [&cs] { return number(cs.scanindex); });
        variables_.add("missilehit", [&cs] { return number(cs.missilehit); });
        variables_.add("intervalbackup", [&cs] { return maybe(cs.intervalbackup); });
        variables_.add("intervaltext", [&cs] { return text(cs.intervaltext); });
    }

    void start() override { program_.Main(); }
    const VariableTable& variables() const override { return variables_; }
    std::vector<std::string> take_help_calls() override { return program_.help().take_calls(); }

private:
    // Declared before program_, which receives it in its constructor: members are built in this
    // order and destroyed in reverse, so the file system outlives the program using it.
    files::PosixFileSystem fs_;
    app::Program program_;
    VariableTable variables_;
};

}  // namespace

// The test form program defines this same function, so a runner binary links one of the two. The
// object is made on the heap and handed over by pointer, which keeps the addresses its getters
// hold unchanged.
std::unique_ptr<Program> make_program(Host& host, const std::string& program_folder) {
    return std::make_unique<QuorvaneProgram>(host, program_folder);
}

}  // namespace qvn::scenario
