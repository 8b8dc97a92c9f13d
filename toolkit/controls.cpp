// Events and state of the control kinds.
#include "toolkit/controls.h"

#include <algorithm>
#include <atomic>

namespace qvn::toolkit {

// Turns user input and program changes into state and events. A user_* call is dropped unless the
// control is reachable, then goes through the setter or handler that the program itself uses.
// Setters store the new value before changed() and raise(), so a handler reads the new state.
// Sealing copies a kind's own fields beside the base's; restoring writes them straight back and
// raises no Click or Change here.
Input CommandButton::user_click() {
    if (!reachable()) return Input::Ignored;
    click();
    return Input::Taken;
}

void CheckBox::set_value(int value) {
    // Also ends the recursion when a Click handler sets the same value again.
    if (value_ == value) return;
    value_ = value;
    changed();
    raise(on_click);
}

Input CheckBox::user_click() {
    if (!reachable()) return Input::Ignored;
    set_value(value_ == 0 ? 1 : 0);
    return Input::Taken;
}

void CheckBox::seal_design() {
    Control::seal_design();
    design_value_ = value_;
}

void CheckBox::restore_design() {
    value_ = design_value_;
    Control::restore_design();
}

std::string ListControl::list(int i) const {
    if (i < 0 || i >= list_count()) return {};
    return entries_[static_cast<std::size_t>(i)];
}

void ListControl::seal_design() {
    Control::seal_design();
    design_entries_ = entries_;
    design_index_ = index_;
}

void ListControl::touch_entries() {
    // One count for every list, wherever it was made.
    static std::atomic<std::uint64_t> marks{0};
    // fetch_add returns the old count, so the first mark is 1 and no list is handed the field's
    // initial 0.
    entries_mark_ = marks.fetch_add(1, std::memory_order_relaxed) + 1;
}

void ListControl::restore_design() {
    // A new mark even if the entries come back equal, so a writer holding the old one can't take
    // the list for its own.
    touch_entries();
    entries_ = design_entries_;
    index_ = design_index_;
    Control::restore_design();
}

void ListControl::replace_entries(std::vector<std::string> entries) {
    touch_entries();
    entries_ = std::move(entries);
    index_ = -1;
    changed();
}

void ListControl::entries_rewritten() {
    // No new mark is needed here: mutable_entries() took one before the caller wrote.
    index_ = -1;
    changed();
}

void ListControl::set_index_quietly(int index) {
    if (index < -1 || index >= list_count()) return;
    index_ = index;
    changed();
}

void ListBox::add_item(std::string entry) {
    // Appending moves no earlier entry, so the selection stays valid and is kept.
    mutable_entries().push_back(std::move(entry));
    changed();
}

void ListBox::clear() {
    // A list already empty and unselected keeps its mark and reports no change.
    if (list_count() == 0 && list_index() == -1) return;
    replace_entries({});
}

void ListBox::set_list_index(int index) {
    if (index < -1 || index >= list_count()) return;
    set_index_quietly(index);
    if (index >= 0) raise(on_click);
}

Input ListBox::user_select(int index) {
    if (!reachable()) return Input::Ignored;
    // Stricter than set_list_index: -1 is refused, so this call can't clear the selection.
    if (index < 0 || index >= list_count()) return Input::Ignored;
    set_list_index(index);
    return Input::Taken;
}

Input ListBox::user_dblclick(int index) {
    if (!reachable()) return Input::Ignored;
    if (index < 0 || index >= list_count()) return Input::Ignored;
    // A double click is a click, then the double click itself; on screen the click came
    // with the first press already.
    if (index != list_index()) set_list_index(index);
    raise(on_dblclick);
    return Input::Taken;
}

void TextBox::set_text(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    changed();
}

Input TextBox::user_type(const std::string& text) {
    if (!reachable() || locked_) return Input::Ignored;
    if (max_length_ > 0) {
        // Count UTF-8 characters: a byte that doesn't continue one begins the next.
        int characters = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
            // The cut falls on the first byte of the character beyond the limit, so none is split:
            // with max_length_ 3, "añbc" is cut at byte 4 and leaves "añb".
            if (characters++ == max_length_) {
                set_text(text.substr(0, i));
                return Input::Taken;
            }
        }
    }
    set_text(text);
    return Input::Taken;
}

void TextBox::seal_design() {
    Control::seal_design();
    design_text_ = text_;
}

void TextBox::restore_design() {
    text_ = design_text_;
    Control::restore_design();
}

void PictureBox::set_picture(PictureRef picture) {
    if (picture_ == picture) return;
    picture_ = std::move(picture);
    changed();
}

void PictureBox::seal_design() {
    Control::seal_design();
    design_picture_ = picture_;
}

void PictureBox::restore_design() {
    picture_ = design_picture_;
    Control::restore_design();
}

Input Menu::user_click() {
    if (!reachable()) return Input::Ignored;
    raise(on_click);
    return Input::Taken;
}

void HScrollBar::set_value(int value) {
    // Clamped before the comparison: in a range of 0 to 10 with the value at 10, setting 50 raises
    // no Change.
    value = std::clamp(value, min_, max_);
    if (value_ == value) return;
    value_ = value;
    changed();
    raise(on_change);
}

void HScrollBar::set_range(int min, int max, int large_change) {
    min_ = min;
    // std::clamp needs its low bound no higher than its high one, so set_range(10, 5, 0) gives 10
    // to 10 with a step of 1.
    max_ = std::max(min, max);
    large_change_ = std::max(1, large_change);
    // Only the design sets the range; its value follows quietly, as the old bar did.
    value_ = std::clamp(value_, min_, max_);
    changed();
}

Input HScrollBar::user_scroll(int value) {
    if (!reachable()) return Input::Ignored;
    set_value(value);
    return Input::Taken;
}

void HScrollBar::seal_design() {
    Control::seal_design();
    design_value_ = value_;
}

void HScrollBar::restore_design() {
    value_ = design_value_;
    Control::restore_design();
}

}  // namespace qvn::toolkit
