// The scenario runner's commands.
#include "tools/scenario/runner.h"

#include <charconv>
#include <filesystem>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/text.h"
#include "toolkit/timer.h"

namespace qvn::scenario {

namespace {

using toolkit::Control;
using toolkit::Form;
using toolkit::format_number;

// A script error: the message goes to err with the line number, and the run ends with 2.
struct ScriptError {
    std::string message;
};

// Splits at white space and knows no quotes, so a control name or a path with a blank in it cannot
// be written in a script. Commands that take free text go back to the raw line through rest_after
// instead.
std::vector<std::string> split_words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

long long parse_integer(const std::string& word) {
    long long value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // Both tests are needed: from_chars stops without an error at the first character it can't
    // use, so "12x" gives 12 with ptr on the x, while a value too large for long long sets ec. A
    // leading minus is taken, a leading plus is not.
    if (ec != std::errc{} || ptr != end) throw ScriptError{"not a whole number: " + word};
    return value;
}

// In typed text "\n" is a line break (CR LF in the box) and "\\" a backslash.
std::string unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Pairs are consumed from left to right, so two backslashes and an n give one backslash
        // and an n, not a line break. A backslash at the end of the text, or before another
        // character, is kept as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += "\r\n";
            ++i;
        } else if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The reverse, so that a printed value stays on its line.
std::string escape(std::string_view text) {
    // Doubling the backslash keeps a typed backslash and n apart from a real line break. CR LF, a
    // lone CR and a lone LF all print as the same "\n", so the output doesn't tell which of them
    // the value held.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            out += "\\\\";
        } else if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += "\\n";
            ++i;
        } else if (text[i] == '\n' || text[i] == '\r') {
            out += "\\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string flag(bool on) {
    return on ? "1" : "0";
}

// Carries out one script line at a time. What lasts between lines lives in the program and the
// host; the runner itself keeps only the folder it started in. A mistake in the script leaves
// run() as a ScriptError, which run_script turns into the message and the exit code.
class Runner {
public:
    Runner(Program& program, Host& host, std::ostream& out)
        : program_(program), host_(host), out_(out), home_(std::filesystem::current_path()) {}

    void run(std::string_view line) {
        const std::vector<std::string> words = split_words(line);
        // A comment takes a whole line: after a command, "#" is an ordinary word and would upset
        // the argument count, or be typed into the control.
        if (words.empty() || words[0].starts_with('#')) return;
        const std::string& command = words[0];
        if (command == "screen") {
            // The counts given to need() include the command itself, so "screen 800 600" has 3.
            need(words, 3);
            host_.services.set_screen({static_cast<int>(parse_integer(words[1])),
                                       static_cast<int>(parse_integer(words[2]))});
        } else if (command == "start") {
            need(words, 1);
            // Start-up runs as a handler of the desktop, since timer ticks come only between
            // handlers.
            host_.desktop.run_handler([this] { program_.start(); });
        } else if (command == "advance") {
            need(words, 2);
            toolkit::advance(host_.desktop, host_.clock, parse_integer(words[1]));
        } else if (command == "click") {
            need(words, 2);
            // User input goes through the control's user_ methods, and take() ends the script
            // where the control has no such input.
            take(control(words[1]).user_click(), words[1], "a click");
        } else if (command == "select") {
            need(words, 3);
            const int index = static_cast<int>(parse_integer(words[2]));
            take(control(words[1]).user_select(index), words[1], "a selection");
        } else if (command == "dblclick") {
            need(words, 3);
            const int index = static_cast<int>(parse_integer(words[2]));
            take(control(words[1]).user_dblclick(index), words[1], "a double click");
        } else if (command == "type") {
            // Only a minimum is checked, as the text may hold any number of words. With no text
            // after the control, an empty string is typed.
            if (words.size() < 2) throw ScriptError{"type needs a control"};
            take(control(words[1]).user_type(unescape(rest_after(line, 2))), words[1], "typing");
        } else if (command == "scroll") {
            need(words, 3);
            const int value = static_cast<int>(parse_integer(words[2]));
            take(control(words[1]).user_scroll(value), words[1], "scrolling");
        } else if (command == "close") {
            need(words, 2);
            form(words[1]).user_close();
        } else if (command == "answer") {
            need(words, 2);
            // An answer must be queued before the command that opens the box, because the box
            // takes it from the queue at once and gets No when the queue is empty. A box with OK
            // alone takes none, so the answer waits for the next Yes/No box.
            if (words[1] == "yes") {
                host_.services.queue_answer(toolkit::kAnswerYes);
            } else if (words[1] == "no") {
                host_.services.queue_answer(toolkit::kAnswerNo);
            } else {
                throw ScriptError{"answer yes or answer no"};
            }
        } else if (command == "sound") {
            // The reason is required for "off" because it is the state itself: no reason stored
            // means that beeps can be heard.
            if (words.size() == 2 && words[1] == "on") {
                host_.services.set_sound_unavailable(std::nullopt);
            } else if (words.size() > 2 && words[1] == "off") {
                host_.services.set_sound_unavailable(rest_after(line, 2));
            } else {
                throw ScriptError{"sound on, or sound off and the reason"};
            }
        } else if (command == "copy") {
            need(words, 3);
            copy_over(outside_path(words[1]), outside_path(words[2]));
        } else if (command == "remove") {
            need(words, 2);
            remove_file(outside_path(words[1]));
        } else if (command == "print") {
            // Checks its own word count, since "print var NAME" has one word more than the other
            // forms.
            print(words);
        } else {
            throw ScriptError{"unknown command: " + command};
        }
    }

private:
    // Reads words[0] without a check; run() has already returned for a line without words.
    static void need(const std::vector<std::string>& words, std::size_t count) {
        if (words.size() != count) throw ScriptError{words[0] + ": wrong number of arguments"};
    }

    // The text after the first n words, as typed (one blank after the last word dropped).
    static std::string rest_after(std::string_view line, int n) {
        // Each round skips the blanks before a word and then the word, leaving pos on the blank
        // after it. For "type Main.Box  hi" with n = 2 the result is " hi": one blank is dropped
        // and the second belongs to the text. If the line ends with the nth word there is no such
        // blank, and the result is empty.
        std::size_t pos = 0;
        for (int i = 0; i < n; ++i) {
            pos = line.find_first_not_of(" \t", pos);
            pos = line.find_first_of(" \t", pos);
            if (pos == std::string_view::npos) return {};
        }
        return std::string(line.substr(pos + 1));
    }

    // A path of another program's: relative ones from the folder the runner started in,
    // whatever the program has made its current folder since.
    std::filesystem::path outside_path(const std::string& word) const {
        const std::filesystem::path p(word);
        return p.is_absolute() ? p : home_ / p;
    }

    // Another program writes dst: the bytes of src replace whatever dst held.
    static void copy_over(const std::filesystem::path& src, const std::filesystem::path& dst) {
        // The error_code forms are used throughout because run_script catches ScriptError alone; a
        // filesystem_error would end the run without a line number.
        std::error_code ec;
        // Also turns away a folder given as the source, and a path that can't be examined.
        if (!std::filesystem::is_regular_file(src, ec)) {
            throw ScriptError{"copy: no file to copy: " + src.string()};
        }
        // Without overwrite_existing an existing target would be an error. Missing folders on the
        // way to the target are not created, so they end up in the message below.
        std::filesystem::copy_file(src, dst, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) throw ScriptError{"copy: " + dst.string() + ": " + ec.message()};
    }

    // Another program deletes a file; a folder is not deleted.
    static void remove_file(const std::filesystem::path& p) {
        std::error_code ec;
        // symlink_status looks at the link and not at what it points to, so a link to a folder
        // counts as a file here and only the link is deleted.
        const auto status = std::filesystem::symlink_status(p, ec);
        // The folder test must come before the removal, as std::filesystem::remove would delete an
        // empty folder. remove returns false without an error when nothing was there, so its
        // result is tested and not ec.
        if (ec || status.type() == std::filesystem::file_type::directory ||
            !std::filesystem::remove(p, ec)) {
            throw ScriptError{"remove: no file to delete: " + p.string()};
        }
    }

    static void take(toolkit::Input input, const std::string& target, const char* what) {
        // Other results pass without a message and the script goes on.
        if (input == toolkit::Input::NotSupported) {
            throw ScriptError{target + " does not take " + what};
        }
    }

    // Never returns a null form: callers use the reference straight away, and a wrong name ends
    // the script here.
    Form& form(const std::string& name) const {
        Form* f = host_.desktop.find_form(name);
        if (f == nullptr) throw ScriptError{"unknown window: " + name};
        return *f;
    }

    Control& control(const std::string& dotted) const {
        // The first dot ends the window's name, so a further dot would count as part of the
        // control's name.
        const std::size_t dot = dotted.find('.');
        if (dot == std::string::npos) throw ScriptError{"expected FORM.CONTROL: " + dotted};
        return control(form(dotted.substr(0, dot)), dotted.substr(dot + 1));
    }

    // Used directly by print_property, which has already found the window.
    static Control& control(const Form& f, const std::string& name) {
        Control* c = f.find(name);
        if (c == nullptr) throw ScriptError{"unknown control: " + f.name() + "." + name};
        return *c;
    }

    void print(const std::vector<std::string>& words) {
        // Must come before the check for two words. The fixed names below hold no dot, so they
        // can't be mistaken for a property, which needs at least one.
        if (words.size() == 3 && words[1] == "var") {
            print_variable(words[2]);
            return;
        }
        need(words, 2);
        const std::string& what = words[1];
        if (what == "beeps") {
            // Printing empties the record, so a second "print beeps" shows only the beeps since
            // the first; with none there is no output line at all. Messages and help calls work
            // the same way.
            for (toolkit::Millis at : host_.services.take_beeps())
                out_ << "beep " << at << '\n';
        } else if (what == "messages") {
            for (const auto& m : host_.services.take_messages()) {
                // Title and text are escaped to keep one message on one line, for example "message
                // Delete | Delete? | 276".
                out_ << "message " << escape(m.title) << " | " << escape(m.text) << " | " << m.style
                     << '\n';
            }
        } else if (what == "help") {
            for (const std::string& call : program_.take_help_calls())
                out_ << call << '\n';
        } else if (what == "clock") {
            out_ << "clock = " << host_.clock.now() << '\n';
        } else {
            print_property(what);
        }
    }

    void print_variable(const std::string& name) {
        // The getter runs here, so the value is the one at this point of the script.
        const std::optional<Value> value = program_.variables().get(name);
        if (!value) throw ScriptError{"unknown variable: " + name};
        out_ << "var " << name << " = ";
        // A variable without a value matches neither type, and the line ends after the equals
        // sign.
        if (const auto* number = std::get_if<double>(&*value)) out_ << format_number(*number);
        if (const auto* text = std::get_if<std::string>(&*value)) out_ << escape(*text);
        out_ << '\n';
    }

    void print_property(const std::string& dotted) {
        // One dot means a window's property, two a control's. In "Main.List1.text" the dots are at
        // 4 and 10, so the control's name is the 10 - 4 - 1 = 5 characters from position 5.
        const std::size_t first = dotted.find('.');
        const std::size_t last = dotted.rfind('.');
        if (first == std::string::npos) throw ScriptError{"expected FORM.PROPERTY: " + dotted};
        const Form& f = form(dotted.substr(0, first));
        const std::string property = dotted.substr(last + 1);
        if (first == last) {
            // Fetched before anything is written, so an unknown property leaves no half line in
            // the output.
            const std::string value = form_property(f, property);
            out_ << dotted << " = " << value << '\n';
            return;
        }
        const Control& c = control(f, dotted.substr(first + 1, last - first - 1));
        // Handled here and not in control_property because it prints several lines: the count,
        // then one indented line for each entry, numbered from 0.
        if (property == "list") {
            const auto* list = dynamic_cast<const toolkit::ListControl*>(&c);
            if (list == nullptr) throw ScriptError{"no list: " + dotted};
            out_ << dotted << " = " << list->list_count() << '\n';
            for (int i = 0; i < list->list_count(); ++i) {
                out_ << "  " << i << ": " << escape(list->list(i)) << '\n';
            }
            return;
        }
        const std::string value = control_property(c, property, dotted);
        out_ << dotted << " = " << value << '\n';
    }

    static std::string form_property(const Form& f, const std::string& property) {
        if (property == "loaded") return flag(f.loaded());
        if (property == "visible") return flag(f.visible());
        if (property == "enabled") return flag(f.enabled());
        if (property == "left") return format_number(f.left());
        if (property == "top") return format_number(f.top());
        if (property == "width") return format_number(f.width());
        if (property == "height") return format_number(f.height());
        if (property == "caption") return escape(f.caption());
        throw ScriptError{"unknown property: " + f.name() + "." + property};
    }

    static std::string control_property(const Control& c, const std::string& property,
                                        const std::string& dotted) {
        // Null for a control of another kind; the list and timer properties below test these
        // pointers and otherwise fall through to the error at the end.
        const auto* list = dynamic_cast<const toolkit::ListControl*>(&c);
        const auto* timer = dynamic_cast<const toolkit::Timer*>(&c);
        if (property == "caption") return escape(c.caption());
        if (property == "text") return escape(c.text());
        // A timer has an enabled state of its own, the one that arms it, so that is printed in
        // place of the general control's.
        if (property == "enabled") return flag(timer ? timer->timer_enabled() : c.enabled());
        if (property == "visible") return flag(c.visible());
        if (property == "backcolor") return toolkit::format_color(c.backcolor());
        if (property == "forecolor") return toolkit::format_color(c.forecolor());
        if (property == "left") return format_number(c.place().left);
        if (property == "top") return format_number(c.place().top);
        if (property == "width") return format_number(c.place().width);
        if (property == "height") return format_number(c.place().height);
        // Only check boxes and scroll bars have a value; another control drops out of this block
        // and ends at the error.
        if (property == "value") {
            if (const auto* box = dynamic_cast<const toolkit::CheckBox*>(&c)) {
                return std::to_string(box->value());
            }
            if (const auto* bar = dynamic_cast<const toolkit::HScrollBar*>(&c)) {
                return std::to_string(bar->value());
            }
        }
        if (property == "listindex" && list) return std::to_string(list->list_index());
        if (property == "listcount" && list) return std::to_string(list->list_count());
        if (property == "interval" && timer) return std::to_string(timer->interval());
        throw ScriptError{"unknown property: " + dotted};
    }

    Program& program_;
    Host& host_;
    std::ostream& out_;
    // Read once at construction, before the first script line runs, because the program may change
    // the current folder later.
    std::filesystem::path home_;
};

}  // namespace

// Runs the script to its end and returns 0, or stops at the first mistake and returns 2; the lines
// after a mistake are not run.
int run_script(Program& program, Host& host, std::istream& in, std::ostream& out,
               std::ostream& err) {
    Runner runner(program, host, out);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before the line is run, blank lines and comments included, so the number in a
        // message matches the script file.
        ++number;
        // getline removes only the LF. In a script with CR LF line ends the CR would otherwise be
        // typed into the control, as rest_after copies the raw line to its end.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        try {
            runner.run(line);
        } catch (const ScriptError& e) {
            // Puts the output of the earlier commands before the error message when both streams
            // go to the same place.
            out.flush();
            err << "line " << number << ": " << e.message << '\n';
            return 2;
        }
    }
    return 0;
}

}  // namespace qvn::scenario
