// The control kinds the windows are made of, each with the events and properties the
// program uses and nothing more. Events are plain callbacks that the program wires once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/picture.h"

namespace qvn::toolkit {

class CommandButton final : public Control {
public:
    CommandButton(Form& form, Control* container, std::string name)
        : Control(form, container, ControlKind::CommandButton, std::move(name)) {}

    std::function<void()> on_click;
    // The program presses a button by running its handler, as the old code called it.
    void click() { raise(on_click); }
    Input user_click() override;

    // Design: Return presses the form's default button, Escape its cancel button.
    bool is_default() const { return default_; }
    void set_default(bool on) { default_ = on; }
    bool is_cancel() const { return cancel_; }
    void set_cancel(bool on) { cancel_ = on; }

private:
    bool default_ = false;
    bool cancel_ = false;
};

// A check box holds 0 or 1. A value set from code that differs raises Click at once; a
// user's click toggles the value and raises Click.
class CheckBox final : public Control {
public:
    CheckBox(Form& form, Control* container, std::string name)
        : Control(form, container, ControlKind::CheckBox, std::move(name)) {}

    std::function<void()> on_click;
    int value() const { return value_; }
    void set_value(int value);
    Input user_click() override;
    void seal_design() override;
    void restore_design() override;

private:
    int value_ = 0;
    int design_value_ = 0;
};

class Label final : public Control {
public:
    Label(Form& form, Control* container, std::string name)
        : Control(form, container, ControlKind::Label, std::move(name)) {}
};

// A frame groups controls; its caption is drawn in its border. A frame without caption
// draws a plain border.
class Frame final : public Control {
public:
    Frame(Form& form, Control* container, std::string name)
        : Control(form, container, ControlKind::Frame, std::move(name)) {}
};

// Entries and a selection, shared by the list box and the file, directory and drive lists.
class ListControl : public Control {
public:
    ListControl(Form& form, Control* container, ControlKind kind, std::string name)
        : Control(form, container, kind, std::move(name)) {
        set_backcolor(kWhite);
        touch_entries();
    }

    int list_count() const { return static_cast<int>(entries_.size()); }
    // Changes with every change that may touch the entries, and no two lists ever share
    // one: a list still under the mark that its last writer saw holds what it wrote.
    std::uint64_t entries_mark() const { return entries_mark_; }
    const std::vector<std::string>& entries() const { return entries_; }
    // The entry at i, or the empty text outside the list.
    std::string list(int i) const;
    int list_index() const { return index_; }
    // How entry i is drawn: plain, or (in a folder list) indented by its level in the tree
    // with the icon of an open or a closed folder.
    enum class EntryIcon { None, OpenFolder, ClosedFolder };
    struct EntryLook {
        int level = 0;
        EntryIcon icon = EntryIcon::None;
    };
    virtual EntryLook entry_look(int /*i*/) const { return {}; }
    // The selected entry's text; empty when none is selected.
    std::string text() const override { return list(index_); }

    void seal_design() override;
    void restore_design() override;

protected:
    // For the kinds that fill themselves (the file lists).
    void replace_entries(std::vector<std::string> entries);
    // After mutable_entries() was written over: the selection goes, as with replace_entries.
    void entries_rewritten();
    void set_index_quietly(int index);
    std::vector<std::string>& mutable_entries() {
        touch_entries();
        return entries_;
    }

private:
    void touch_entries();

    std::vector<std::string> entries_;
    std::uint64_t entries_mark_ = 0;
    int index_ = -1;
    std::vector<std::string> design_entries_;
    int design_index_ = -1;
};

// Setting the selected index from code runs Click at once, nested in the code that set it,
// also when the entry is selected already. Index -1 clears the selection, emptying the list
// clears it too, and neither runs Click. An index outside the list changes nothing.
class ListBox final : public ListControl {
public:
    ListBox(Form& form, Control* container, std::string name)
        : ListControl(form, container, ControlKind::ListBox, std::move(name)) {}

    std::function<void()> on_click;
    std::function<void()> on_dblclick;

    void add_item(std::string entry);
    // Empties the list and fills it with entries at once; no Click, as emptying runs none.
    void set_entries(std::vector<std::string> entries) { replace_entries(std::move(entries)); }
    // The same in place: fill gets the entries and leaves them holding exactly the new ones.
    // The strings there lend their storage, so refilling a list allocates little or nothing.
    template <class Fill>
    void rewrite_entries(Fill&& fill) {
        fill(mutable_entries());
        entries_rewritten();
    }
    void clear();
    void set_list_index(int index);
    // Selects index (or nothing, -1) without running Click: for keeping the selection on an
    // entry that the program has moved in the list.
    void select_quietly(int index) { set_index_quietly(index); }

    Input user_select(int index) override;
    Input user_dblclick(int index) override;
};

// One line or multi-line. The user's typing replaces the text.
class TextBox final : public Control {
public:
    TextBox(Form& form, Control* container, std::string name)
        : Control(form, container, ControlKind::TextBox, std::move(name)) {
        set_backcolor(kWhite);
    }

    std::string text() const override { return text_; }
    void set_text(std::string text);
    bool multiline() const { return multiline_; }
    void set_multiline(bool on) { multiline_ = on; }
    // A multi-line box with a vertical scroll bar; the design decides it.
    bool scrollbar() const { return scrollbar_; }
    void set_scrollbar(bool on) { scrollbar_ = on; }
    // A locked box shows its text and takes no typing.
    bool locked() const { return locked_; }
    void set_locked(bool on) { locked_ = on; }
    // The most characters the user can type into the box, 0 for any number; typing beyond
    // it is cut off there. The program's own texts are not cut.
    int max_length() const { return max_length_; }
    void set_max_length(int characters) { max_length_ = characters; }

    Input user_type(const std::string& text) override;
    void seal_design() override;
    void restore_design() override;

private:
    std::string text_;
    std::string design_text_;
    bool multiline_ = false;
    bool scrollbar_ = false;
    bool locked_ = false;
    int max_length_ = 0;
};

// A picture box draws its picture unscaled from the top-left corner; an image control (and
// a picture box set to stretch) scales it to fill the control.
class PictureBox final : public Control {
public:
    PictureBox(Form& form, Control* container, std::string name, ControlKind kind)
        : Control(form, container, kind, std::move(name)) {}

    const PictureRef& picture() const { return picture_; }
    void set_picture(PictureRef picture);
    bool stretch() const { return stretch_; }
    void set_stretch(bool on) { stretch_ = on; }

    void seal_design() override;
    void restore_design() override;

private:
    PictureRef picture_;
    PictureRef design_picture_;
    bool stretch_ = false;
};

// A menu of the form's menu bar (no container) or an entry of one (its menu as container).
class Menu final : public Control {
public:
    Menu(Form& form, Control* container, std::string name)
        : Control(form, container, ControlKind::Menu, std::move(name)) {}

    std::function<void()> on_click;
    Input user_click() override;
};

// A horizontal scroll bar: a value within min..max; the arrows move it by 1, a click beside
// the thumb by the large step. A value set from code that differs raises Change at once.
class HScrollBar final : public Control {
public:
    HScrollBar(Form& form, Control* container, std::string name)
        : Control(form, container, ControlKind::HScrollBar, std::move(name)) {}

    std::function<void()> on_change;
    int value() const { return value_; }
    // A value outside min..max is taken to the nearest end, as the bar cannot show it.
    void set_value(int value);
    int min() const { return min_; }
    int max() const { return max_; }
    int large_change() const { return large_change_; }
    void set_range(int min, int max, int large_change);

    Input user_scroll(int value) override;
    void seal_design() override;
    void restore_design() override;

private:
    int value_ = 0;
    int min_ = 0;
    int max_ = 32767;
    int large_change_ = 1;
    int design_value_ = 0;
};

}  // namespace qvn::toolkit
