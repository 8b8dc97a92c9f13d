// Smoke tests of the real main window on the offscreen platform: the user's clicks on its
// widgets reach the program, and what the program marks shows on screen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "files/posix_file_system.h"
#include "files/test_folder.h"
#include "program/program.h"
#include "toolkit/qt/platform.h"
#include "toolkit/qt/test_support.h"
#include "tools/mkmek/mkmek.h"

namespace qvn::app {
namespace {

constexpr int kNova = 8;  // chassisnum of "nva"

// A Nova within its 50 tons, and one of 60 tons.
constexpr const char* kMechs = R"(
file nva00usr.mek
tons 50
engine 8
name "Nova Prime"

file nva01usr.mek
tons 60
engine 8
name "Nova Overweight"
)";

// Colours as #rrggbb, so that a failure reads plainly.
constexpr const char* kLightRed = "#ff8080";  // &H8080FF
constexpr const char* kGrey = "#c0c0c0";

std::string name_of(const QColor& color) {
    return color.name().toStdString();
}

using qt::test_support::on_x11;
using qt::test_support::process_until;
using qt::test_support::settle;

std::vector<std::string> rows_of(const QListWidget& list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list.count(); ++i)
        rows.push_back(list.item(i)->text().toStdString());
    return rows;
}

// The program over a temporary mek folder, its main window shown as the splash would show
// it (the splash's six seconds left out) and standing once the load timers have done the
// folder work.
class MainWindowTest : public files::test_support::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        if (HasFatalFailure()) return;
        const std::string root = dir();
        std::string error;
        ASSERT_TRUE(mkmek::write_files(mkmek::parse_description(kMechs).files, root + "/mek",
                                       mkmek::Existing::Keep, error))
            << error;

        platform.attach(desktop);
        program = std::make_unique<program::Program>(desktop, fs, root);
        program->settings.mekfolder = root + "/mek";
        const toolkit::ScreenSize screen = desktop.screen();
        program->startup.screenwidth = screen.width;
        program->startup.screenheight = screen.height;
        desktop.run_handler([this] { program->main.formmain.form.show(); });

        ASSERT_TRUE(process_until([this] {
            QWidget* button = platform.widget_of(nova());
            return nova().enabled() && button != nullptr && button->isEnabled() &&
                   button->isVisible();
        })) << "the main window did not stand with the Nova button enabled";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(platform.window_of(program->main.formmain.form)));
    }

    toolkit::CommandButton& nova() const { return *program->main.formmain.chassisbuttons[kNova]; }

    template <class W>
    W& widget(const toolkit::Control& control) {
        auto* w = qobject_cast<W*>(platform.widget_of(control));
        EXPECT_NE(w, nullptr) << control.name();
        return *w;
    }

    void click_nova() {
        QTest::mouseClick(&widget<QPushButton>(nova()), Qt::LeftButton);
        settle();
    }

    qt::QtPlatform platform{*qApp};
    toolkit::Desktop desktop{platform.clock(), platform.services()};
    files::PosixFileSystem fs;
    std::unique_ptr<program::Program> program;
};

TEST_F(MainWindowTest, ClickOnTheNovaButtonListsItsMechsByName) {
    auto& list = widget<QListWidget>(program->main.formmain.List1);
    ASSERT_EQ(list.count(), 0);

    click_nova();

    EXPECT_EQ(rows_of(list), (std::vector<std::string>{"Nova Prime", "Nova Overweight"}));
    EXPECT_EQ(list.currentRow(), 0) << "the first entry is selected and loaded";
}

TEST_F(MainWindowTest, SelectingTheOverweightMechTurnsItsTonnageLightRed) {
    click_nova();
    auto& list = widget<QListWidget>(program->main.formmain.List1);
    ASSERT_EQ(list.count(), 2);
    auto& tons = widget<QLabel>(program->main.formmain.sheet.tonlabel);
    ASSERT_EQ(tons.text().toStdString(), "50");
    EXPECT_EQ(name_of(tons.palette().color(QPalette::Window)), kGrey) << "the legal mech is marked";

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(1)).center());
    settle();

    EXPECT_EQ(tons.text().toStdString(), "60");
    EXPECT_EQ(name_of(tons.palette().color(QPalette::Window)), kLightRed);
    EXPECT_TRUE(tons.autoFillBackground());
    // What is painted, away from the text at the left.
    const QImage shown = tons.grab().toImage();
    EXPECT_EQ(name_of(shown.pixelColor(shown.width() - 3, shown.height() / 2)), kLightRed);
}

// Runs the event loop as main() does, with the user's way out started once it runs, and
// gives the loop's exit status; -1 when it had not ended after 10 s.
int run_until_the_end(const std::function<void()>& way_out) {
    QTimer::singleShot(0, way_out);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    watchdog.start(10000);
    return QApplication::exec();
}

TEST_F(MainWindowTest, ExitEndsTheRunWithStatusZeroAfterWritingTheSettings) {
    QAction* exit = platform.action_of(program->main.formmain.exit);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(run_until_the_end([exit] { exit->trigger(); }), 0);
    EXPECT_TRUE(desktop.quitting());
    QFile settings(QString::fromStdString(dir() + "/QVN.fil"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.size(), 12000);
}

TEST_F(MainWindowTest, CloseBoxEndsTheRunWithStatusZero) {
    QWidget* main = platform.window_of(program->main.formmain.form);
    ASSERT_NE(main, nullptr);
    const int status = run_until_the_end([main] {
        if (on_x11()) {
            // The window manager's close, as the close box sends it.
            qt::test_support::run_tool(
                QStringLiteral("xdotool"),
                {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                 QString::number(main->winId()), QStringLiteral("key"), QStringLiteral("alt+F4")});
        } else {
            main->close();
        }
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(desktop.quitting());
}

}  // namespace
}  // namespace qvn::app
