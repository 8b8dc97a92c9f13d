/*
 * Checks a form's life cycle: loading at the first show, keeping its state while hidden, going
 * back to the design on unload, closing by the user and asking for focus. The tests drive forms
 * through these calls and compare their state with what is expected. Handlers append to a shared
 * log, so its entries show how often they ran, and an observer on the desktop counts the focus
 * requests.
 */
#include "toolkit/form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/test_desktop.h"

namespace qvn::toolkit {
namespace {

class FormTest : public ::testing::Test {
protected:
    TestDesktop t;
    // Members are built in order and destroyed in reverse, so the form, which is given t.desktop,
    // must stay below t.
    Form form{t.desktop, "dialog"};
    std::vector<std::string> log;
};

TEST_F(FormTest, ShowLoadsFirstAndLoadRunsBeforeTheWindowIsVisible) {
    form.on_load = [&] { log.push_back(form.visible() ? "load visible" : "load hidden"); };
    form.show();
    form.hide();
    form.show();
    EXPECT_EQ(log, std::vector<std::string>{"load hidden"});
    EXPECT_TRUE(form.loaded());
    EXPECT_TRUE(form.visible());
}

TEST_F(FormTest, HideKeepsStateAndUnloadReturnsToTheDesign) {
    auto& label = form.add<Label>(nullptr, "Label1");
    label.set_caption("design");
    auto& list = form.add<ListBox>(nullptr, "List1");
    form.show();
    label.set_caption("changed");
    list.add_item("x");
    form.set_enabled(false);

    form.hide();
    EXPECT_EQ(label.caption(), "changed");
    EXPECT_FALSE(form.enabled());

    form.unload();
    EXPECT_FALSE(form.loaded());
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(label.caption(), "design");
    EXPECT_EQ(list.list_count(), 0);
    EXPECT_TRUE(form.enabled());
}

TEST_F(FormTest, UnloadRunsItsHandlerOnceEvenWhenTheHandlerUnloadsAgain) {
    form.on_unload = [&] {
        log.push_back("unload");
        // This call comes while the outer unload() is still in its handler; the single log entry
        // shows that the handler is not entered again.
        form.unload();
    };
    form.show();
    form.unload();
    form.unload();
    EXPECT_EQ(log, std::vector<std::string>{"unload"});
}

TEST_F(FormTest, TheCloseBoxUnloadsOnlyAReachableWindowThatHasOne) {
    form.on_unload = [&] { log.push_back("unload"); };
    form.show();
    form.set_enabled(false);
    EXPECT_EQ(form.user_close(), Input::Ignored);
    form.set_enabled(true);
    EXPECT_EQ(form.user_close(), Input::Taken);

    Form boxless{t.desktop, "splash"};
    boxless.set_style({.title_bar = false, .close_box = false});
    boxless.show();
    EXPECT_EQ(boxless.user_close(), Input::Ignored);
    EXPECT_TRUE(boxless.loaded());
    EXPECT_EQ(log, std::vector<std::string>{"unload"});
}

TEST_F(FormTest, FocusIsAskedForOnlyOnAVisibleWindow) {
    struct Observer : DesktopObserver {
        int focus = 0;
        void control_changed(Control&) override {}
        void form_changed(Form&) override {}
        void focus_requested(Form&) override { ++focus; }
        void timers_changed() override {}
        void quit_requested() override {}
    } observer;
    t.desktop.set_observer(&observer);
    form.show();
    form.hide();
    form.set_focus();
    EXPECT_EQ(observer.focus, 0);
    form.show();
    form.set_focus();
    EXPECT_EQ(observer.focus, 1);
    // The observer is a local and ends with this body, before the fixture's desktop does, so it
    // must be detached here.
    t.desktop.set_observer(nullptr);
}

}  // namespace
}  // namespace qvn::toolkit
