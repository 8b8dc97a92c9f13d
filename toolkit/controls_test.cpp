/*
 * Checks how controls answer values set from code and input simulated as the user's. The controls
 * are added to a form that the fixture has already shown, then driven through their set_ methods
 * for the program's side and their user_ methods for the user's. Where events matter, handlers
 * append to a shared log, so one comparison covers which events ran, how often and in what order.
 * Elsewhere the Input result and the control's resulting state are compared.
 */
#include "toolkit/controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/test_desktop.h"

namespace qvn::toolkit {
namespace {

class ControlsTest : public ::testing::Test {
protected:
    // The form must be showing, since a hidden one ignores the user's input. This also loads it
    // while it has no controls, so the design state sealed by load() covers none of those a test
    // adds later.
    ControlsTest() { form.show(); }

    TestDesktop t;
    // Declared after t because the form registers with t.desktop when made and removes itself when
    // destroyed; members go in reverse order, so the desktop is still there for both.
    Form form{t.desktop, "form1"};
    std::vector<std::string> log;
};

TEST_F(ControlsTest, SelectingFromCodeRunsClickNestedAndAgainWhenAlreadySelected) {
    auto& list = form.add<ListBox>(nullptr, "List1");
    list.add_item("a");
    list.add_item("b");
    // Reading the text inside the handler shows that the selection has already moved when Click
    // runs.
    list.on_click = [&] { log.push_back("click " + list.text()); };

    list.set_list_index(1);
    log.push_back("after");
    list.set_list_index(1);

    // "click b" stands before "after" because Click runs inside set_list_index(), not later from a
    // queue. The last entry comes from selecting row 1 a second time.
    EXPECT_EQ(log, (std::vector<std::string>{"click b", "after", "click b"}));
    EXPECT_EQ(list.list_index(), 1);
}

TEST_F(ControlsTest, ClearingTheSelectionOrTheListRunsNoClick) {
    auto& list = form.add<ListBox>(nullptr, "List1");
    list.add_item("a");
    list.set_list_index(0);
    // Attached after the first selection, which therefore goes unlogged. The one click expected
    // below comes from selecting row 0 again after the -1.
    list.on_click = [&] { log.push_back("click"); };

    list.set_list_index(-1);
    EXPECT_EQ(list.list_index(), -1);
    list.set_list_index(0);
    list.clear();
    list.set_list_index(5);  // outside the list: nothing

    EXPECT_EQ(log, std::vector<std::string>{"click"});
    EXPECT_EQ(list.list_count(), 0);
    EXPECT_EQ(list.list_index(), -1);
    EXPECT_EQ(list.text(), "");
}

TEST_F(ControlsTest, ValuesSetFromCodeRaiseTheirEventOnlyWhenTheyDiffer) {
    auto& box = form.add<CheckBox>(nullptr, "check1");
    auto& bar = form.add<HScrollBar>(nullptr, "HScroll1");
    bar.set_range(1, 60, 4);
    box.on_click = [&] { log.push_back("click " + std::to_string(box.value())); };
    bar.on_change = [&] { log.push_back("change " + std::to_string(bar.value())); };

    box.set_value(1);
    box.set_value(1);
    // The click toggles the box from 1 back to 0, which gives "click 0"; the repeated set_value(1)
    // before it logs nothing.
    box.user_click();
    bar.set_value(7);
    bar.set_value(7);
    bar.user_scroll(99);  // beyond the end: the bar stops at its maximum

    EXPECT_EQ(log, (std::vector<std::string>{"click 1", "click 0", "change 7", "change 60"}));
}

TEST_F(ControlsTest, UserInputReachesOnlyEnabledVisibleControlsOnAnEnabledVisibleForm) {
    auto& frame = form.add<Frame>(nullptr, "Frame1");
    auto& button = form.add<CommandButton>(&frame, "Command1");
    button.on_click = [&] { log.push_back("click"); };

    // The lambdas capture nothing, so they convert to plain function pointers and get the objects
    // as arguments. Each unblock has to undo its block fully, as all cases share the same form,
    // frame and button.
    struct Case {
        const char* name;
        void (*block)(Form&, Frame&, CommandButton&);
        void (*unblock)(Form&, Frame&, CommandButton&);
    };
    const Case cases[] = {
        {"disabled button", [](Form&, Frame&, CommandButton& b) { b.set_enabled(false); },
         [](Form&, Frame&, CommandButton& b) { b.set_enabled(true); }},
        {"hidden button", [](Form&, Frame&, CommandButton& b) { b.set_visible(false); },
         [](Form&, Frame&, CommandButton& b) { b.set_visible(true); }},
        {"hidden frame", [](Form&, Frame& f, CommandButton&) { f.set_visible(false); },
         [](Form&, Frame& f, CommandButton&) { f.set_visible(true); }},
        {"disabled frame", [](Form&, Frame& f, CommandButton&) { f.set_enabled(false); },
         [](Form&, Frame& f, CommandButton&) { f.set_enabled(true); }},
        {"disabled form", [](Form& w, Frame&, CommandButton&) { w.set_enabled(false); },
         [](Form& w, Frame&, CommandButton&) { w.set_enabled(true); }},
        {"hidden form", [](Form& w, Frame&, CommandButton&) { w.hide(); },
         [](Form& w, Frame&, CommandButton&) { w.show(); }},
    };
    for (const Case& c : cases) {
        c.block(form, frame, button);
        EXPECT_EQ(button.user_click(), Input::Ignored) << c.name;
        c.unblock(form, frame, button);
        EXPECT_EQ(button.user_click(), Input::Taken) << c.name;
    }
    // One click per case, from the unblocked half. A click reported as Ignored that still ran the
    // handler would push the count above the number of cases.
    EXPECT_EQ(log.size(), std::size(cases));
}

TEST_F(ControlsTest, KindsTakeOnlyTheirOwnInput) {
    auto& label = form.add<Label>(nullptr, "Label1");
    auto& text = form.add<TextBox>(nullptr, "Text1");
    // NotSupported means the kind has no such input at all, unlike Ignored, which a button gives
    // while something blocks it.
    EXPECT_EQ(label.user_click(), Input::NotSupported);
    EXPECT_EQ(label.user_type("x"), Input::NotSupported);
    EXPECT_EQ(text.user_type("line 1\r\nline 2"), Input::Taken);
    EXPECT_EQ(text.text(), "line 1\r\nline 2");
}

TEST_F(ControlsTest, ABoxWithAMaximumLengthTakesThatManyTypedCharacters) {
    auto& text = form.add<TextBox>(nullptr, "Text1");
    text.set_max_length(5);
    // In the fourth case the kept text is five characters but 12 bytes in UTF-8, and only the
    // final x is dropped. In the last, a, b, the two characters of the line break and c make five.
    const struct {
        const char* name;
        std::string typed;
        std::string kept;
    } cases[] = {
        {"shorter text whole", "abc", "abc"},
        {"exactly the maximum", "abcde", "abcde"},
        {"longer text cut", "abcdefgh", "abcde"},
        {"characters, not bytes", "\xC3\xA9\xC3\xA9\xE2\x98\x83\xE2\x98\x83\xC3\xA9x",
         "\xC3\xA9\xC3\xA9\xE2\x98\x83\xE2\x98\x83\xC3\xA9"},
        {"a line break counts two", "ab\r\ncdef", "ab\r\nc"},
    };
    for (const auto& c : cases) {
        // Typing replaces the whole text, so the cases don't build on each other. The result is
        // Taken even when the text was cut.
        EXPECT_EQ(text.user_type(c.typed), Input::Taken) << c.name;
        EXPECT_EQ(text.text(), c.kept) << c.name;
    }
    // The limit of 5 holds for typing only: these 23 characters set from code stay whole.
    text.set_text("longer from the program");
    EXPECT_EQ(text.text(), "longer from the program");
}

TEST_F(ControlsTest, APictureCanBePassedFromOneBoxToAnother) {
    auto& shown = form.add<PictureBox>(nullptr, "Picture1(0)", ControlKind::PictureBox);
    auto& held = form.add<PictureBox>(nullptr, "Picture1(1)", ControlKind::PictureBox);
    // Two pixels by one at three bytes each need the six bytes given.
    held.set_picture(std::make_shared<Picture>(Picture{2, 1, {1, 2, 3, 4, 5, 6}}));
    shown.set_picture(held.picture());
    // An ASSERT, so that the test ends here on a null picture instead of reading through it below.
    ASSERT_NE(shown.picture(), nullptr);
    EXPECT_EQ(shown.picture()->width, 2);
}

}  // namespace
}  // namespace qvn::toolkit
