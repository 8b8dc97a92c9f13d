// A small program of one window with a control of every kind the runner drives, each
// handler leaving a trace; it proves the runner's commands on their own.
#include <memory>
#include <string>

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/text.h"
#include "toolkit/timer.h"
#include "tools/scenario/program.h"

namespace qvn::scenario {

namespace {

using namespace toolkit;

// Builds one window whose controls report what was done to them, so that a script can check each
// runner command by its effect. The constructor wires everything up: handlers run when the runner
// acts on a control or time passes, and they change counters, captions and colours or call the
// host. The variable table reads the counters back through getters bound to this object, and start
// merely shows the window.
class TestFormProgram final : public Program {
public:
    TestFormProgram(Host& host, std::string program_folder)
        : host_(host), program_folder_(std::move(program_folder)) {
        form_.set_caption("Test Form");
        form_.set_place({0, 0, 4800, 3600});
        // Centring waits for loading because the constructor runs before the first script line, so
        // a "screen" command could not have its effect there. With a screen width of 800 and a
        // form width of 4800, left is 800 / 2.0 * 15 - 2400 = 3600.
        form_.on_load = [this] {
            form_.set_left(host_.desktop.screen().width / 2.0 * 15 - form_.width() / 2);
            form_.set_top(host_.desktop.screen().height / 2.0 * 15 - form_.height() / 2);
        };

        auto& file = form_.add<Menu>(nullptr, "file");
        file.set_caption("File");
        auto& quit = form_.add<Menu>(&file, "quit");
        quit.set_caption("Exit");
        quit.on_click = [this] { form_.unload(); };
        // The Exit menu just unloads the window; ending the program hangs on the unload itself.
        form_.on_unload = [this] { host_.desktop.quit(); };

        auto& frame = form_.add<Frame>(nullptr, "Frame1");
        frame.set_place({120, 120, 4500, 3000});

        auto& button = form_.add<CommandButton>(&frame, "Command1");
        button.set_caption("Press");
        button.on_click = [this] {
            // Counted before the question, so a press answered with no still adds one; the beep
            // needs a yes.
            ++presses_;
            if (host_.desktop.message_box("Really?", "Question", kStyleYesNoStopDefaultNo) ==
                kAnswerYes) {
                host_.desktop.beep();
            }
        };

        auto& check = form_.add<CheckBox>(&frame, "Check1");
        check.set_caption("Tick");
        check.on_click = [this, &check] { last_event_ = "check " + std::to_string(check.value()); };

        auto& list = form_.add<ListBox>(&frame, "List1");
        for (const char* entry : {"alpha", "beta", "gamma"})
            list.add_item(entry);
        list.on_click = [this, &list] { last_event_ = "list " + list.text(); };

        auto& text = form_.add<TextBox>(&frame, "Text1");
        text.set_multiline(true);

        auto& bar = form_.add<HScrollBar>(&frame, "HScroll1");
        bar.set_range(1, 60, 4);
        // Set before on_change is assigned, so this first value doesn't write a caption to the
        // label.
        bar.set_value(1);

        auto& label = form_.add<Label>(&frame, "Label1");
        // A bar value of 6 shows as 1.5.
        bar.on_change = [&bar, &label] { label.set_caption(format_number(bar.value() * 0.25)); };

        auto& timer = form_.add<Timer>("Timer1");
        timer.set_interval(1500);
        timer.on_timer = [this, &label, &timer] {
            label.set_backcolor(0x8080FF);
            // The colour is set before the sleep and the timer switched off after it, so during
            // these 100 the label is already coloured while the timer still counts as enabled.
            host_.desktop.sleep(100);
            timer.set_timer_enabled(false);
        };

        variables_.add("presses", [this] { return Value{static_cast<double>(presses_)}; });
        variables_.add("lastevent", [this] { return Value{last_event_}; });
        variables_.add("programfolder", [this] { return Value{program_folder_}; });
        // Gives the printing code a variable with no value to show.
        variables_.add("nothing", [] { return Value{}; });
    }

    void start() override { form_.show(); }
    const VariableTable& variables() const override { return variables_; }

private:
    Host& host_;
    std::string program_folder_;
    // Its initialiser uses host_, which must therefore stay declared above it.
    Form form_{host_.desktop, "testform"};
    VariableTable variables_;
    int presses_ = 0;
    std::string last_event_;
};

}  // namespace

std::unique_ptr<Program> make_program(Host& host, const std::string& program_folder) {
    return std::make_unique<TestFormProgram>(host, program_folder);
}

}  // namespace qvn::scenario
