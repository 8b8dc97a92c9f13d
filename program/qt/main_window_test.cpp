// Smoke tests of the real main window on the offscreen platform: the user's clicks on its
// widgets reach the program, and what the program marks shows on screen.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QFile>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include "files/posix_file_system.h"
#include "program/program.h"
#include "record/catalogue.h"
#include "test_support/mek_fixture.h"
#include "test_support/qt/event_loop.h"
#include "test_support/qt/x11.h"
#include "test_support/test_folder.h"
#include "toolkit/qt/platform.h"

namespace qvn::app {
namespace {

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

using test_support::on_x11;
using test_support::process_until;
using test_support::settle;

std::vector<std::string> rows_of(const QListWidget& list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list.count(); ++i)
        rows.push_back(list.item(i)->text().toStdString());
    return rows;
}

// The program over a temporary mek folder, its main window shown as the splash would show
// it (the splash's six seconds left out) and standing once the load timers have done the
// folder work.
class MainWindowTest : public test_support::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        if (HasFatalFailure()) return;
        const std::string root = dir();
        ASSERT_TRUE(test_support::write_meks(kMechs, root + "/mek"));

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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(platform.window_of(program->main.formmain.form),
                                                 test_support::kPatienceMs));
    }

    toolkit::CommandButton& nova() const { return *program->main.formmain.chassisbutton("nva"); }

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
            test_support::run_tool(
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

TEST_F(MainWindowTest, EveryCriticalEntryAndEveryLongMechNameCanBeReadWhole) {
    ASSERT_TRUE(test_support::write_meks(R"(file nva02usr.mek
tons 50
name "Nova Mammoth Warhammer M"
crits ctorso "Engine" "Engine" "Engine" "Gyro" "Gyro" "Gyro" "Gyro" "Engine" "Engine" "Engine" "Engine" "Engine"
)",
                                         dir() + "/mek"));
    click_nova();
    auto& list = widget<QListWidget>(program->main.formmain.List1);
    ASSERT_EQ(list.count(), 3);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(2)).center());
    QTest::mouseClick(&widget<QPushButton>(program->main.formmain.criticals), Qt::LeftButton);
    settle();

    // The longest text a slot can show fits a list that does not scroll.
    auto& head = widget<QListWidget>(program->main.formmain.sheet.Headlist);
    ASSERT_TRUE(head.isVisible());
    ASSERT_FALSE(head.verticalScrollBar()->isVisible());
    const QFontMetrics metrics(head.font());
    const int room = head.viewport()->width();
    for (const record::ItemRow& row : record::itemcatalog()) {
        for (const std::string& text : row.texts) {
            const QString entry = QStringLiteral("12 - ") + QString::fromStdString(text);
            EXPECT_LE(metrics.horizontalAdvance(entry) + 6, room) << entry.toStdString();
        }
    }
    // In a list of twelve, which scrolls, an entry the bar leaves no room for shows whole
    // where the pointer rests.
    auto& ctorso = widget<QListWidget>(program->main.formmain.sheet.Ctorsolist);
    ASSERT_EQ(ctorso.count(), 12);
    ASSERT_TRUE(ctorso.verticalScrollBar()->isVisible());

    // A name cut at the edge of the variant list shows whole where the pointer rests.
    const QRect entry = list.visualItemRect(list.item(2));
    ASSERT_GT(QFontMetrics(list.font()).horizontalAdvance(list.item(2)->text()),
              list.viewport()->width())
        << "the name is not cut";
    QHelpEvent hover(QEvent::ToolTip, entry.center(), list.viewport()->mapToGlobal(entry.center()));
    QCoreApplication::sendEvent(list.viewport(), &hover);
    EXPECT_EQ(QToolTip::text().toStdString(), "Nova Mammoth Warhammer M");
}

TEST_F(MainWindowTest, FolderChooserShowsThePathAsATreeWithTheOpenFolderInView) {
    ASSERT_TRUE(std::filesystem::create_directories(dir() + "/mek/alpha"));
    ASSERT_TRUE(std::filesystem::create_directories(dir() + "/mek/beta"));
    platform.action_of(program->main.formmain.mekdir)->trigger();
    settle();
    auto& tree = widget<QListWidget>(program->chooser.formdirect.Dir1);
    ASSERT_TRUE(process_until([&] { return tree.isVisible(); }));
    const int open = program->chooser.formdirect.Dir1.open_index();
    ASSERT_EQ(tree.item(open)->text().toStdString(), "mek");
    ASSERT_EQ(tree.count(), open + 3);
    EXPECT_TRUE(tree.viewport()->rect().contains(tree.visualItemRect(tree.item(open))))
        << "the open folder is out of sight";

    // Where each entry's icon begins: one step in for each level of the path, the
    // sub-folders one step further, side by side. The list made tall enough to see all.
    tree.resize(tree.width(), 24 * tree.count());
    settle();
    ASSERT_FALSE(tree.verticalScrollBar()->isVisible());
    const QImage now = tree.viewport()->grab().toImage();
    const auto icon_left = [&](int row) {
        const QRect r = tree.visualItemRect(tree.item(row));
        const QColor back = now.pixelColor(0, r.center().y());
        for (int x = 1; x < r.right(); ++x) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                if (now.pixelColor(x, y) != back) return x;
            }
        }
        return -1;
    };
    int last = -1;
    for (int row = 0; row <= open; ++row) {
        const int at = icon_left(row);
        EXPECT_GT(at, last) << "level " << row;
        EXPECT_FALSE(tree.item(row)->icon().isNull()) << "level " << row;
        last = at;
    }
    EXPECT_GT(icon_left(open + 1), last);
    EXPECT_EQ(icon_left(open + 2), icon_left(open + 1));
}

TEST_F(MainWindowTest, HelpWindowTakesItsPlaceOnTheScreenAndItsControlsFollowItsSize) {
    {
        std::ofstream help(dir() + "/QVN.HLP");
        help << "QVNHELP 1\n= The red marks\n* red marks\nLight red.\n"
                "= Renaming\n* renaming\nThe Name button.\n= Moving\n* moving\nMove.\n";
    }
    platform.action_of(program->main.formmain.contents)->trigger();
    settle();
    toolkit::Form& viewer = program->help.winhelp.viewer.form;
    QWidget* window = platform.window_of(viewer);
    ASSERT_TRUE(
        process_until([&] { return window != nullptr || (window = platform.window_of(viewer)); }));
    ASSERT_TRUE(process_until([&] { return window->isVisible(); }));
    // 25, 25, 250, 250 of 1024 units across and down the screen, no smaller than the
    // controls need (200 pixels).
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    EXPECT_NEAR(window->x(), 25 * screen.width() / 1024.0, 1);
    EXPECT_GE(window->width(), std::max(200.0, 250 * screen.width() / 1024.0) - 1);

    window->resize(700, 500);
    settle();
    QWidget* topic = platform.widget_of(program->help.winhelp.viewer.topictext);
    ASSERT_NE(topic, nullptr);
    const QPoint corner = topic->mapTo(window, QPoint(topic->width(), topic->height()));
    EXPECT_NEAR(corner.x(), 700 - 8, 4) << "the topic text does not reach the right edge";
    EXPECT_NEAR(corner.y(), 500 - 8, 4) << "the topic text does not reach the bottom";

    // The index: Return in the search line finds.
    platform.action_of(program->main.formmain.search)->trigger();
    settle();
    QWidget* line = platform.widget_of(program->help.winhelp.viewer.searchtext);
    ASSERT_TRUE(process_until([&] { return line->isVisible(); }));
    line->setFocus();
    QTest::keyClicks(line, QStringLiteral("re"));
    QTest::keyClick(line, Qt::Key_Return);
    settle();
    EXPECT_EQ(program->help.winhelp.viewer.topiclist.entries(),
              (std::vector<std::string>{"red marks", "renaming"}));
}

}  // namespace
}  // namespace qvn::app
