// qvn-alarm-player: plays the cheat scan's beep patterns through the real beep service, for
// the test that records them from a sound server of its own.
//
//     qvn-alarm-player general STEP            the general pattern at alert step STEP
//     qvn-alarm-player missile BURSTS PAUSE    BURSTS bursts of 11, each then PAUSE ms
//     qvn-alarm-player nogap COUNT             COUNT beeps of a slot with no silence
//     qvn-alarm-player activate PROGRAMFOLDER  the program, "Activate", its message boxes
//
// The patterns run on the real clock; "activate" runs the program on a virtual one with the
// real answer to whether sound can be heard, and prints each message box as the scenario
// runner does. Every beep asked has sounded when the player ends.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QByteArray>

#include "cheatscan/alerts.h"
#include "files/posix_file_system.h"
#include "program/program.h"
#include "toolkit/clock.h"
#include "toolkit/control.h"
#include "toolkit/desktop.h"
#include "toolkit/form.h"
#include "toolkit/qt/platform_services.h"
#include "toolkit/qt/sound_server_beep.h"

namespace {

std::optional<int> number(std::string_view word) {
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// The real sound, and message boxes written out and answered at once.
class PrintedMessages final : public qvn::toolkit::Services {
public:
    explicit PrintedMessages(qvn::qt::QtServices& real) : real_(real) {}
    int message_box(const std::string& text, const std::string& title, int style) override {
        std::cout << "message " << title << " | " << text << " | " << style << '\n';
        return (style & 0xF) == 0 ? qvn::toolkit::kAnswerOk : qvn::toolkit::kAnswerNo;
    }
    void beep() override { real_.beep(); }
    std::optional<std::string> sound_unavailable() override { return real_.sound_unavailable(); }
    qvn::toolkit::ScreenSize screen() const override { return {}; }

private:
    qvn::qt::QtServices& real_;
};

int activate(qvn::qt::QtServices& real, const std::string& program_folder) {
    qvn::toolkit::VirtualClock clock;
    PrintedMessages services(real);
    qvn::toolkit::Desktop desktop(clock, services);
    qvn::files::PosixFileSystem fs;
    qvn::program::Program program(desktop, fs, program_folder);
    desktop.run_handler([&program] { program.Main(); });
    qvn::toolkit::advance(desktop, clock, 6001);
    qvn::toolkit::Form* formmain = desktop.find_form("formmain");
    qvn::toolkit::Control* common = formmain != nullptr ? formmain->find("common") : nullptr;
    if (common == nullptr || common->user_click() != qvn::toolkit::Input::Taken) {
        std::cerr << "no Activate to click\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The numbers after the mode; empty when one of them is not a number.
    std::vector<int> numbers;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::optional<int> n = number(args[i]);
        if (!n) break;
        numbers.push_back(*n);
    }
    const std::string mode = args.empty() ? "" : args[0];
    const std::size_t count = args.empty() ? 0 : args.size() - 1;
    const bool all_numbers = numbers.size() == count;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    QApplication app(argc, argv);

    if (mode == "nogap" && count == 1 && all_numbers) {
        qvn::qt::SoundServerBeep sound({.tone_ms = 50, .gap_ms = 0});
        for (int i = 0; i < numbers[0]; ++i) {
            if (!sound.beep()) return 1;
        }
        return 0;
    }
    qvn::qt::QtServices services;
    if (mode == "activate" && count == 1) return activate(services, args[1]);
    qvn::qt::QtClock clock;
    qvn::toolkit::Desktop desktop(clock, services);
    if (mode == "general" && count == 1 && all_numbers) {
        qvn::cheatscan::general_pattern(desktop, static_cast<std::int16_t>(numbers[0]));
        return 0;
    }
    if (mode == "missile" && count == 2 && all_numbers) {
        qvn::cheatscan::missile_pattern(desktop, numbers[0], static_cast<std::int16_t>(numbers[1]));
        return 0;
    }
    std::cerr << "usage: " << argv[0]
              << " general STEP | missile BURSTS PAUSE | nogap COUNT | activate PROGRAMFOLDER\n";
    return 2;
}
