// The help calls as our viewer takes them.
#include "help/winhelp.h"

namespace qvn::help {

namespace {

constexpr double kTwipsPerPixel = 15;
// A double, so the division keeps fractions: 512 units on a screen 1920 pixels wide are 960
// pixels, or 14400 twips.
constexpr double kHelpUnits = 1024;

// Null for an unknown command, which WinHelpA then records by its number. A command added to the
// switch there needs its name here too.
const char* command_name(unsigned command) {
    switch (command) {
        case HELP_QUIT:
            return "HELP_QUIT";
        case HELP_CONTENTS:
            return "HELP_CONTENTS";
        case HELP_PARTIALKEY:
            return "HELP_PARTIALKEY";
        case HELP_SETWINPOS:
            return "HELP_SETWINPOS";
        default:
            return nullptr;
    }
}

// Stops at max characters or at the zero, whichever comes first: rgchMember may fill both its
// characters and have no closing zero. text must not be null; data_text checks that beforehand.
std::string quoted(const char* text, std::size_t max) {
    std::string out = "\"";
    for (std::size_t i = 0; i < max && text[i] != '\0'; ++i)
        out += text[i];
    return out + "\"";
}

// The data as the command reads it; nothing for a command that doesn't read it.
std::string data_text(unsigned command, const HelpData& data) {
    if (command == HELP_QUIT) return {};
    // From here on the type held decides the form, not the command, so a number sent with
    // HELP_PARTIALKEY is recorded as a number.
    if (const auto* n = std::get_if<std::uintptr_t>(&data)) return " " + std::to_string(*n);
    if (const auto* w = std::get_if<const HELPWININFO*>(&data)) {
        if (*w == nullptr) return " null";
        const HELPWININFO& i = **w;
        std::string out;
        for (std::int32_t v : {i.wStructSize, i.x, i.y, i.dx, i.dy, i.wMax})
            out += " " + std::to_string(v);
        return out + " " + quoted(i.rgchMember, sizeof i.rgchMember);
    }
    // The other two alternatives have returned above, so this get finds its type.
    const char* text = std::get<const char*>(data);
    if (text == nullptr) return " null";
    return " " + quoted(text, std::string::npos);
}

}  // namespace

WinHelp::WinHelp(toolkit::Desktop& desktop, files::FileSystem& fs) : viewer(desktop, fs) {}

bool WinHelp::WinHelpA(const std::string& owner, const std::string& file, unsigned command,
                       HelpData data) {
    const char* name = command_name(command);
    // Recorded before the command is carried out, so a refused call leaves its line as well.
    calls_.push_back("WinHelpA " + owner + " " + file + " " +
                     (name != nullptr ? std::string(name) : std::to_string(command)) +
                     data_text(command, data));
    switch (command) {
        case HELP_SETWINPOS: {
            const auto* w = std::get_if<const HELPWININFO*>(&data);
            // Without a placement record the viewer stays where it is and the call is refused.
            if (w == nullptr || *w == nullptr) return false;
            const HELPWININFO& i = **w;
            // The placement counts 1024 units across the screen and 1024 down it.
            const toolkit::ScreenSize screen = viewer.form.desktop().screen();
            const auto across = [&](std::int32_t units) {
                return units * screen.width / kHelpUnits * kTwipsPerPixel;
            };
            const auto down = [&](std::int32_t units) {
                return units * screen.height / kHelpUnits * kTwipsPerPixel;
            };
            viewer.place({across(i.x), down(i.y), across(i.dx), down(i.dy)});
            return true;
        }
        case HELP_CONTENTS:
            viewer.show_contents(file);
            return true;
        case HELP_PARTIALKEY: {
            const auto* key = std::get_if<const char*>(&data);
            // A missing or null key becomes empty text, which lists the whole index.
            viewer.show_index(file, key != nullptr && *key != nullptr ? *key : "");
            return true;
        }
        case HELP_QUIT:
            // Unloading also makes the viewer drop the file it has read.
            viewer.form.unload();
            return true;
        default:
            return false;
    }
}

}  // namespace qvn::help
