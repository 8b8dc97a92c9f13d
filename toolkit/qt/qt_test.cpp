// Smoke tests of the Qt binding on the offscreen platform: the user's input reaches the
// model as its events, the model's changes reach the widgets, time passes on the loop.
#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include "test_support/qt/event_loop.h"
#include "test_support/qt/x11.h"
#include "toolkit/controls.h"
#include "toolkit/desktop.h"
#include "toolkit/form.h"
#include "toolkit/qt/platform.h"
#include "toolkit/timer.h"

namespace qvn::qt {
namespace {

using toolkit::Rect;

using test_support::frame_extents;
using test_support::on_x11;
using test_support::process_until;
using test_support::settle;

// A stand-in for the file lists, which fill themselves from the folder.
class FakeList final : public toolkit::ListControl {
public:
    // Takes the name before the kind, the reverse of the base constructor, so
    // form.add<FakeList>(nullptr, name, kind) reads like the other add calls. The kind is left to
    // the caller because the test needs one list of each sort from the same class.
    FakeList(toolkit::Form& form, toolkit::Control* container, std::string name,
             toolkit::ControlKind kind)
        : ListControl(form, container, kind, std::move(name)) {
        // The list is filled before it has a widget, so the test that expects two rows in the view
        // also shows that entries made earlier are carried into it.
        replace_entries({"alpha", "beta"});
    }
};

// Answers the next message box once it has stood for a few turns of the loop, so that
// timers come due while it is open.
class BoxAnswerer {
public:
    // The timer starts here, so an answerer must be made before the call that opens the box: that
    // call returns only once the box is answered. The timer runs on the box's own event loop. The
    // connection captures this, so the object has to stay where it is until the box is closed.
    explicit BoxAnswerer(std::function<void(QMessageBox&)> answer) : answer_(std::move(answer)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A tick with no box open leaves the count alone, because the second test is not
            // reached. With a box up, nine ticks return here and the tenth answers, so at 5 ms a
            // tick the box stands for about 50 ms.
            if (box == nullptr || ++turns_ < 10) return;
            // Stopped before the answer is given, so that a turn of the loop inside the callback
            // cannot answer twice. An answerer therefore serves one box; a test with several boxes
            // makes one for each.
            timer_.stop();
            answer_(*box);
        });
        timer_.start();
    }

private:
    // Must itself close the box, by a click or a key, or the handler that opened it goes on
    // waiting.
    std::function<void(QMessageBox&)> answer_;
    QTimer timer_;
    int turns_ = 0;
};

class QtBindingTest : public ::testing::Test {
protected:
    // Runs before each test body, so the desktop is attached before any form is shown or loaded.
    void SetUp() override { platform.attach(desktop); }

    // Shows the form and waits until its window stands on the (offscreen) screen.
    QWidget& show(toolkit::Form& f) {
        // Also serves to open a form again after an unload. The waits use EXPECT because ASSERT
        // returns without a value, which a function returning a reference cannot do.
        f.show();
        EXPECT_TRUE(process_until([&] {
            QWidget* w = platform.window_of(f);
            return w != nullptr && w->isVisible();
        }));
        QWidget* w = platform.window_of(f);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w, test_support::kPatienceMs));
        return *w;
    }

    // Gives the Qt widget behind a control and checks its class on the way, so a control bound to
    // another kind of widget fails with the control's name. Call it after show(), as a control may
    // have no widget before that.
    template <class W>
    W& widget(const toolkit::Control& control) {
        auto* w = qobject_cast<W*>(platform.widget_of(control));
        EXPECT_NE(w, nullptr) << control.name();
        return *w;
    }

    // The order of these three members matters. The desktop is built from the platform's clock and
    // services, and the form from the desktop; they are destroyed in the reverse order, so the
    // platform outlasts both.
    QtPlatform platform{*qApp};
    toolkit::Desktop desktop{platform.clock(), platform.services()};
    toolkit::Form form{desktop, "testform"};
};

TEST_F(QtBindingTest, ClickOnAButtonRunsItsHandlerOnce) {
    auto& button = form.add<toolkit::CommandButton>(nullptr, "Command1");
    button.set_caption("OK");
    button.set_place(Rect{150, 150, 1500, 450});
    int clicks = 0;
    button.on_click = [&] { ++clicks; };
    show(form);

    auto& push = widget<QPushButton>(button);
    EXPECT_EQ(push.text(), QStringLiteral("OK"));
    QTest::mouseClick(&push, Qt::LeftButton);
    // Checked with no turn of the loop in between: the handler runs while the click is being
    // delivered, not later from a queue.
    EXPECT_EQ(clicks, 1);
}

TEST_F(QtBindingTest, ChangesReachTheWidgetsOnceControlReturnsToTheLoop) {
    auto& label = form.add<toolkit::Label>(nullptr, "Label1");
    label.set_caption("before");
    label.set_place(Rect{0, 0, 3000, 300});
    QWidget& window = show(form);
    auto& shown = widget<QLabel>(label);

    // All the changes are made in one handler. The 1500 captions must come down to the last one,
    // 1499, since i stops there, and the label must still read "before" when run_handler returns.
    desktop.run_handler([&] {
        for (int i = 0; i < 1500; ++i)
            label.set_caption(std::to_string(i));
        // Red is in the low byte and blue in the high one, the reverse of the usual RGB notation:
        // 0x0000FF must reach the widget as QColor(255, 0, 0) and 0xFF0000 as QColor(0, 0, 255).
        label.set_backcolor(0x0000FF);  // red
        label.set_forecolor(0xFF0000);  // blue
        form.set_caption("QVN Scanner");
    });
    EXPECT_EQ(shown.text(), QStringLiteral("before")) << "painted inside the handler";

    settle();
    EXPECT_EQ(shown.text(), QStringLiteral("1499"));
    EXPECT_EQ(shown.palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(shown.palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("QVN Scanner"));
}

TEST_F(QtBindingTest, DisabledFormKeepsItsLookAndTakesNoInput) {
    auto& label = form.add<toolkit::Label>(nullptr, "countlabel");
    label.set_caption("Total Mechs");
    label.set_place(Rect{150, 0, 1500, 300});
    auto& list = form.add<toolkit::ListBox>(nullptr, "List1");
    list.set_place(Rect{150, 300, 1500, 900});
    for (const char* entry : {"Atlas", "Bushwacker"})
        list.add_item(entry);
    auto& button = form.add<toolkit::CommandButton>(nullptr, "Command1");
    button.set_caption("Copy");
    button.set_place(Rect{150, 1350, 1500, 450});
    int clicks = 0;
    button.on_click = [&] { ++clicks; };
    int selections = 0;
    list.on_click = [&] { ++selections; };
    QWidget& window = show(form);
    auto& push = widget<QPushButton>(button);
    auto& rows = widget<QListWidget>(list);
    // The reference picture is taken before any input, so the only thing that can alter the second
    // one is the disabling. Qt by itself draws disabled widgets greyed, which the comparison of
    // pixels would catch.
    const QImage enabled = window.grab().toImage();

    form.set_enabled(false);
    settle();
    EXPECT_EQ(window.grab().toImage(), enabled) << "the disabled window changed its look";
    QTest::mouseClick(&push, Qt::LeftButton);
    // An item view takes its mouse input on the viewport, not on the list widget itself. The click
    // aims at the second row; had it got through, list_index() would be 1 and not -1.
    QTest::mouseClick(rows.viewport(), Qt::LeftButton, {},
                      rows.visualItemRect(rows.item(1)).center());
    QTest::keyClick(&rows, Qt::Key_Down);
    settle();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(selections, 0);
    EXPECT_EQ(list.list_index(), -1);

    form.set_enabled(true);
    settle();
    QTest::mouseClick(&push, Qt::LeftButton);
    // One and not two: the click made while the form was disabled was dropped, not kept until it
    // was enabled again.
    EXPECT_EQ(clicks, 1);
}

// A dialog of the program: it disables the main window while it is open.
struct Dialog {
    // Controls are added in the order Tab visits them: name box, OK, Cancel. The references point
    // into the dialog's own form, so a Dialog must be built where it stays and not moved;
    // emplace_back on a deque does that and leaves the earlier elements in place.
    explicit Dialog(toolkit::Desktop& desktop)
        : form(desktop, "Formname"),
          newnametext(form.add<toolkit::TextBox>(nullptr, "newnametext")),
          ok(form.add<toolkit::CommandButton>(nullptr, "Command1")),
          cancel(form.add<toolkit::CommandButton>(nullptr, "Command2")) {
        form.set_style(toolkit::kBareDialog);
        form.set_place(Rect{2910, 2685, 3465, 2205});
        newnametext.set_place(Rect{360, 960, 2775, 375});
        ok.set_caption("OK");
        ok.set_place(Rect{360, 1680, 975, 375});
        ok.set_default(true);
        cancel.set_caption("Cancel");
        cancel.set_place(Rect{2160, 1680, 975, 375});
        cancel.set_cancel(true);
    }
    // Must stay the first member: the three references below are initialised by adding controls to
    // it, and members are built in the order they are declared.
    toolkit::Form form;
    toolkit::TextBox& newnametext;
    toolkit::CommandButton& ok;
    toolkit::CommandButton& cancel;
};

TEST_F(QtBindingTest, DialogThatDisablesTheMainWindowStaysInFrontOfIt) {
    form.set_place(Rect{1500, 1500, 6000, 4500});
    auto& button = form.add<toolkit::CommandButton>(nullptr, "commname");
    button.set_place(Rect{150, 150, 1500, 450});
    Dialog dialog(desktop);
    // Disabling the main window and showing the dialog happen in one handler, so the view learns
    // of both only when it ends. The dialog must still come out tied to the main window, although
    // that window is disabled by then.
    button.on_click = [&] {
        form.set_enabled(false);
        dialog.form.show();
    };
    QWidget& main = show(form);
    QTest::mouseClick(&widget<QPushButton>(button), Qt::LeftButton);
    ASSERT_TRUE(process_until([&] {
        QWidget* w = platform.window_of(dialog.form);
        return w != nullptr && w->isVisible();
    }));
    QWidget& shown = *platform.window_of(dialog.form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown, test_support::kPatienceMs));
    ASSERT_NE(shown.windowHandle(), nullptr);
    // The transient parent is what tells a window manager to keep the dialog above the main
    // window. This much can be checked on any platform; the real stacking below needs X11 and a
    // window manager.
    EXPECT_EQ(shown.windowHandle()->transientParent(), main.windowHandle());
    EXPECT_EQ(shown.windowModality(), Qt::WindowModal);
    if (!on_x11()) return;

    // A real click on the main window, beside the dialog; then a window of the test's own
    // is activated. The window manager takes its requests in turn, so once that window is
    // active the click has been dealt with.
    QWidget marker;
    // Placed clear of the main window, which at 15 units to the pixel starts at 100, 100 and is
    // 400 by 300, so the marker does not cover the spot that is clicked next.
    marker.setGeometry(1200, 950, 40, 40);
    marker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&marker, test_support::kPatienceMs));
    // Ten pixels in from the lower right corner, near 490, 390. The dialog covers roughly x 194 to
    // 425 and y 179 to 326, so the click lands on the main window and not on the dialog.
    test_support::click_screen(main.mapToGlobal(QPoint(main.width() - 10, main.height() - 10)));
    test_support::run_tool(QStringLiteral("xdotool"),
                           {QStringLiteral("windowactivate"), QString::number(marker.winId())});
    ASSERT_TRUE(process_until([&] { return marker.isActiveWindow(); }));
    // Listed from the bottom up, so a larger index means nearer to the user.
    const std::vector<unsigned long> order = test_support::stacking();
    const auto at = [&](const QWidget& w) {
        return std::find(order.begin(), order.end(), static_cast<unsigned long>(w.winId())) -
               order.begin();
    };
    EXPECT_GT(at(shown), at(main)) << "the dialog went behind the main window";
    // A window missing from the list gets the index order.size(), which would pass the check
    // above. This one makes sure that the dialog was really found.
    EXPECT_LT(at(shown), static_cast<long>(order.size()));
}

TEST_F(QtBindingTest, OpeningWindowTakesTheKeyboardAndReturnAndEscapePressItsButtons) {
    struct Row {
        const char* name;
        std::vector<Qt::Key> keys;
        int oks;
        int cancels;
    };
    // In the last row two Tabs lead from the name box over OK to Cancel. Return must then press
    // Cancel and not the default button, hence no OK and one Cancel.
    const Row rows[] = {
        {"Return in the name box presses OK", {Qt::Key_Return}, 1, 0},
        {"Enter of the keypad does the same", {Qt::Key_Enter}, 1, 0},
        {"Escape presses Cancel", {Qt::Key_Escape}, 0, 1},
        {"Return presses the button that has the focus",
         {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return},
         0,
         1},
    };
    // Each row its own dialog, all alive to the end: a form is known to the view by its place.
    std::deque<Dialog> dialogs;
    for (const Row& row : rows) {
        Dialog& dialog = dialogs.emplace_back(desktop);
        int oks = 0;
        int cancels = 0;
        dialog.ok.on_click = [&] { ++oks; };
        dialog.cancel.on_click = [&] { ++cancels; };
        QWidget& window = show(dialog.form);
        QWidget* box = platform.widget_of(dialog.newnametext);
        // The test gives no focus itself: opening the window must put it in the name box. The keys
        // below go to whatever has the focus, so without this wait they could miss the box.
        ASSERT_TRUE(process_until([&] { return QApplication::focusWidget() == box; }))
            << row.name << ": the name box has no focus";
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Hunter"));
        for (Qt::Key key : row.keys) {
            // Asked anew for each key, because a Tab before it may have moved the focus. If
            // nothing has the focus, the key goes to the window.
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr ? focus : &window, key);
        }
        settle();
        EXPECT_EQ(dialog.newnametext.text(), "Hunter") << row.name;
        EXPECT_EQ(oks, row.oks) << row.name;
        EXPECT_EQ(cancels, row.cancels) << row.name;
        // Unloaded before the iteration ends, since the handlers of this dialog refer to the
        // counters declared inside the loop body.
        dialog.form.unload();
        settle();
    }
}

TEST_F(QtBindingTest, TabReachesEveryControlThatTakesInputAndTheBarTakesItsKeys) {
    auto& notes = form.add<toolkit::TextBox>(nullptr, "Text1");
    notes.set_multiline(true);
    notes.set_place(Rect{0, 0, 3000, 900});
    auto& caption = form.add<toolkit::Label>(nullptr, "Label1");
    caption.set_place(Rect{0, 900, 3000, 255});
    auto& bar = form.add<toolkit::HScrollBar>(nullptr, "HScroll3");
    bar.set_place(Rect{0, 1200, 3000, 255});
    bar.set_range(0, 80, 5);
    auto& box = form.add<toolkit::CheckBox>(nullptr, "checklrm");
    box.set_caption("Alert on LRM points");
    box.set_place(Rect{0, 1500, 3000, 255});
    auto& list = form.add<toolkit::ListBox>(nullptr, "List1");
    list.set_place(Rect{0, 1800, 3000, 600});
    auto& button = form.add<toolkit::CommandButton>(nullptr, "commset");
    button.set_place(Rect{0, 2400, 1500, 375});
    show(form);

    // The label is left out because Tab must pass over it. The notes box stands at both ends, so
    // the last step checks that the focus wraps round.
    const std::vector<const toolkit::Control*> order{&notes, &bar, &box, &list, &button, &notes};
    ASSERT_TRUE(
        process_until([&] { return QApplication::focusWidget() == platform.widget_of(notes); }));
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), platform.widget_of(*order[i]))
            << "Tab " << i << " should reach " << order[i]->name();
    }
    // A multi-line edit in Qt takes Tab as a character unless told otherwise, so the focus moving
    // on is not enough; the text must have stayed empty too.
    EXPECT_EQ(notes.text(), "") << "Tab typed into the notes box";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), platform.widget_of(bar));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // The bar starts at 0, the low end of its range. The right arrow gives 1, Page Down adds the
    // large step of 5 for 6, and the left arrow gives 5.
    EXPECT_EQ(bar.value(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(bar.value(), 6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(bar.value(), 5);
}

TEST_F(QtBindingTest, WindowGetsTheFrameItsStyleGivesAtItsPlaceEveryTime) {
    using Style = toolkit::WindowStyle;
    struct Row {
        const char* name;
        Style style;
        bool own_title;  // a title bar the window draws, with exactly its boxes
        bool framed;     // the window manager's frame
        bool taskbar;
    };
    const Row rows[] = {
        {"the default frame is the window manager's", Style{}, false, true, true},
        {"no maximise box: the main window and the scanner",
         Style{.max_box = false, .resizable = false}, true, false, true},
        {"a title bar and no box: the scan settings window",
         Style{.close_box = false,
               .min_box = false,
               .max_box = false,
               .taskbar = false,
               .resizable = false},
         true, false, false},
        {"no title bar: the rename dialog", toolkit::kBareDialog, false, false, false},
    };
    std::deque<toolkit::Form> forms;
    for (const Row& row : rows) {
        toolkit::Form& f = forms.emplace_back(desktop, row.name);
        f.set_style(row.style);
        f.set_client_sized(true);
        f.set_place(Rect{3000, 2250, 4500, 1500});
        // Opened twice to catch a place that drifts: if the frame's size were added or dropped on
        // each opening, the second window would stand beside the first one's place.
        for (int opening = 1; opening <= 2; ++opening) {
            QWidget& window = show(f);
            EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("caption")) != nullptr,
                      row.own_title)
                << row.name;
            // A window that draws its own title bar is frameless for Qt as well, so this holds for
            // three of the four rows and not just for the one without a title.
            EXPECT_EQ(window.windowFlags().testFlag(Qt::FramelessWindowHint), !row.framed)
                << row.name;
            EXPECT_EQ(window.windowType() == Qt::Tool, !row.taskbar) << row.name;
            if (on_x11()) {
                // The frame as the window manager draws it: nothing around a window of
                // its own drawing, so no box the style lacks; a title bar on the others.
                std::vector<int> sides;
                // The extents come from the window manager some time after the window shows, in
                // the order left, right, top, bottom. The wait looks at the top alone, so the
                // other sides of an unframed window are checked after it.
                ASSERT_TRUE(process_until([&] {
                    sides = frame_extents(window);
                    return sides.size() == 4 && (sides[2] > 0) == row.framed;
                })) << row.name;
                if (!row.framed) {
                    EXPECT_EQ(sides, std::vector<int>(4, 0)) << row.name;
                }
                // The place is the frame's.
                ASSERT_TRUE(process_until([&] {
                    // Qt's geometry leaves the frame out, so its left and top widths are taken off
                    // to get the frame's corner. At 15 units to the pixel, 3000 and 2250 give 200
                    // and 150.
                    return window.geometry().topLeft() - QPoint(sides[0], sides[2]) ==
                           QPoint(200, 150);
                })) << row.name
                    << ", opening " << opening << ": " << window.geometry().x() - sides[0] << ","
                    << window.geometry().y() - sides[2];
            }
            f.unload();
            settle();
        }
    }
}

TEST_F(QtBindingTest, OwnTitleBarsBoxesCloseAndMinimise) {
    form.set_style({.max_box = false, .resizable = false});
    form.set_place(Rect{1500, 1500, 4095, 1740});
    QWidget& window = show(form);
    auto* caption = window.findChild<QWidget*>(QStringLiteral("caption"));
    ASSERT_NE(caption, nullptr);
    // The clicks below count from the right edge: a margin of 2, a box of 16, a gap of 2, then the
    // next box, with 8 to reach a box's middle. In a caption 273 wide they fall at x 263 and x
    // 245.
    const int middle = caption->height() / 2;
    // The close box ends the row; the minimise box stands left of it.
    QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(caption->width() - 2 - 8, middle));
    settle();
    EXPECT_FALSE(form.loaded()) << "the close box did not close";

    // The caption and window found before the unload are used again after this, so the test relies
    // on a form keeping its window from one opening to the next.
    show(form);
    QTest::mouseClick(caption, Qt::LeftButton, {},
                      QPoint(caption->width() - 2 - 16 - 2 - 8, middle));
    EXPECT_TRUE(process_until([&] { return window.isMinimized(); }));
    EXPECT_TRUE(form.loaded());
}

TEST_F(QtBindingTest, WindowIsPaintedBeforeTheNextTickRunsAHandler) {
    // As the scanner: shown, and a pass that holds the thread due at once.
    form.set_place(Rect{1500, 1500, 4095, 1740});
    auto& label = form.add<toolkit::Label>(nullptr, "Label2");
    label.set_caption("Cheat Scan Active");
    label.set_place(Rect{120, 120, 3855, 1200});
    auto& timer = form.add<toolkit::Timer>("Timer4");
    timer.set_interval(1);
    // Negative means not measured yet; the wait below ends as soon as a share from 0 to 1 is
    // stored.
    double grey_share = -1;
    timer.on_timer = [&] {
        // Turned off first, so the picture is taken at the first tick and no later one can replace
        // it with that of a window painted since.
        timer.set_timer_enabled(false);
        QWidget* window = platform.window_of(form);
        // What the screen shows, read back from the display.
        const QImage seen = QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
        int grey = 0;
        for (int y = 0; y < seen.height(); ++y) {
            for (int x = 0; x < seen.width(); ++x)
                grey += seen.pixelColor(x, y) == QColor(0xC0, 0xC0, 0xC0) ? 1 : 0;
        }
        // An empty picture counts as no grey at all. That avoids a division by zero and makes the
        // test fail on the share instead of running out its wait.
        grey_share = seen.isNull() ? 0 : 1.0 * grey / (seen.width() * seen.height());
    };
    desktop.run_handler([&] {
        form.show();
        timer.set_timer_enabled(true);
    });
    ASSERT_TRUE(process_until([&] { return grey_share >= 0; }));
    // Half is enough, as the label's text and its smoothed edges are not in the background colour.
    EXPECT_GT(grey_share, 0.5) << "the window was not painted when the tick came";
}

TEST_F(QtBindingTest, UsersSelectionRunsClickOnceAndSelectionFromCodeIsNotEchoed) {
    auto& list = form.add<toolkit::ListBox>(nullptr, "List1");
    list.set_place(Rect{0, 0, 3000, 1500});
    for (const char* entry : {"Atlas", "Bushwacker", "Cougar"})
        list.add_item(entry);
    std::vector<int> clicks;
    list.on_click = [&] { clicks.push_back(list.list_index()); };
    show(form);
    auto& rows = widget<QListWidget>(list);
    ASSERT_EQ(rows.count(), 3);

    QTest::mouseClick(rows.viewport(), Qt::LeftButton, {},
                      rows.visualItemRect(rows.item(1)).center());
    settle();
    EXPECT_EQ(clicks, (std::vector<int>{1}));

    list.set_list_index(2);  // the model runs Click itself, at once
    settle();
    EXPECT_EQ(rows.currentRow(), 2);
    // The single 2 is the Click run by the model. Were the widget's change of row sent back as the
    // user's, there would be a second one.
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));

    QTest::keyClick(&rows, Qt::Key_Up);
    settle();
    EXPECT_EQ(clicks, (std::vector<int>{1, 2, 1}));
}

TEST_F(QtBindingTest, CheckBoxAndScrollBarTakeTheUsersInputAsTheModelsEvents) {
    auto& box = form.add<toolkit::CheckBox>(nullptr, "checklrm");
    box.set_caption("Alert on LRM points");
    box.set_place(Rect{0, 0, 2055, 255});
    auto& bar = form.add<toolkit::HScrollBar>(nullptr, "HScroll1");
    bar.set_place(Rect{0, 600, 3000, 255});
    bar.set_range(1, 60, 4);
    int box_clicks = 0;
    box.on_click = [&] { ++box_clicks; };
    int changes = 0;
    bar.on_change = [&] { ++changes; };
    show(form);
    auto& check = widget<QCheckBox>(box);
    auto& scroll = widget<QScrollBar>(bar);

    // Aimed at the left end, where the check mark's square is.
    QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(8, check.height() / 2));
    settle();
    EXPECT_EQ(box.value(), 1);
    EXPECT_EQ(box_clicks, 1);
    EXPECT_TRUE(check.isChecked());

    // The right arrow moves by 1, a key beside the thumb by the large step.
    QTest::mouseClick(&scroll, Qt::LeftButton, {}, QPoint(scroll.width() - 4, scroll.height() / 2));
    QTest::keyClick(&scroll, Qt::Key_PageDown);
    settle();
    // From the low end, 1, the arrow gives 2 and the large step of 4 gives 6. Each move is one
    // change, so two are counted.
    EXPECT_EQ(bar.value(), 6);
    EXPECT_EQ(changes, 2);

    bar.set_value(10);
    settle();
    EXPECT_EQ(scroll.value(), 10);
    EXPECT_EQ(changes, 3) << "a value set from code came back as the user's";
}

TEST_F(QtBindingTest, MultiLineTextKeepsCrLfInTheModel) {
    auto& notes = form.add<toolkit::TextBox>(nullptr, "notes");
    notes.set_multiline(true);
    notes.set_place(Rect{0, 0, 3000, 1500});
    show(form);
    auto& edit = widget<QPlainTextEdit>(notes);

    notes.set_text("one\r\ntwo");
    settle();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("one\ntwo"));

    // The typing must follow "two", and the cursor need not be there after the text was set from
    // the model.
    edit.moveCursor(QTextCursor::End);
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClicks(&edit, QStringLiteral("3"));
    settle();
    // The edit holds bare line feeds, so the Return typed by the user has to be turned into CR LF
    // on its way to the model, without doubling the one already there.
    EXPECT_EQ(notes.text(), "one\r\ntwo\r\n3");
}

TEST_F(QtBindingTest, FullTextBoxKeepsTheCursorWhereTheUserTypes) {
    auto& notes = form.add<toolkit::TextBox>(nullptr, "notes");
    notes.set_multiline(true);
    // QPlainTextEdit has no length limit of its own, so the extra "fg" has to be cut by the
    // binding. Putting the shortened text back into the widget can send the cursor to the start,
    // which the last check guards against.
    notes.set_max_length(5);
    notes.set_place(Rect{0, 0, 3000, 1500});
    show(form);
    auto& edit = widget<QPlainTextEdit>(notes);

    QTest::keyClicks(&edit, QStringLiteral("abcdefg"));
    settle();
    EXPECT_EQ(notes.text(), "abcde");
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("abcde"));
    EXPECT_EQ(edit.textCursor().position(), 5) << "the cursor jumped away from the typing";
}

TEST_F(QtBindingTest, TimerTicksOnTheEventLoopUntilDisabled) {
    auto& timer = form.add<toolkit::Timer>("Timer1");
    timer.set_interval(1);
    int ticks = 0;
    timer.on_timer = [&] {
        if (++ticks == 3) timer.set_timer_enabled(false);
    };
    // Loaded but not shown: the timer has to tick without a window on the screen.
    form.load();

    EXPECT_TRUE(process_until([&] { return ticks >= 3; }));
    // Gives a timer that was not really stopped up to about 100 ms to show itself; at an interval
    // of 1 ms it would tick well past 3.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer.armed());
}

TEST_F(QtBindingTest, NoTickWhileAMessageBoxHoldsTheHandlerAndTicksGoOnAfterIt) {
    auto& timer = form.add<toolkit::Timer>("Timer3");
    timer.set_interval(1);
    int ticks = 0;
    timer.on_timer = [&] { ++ticks; };
    form.load();
    ASSERT_TRUE(process_until([&] { return ticks >= 1; }));

    // Stays at -1 if the answerer never runs. The handler starts after at least one tick, so the
    // comparison then fails and does not pass on two untouched values.
    int at_answer = -1;
    int at_open = -1;
    BoxAnswerer answerer([&](QMessageBox& box) {
        at_answer = ticks;
        box.button(QMessageBox::No)->click();
    });
    desktop.run_handler([&] {
        at_open = ticks;
        desktop.message_box("Deactivate?", "QVN", toolkit::kStyleYesNoStopDefaultNo);
    });
    // The box stays open for ten turns of 5 ms, while the timer is due every millisecond. Equal
    // counts therefore mean that the ticks were held back, not that there was no time for one.
    EXPECT_EQ(at_answer, at_open);

    const int after = ticks;
    EXPECT_TRUE(process_until([&] { return ticks > after; }));
}

TEST_F(QtBindingTest, HiddenFileListHasNoWidgetWhileDirectoryListIsShown) {
    auto& files = form.add<FakeList>(nullptr, "File1", toolkit::ControlKind::FileList);
    files.set_place(Rect{0, 0, 1500, 1500});
    auto& dirs = form.add<FakeList>(nullptr, "Dir1", toolkit::ControlKind::DirList);
    dirs.set_place(Rect{1500, 0, 1500, 1500});
    QWidget& window = show(form);

    EXPECT_EQ(platform.widget_of(files), nullptr);
    const auto lists = window.findChildren<QListWidget*>();
    // Searches the whole window, so a list widget that was made for the file list and merely
    // hidden would be found as well.
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists.front(), platform.widget_of(dirs));
    EXPECT_TRUE(lists.front()->isVisible());
    EXPECT_EQ(lists.front()->count(), 2);
}

TEST_F(QtBindingTest, CloseBoxLeavesTheDecisionToTheModel) {
    struct Row {
        const char* name;
        bool close_box;
        bool unloads;
    };
    const Row rows[] = {
        {"a window with a close box unloads", true, true},
        {"a window without a close box stays", false, false},
    };
    for (const Row& row : rows) {
        toolkit::Form dialog(desktop, row.name);
        toolkit::WindowStyle style;
        style.close_box = row.close_box;
        dialog.set_style(style);
        int unloads = 0;
        dialog.on_unload = [&] { ++unloads; };
        QWidget& window = show(dialog);

        // Sends the close event that a window manager's close request would cause, so it can also
        // be tried on a window that has no close box.
        window.close();
        settle();
        EXPECT_EQ(unloads, row.unloads ? 1 : 0) << row.name;
        EXPECT_EQ(dialog.loaded(), !row.unloads) << row.name;
        EXPECT_EQ(window.isVisible(), !row.unloads) << row.name;
    }
}

TEST_F(QtBindingTest, MessageBoxAsksAsItsStyleSaysWithTheScreenCurrentBehindIt) {
    auto& label = form.add<toolkit::Label>(nullptr, "Label1");
    label.set_place(Rect{0, 0, 3000, 300});
    show(form);
    auto& shown = widget<QLabel>(label);

    struct Row {
        const char* name;
        int style;
        QMessageBox::StandardButton press;  // NoButton: Return takes the default
        QMessageBox::Icon icon;
        int answer;
    };
    const Row rows[] = {
        {"Yes chosen", toolkit::kStyleYesNoStopDefaultNo, QMessageBox::Yes, QMessageBox::Critical,
         toolkit::kAnswerYes},
        {"Return takes the default, No", toolkit::kStyleYesNoStopDefaultNo, QMessageBox::NoButton,
         QMessageBox::Critical, toolkit::kAnswerNo},
        {"an OK box", toolkit::kStyleOkExclamation, QMessageBox::NoButton, QMessageBox::Warning, 1},
    };
    for (const Row& row : rows) {
        QString behind;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Made anew for each row, since an answerer stops after its first box.
        BoxAnswerer answerer([&](QMessageBox& box) {
            // Read while the handler is still inside message_box. The caption set just before it
            // can be on the label only if the pending changes were brought to the widgets before
            // the box opened.
            behind = shown.text();
            icon = box.icon();
            if (row.press == QMessageBox::NoButton) {
                QTest::keyClick(&box, Qt::Key_Return);
            } else {
                box.button(row.press)->click();
            }
        });
        int answer = 0;
        desktop.run_handler([&] {
            label.set_caption(row.name);
            answer = desktop.message_box("Delete?", "QVN", row.style);
        });
        EXPECT_EQ(answer, row.answer) << row.name;
        EXPECT_EQ(behind, QString::fromUtf8(row.name)) << row.name;
        EXPECT_EQ(icon, row.icon) << row.name;
    }
}

TEST_F(QtBindingTest, UsersMoveReachesTheModelAndOurOwnPlacingDoesNotComeBack) {
    // At 15 units to the pixel this is 139.5 by 89.5, which no window can stand at exactly. If the
    // rounded place came back as a move, left() would be a multiple of 15, such as 2085 or 2100,
    // and not 2092.5.
    form.set_place(Rect{2092.5, 1342.5, 4095, 1740});
    QWidget& window = show(form);
    settle();
    EXPECT_EQ(form.left(), 2092.5);
    EXPECT_EQ(form.top(), 1342.5);

    window.move(100, 50);
    settle();
    // A move that is not the binding's own is taken over in the model's units: 100 and 50 pixels
    // times 15 are 1500 and 750.
    EXPECT_EQ(form.left(), 1500);
    EXPECT_EQ(form.top(), 750);
}

}  // namespace
}  // namespace qvn::qt
