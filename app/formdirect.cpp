// The folder chooser's layout, in twips.
#include "app/formdirect.h"

namespace qvn::app {

namespace {

using toolkit::Form;

// Builds the chooser's form control by control. placed adds a control straight to the form, passes
// on what else its constructor needs, such as the file system for the two lists, and gives it its
// rectangle; title and button build on it. The result holds references to controls added to the
// form, so it must not be used after the form is gone.
template <class T, class... Args>
T& placed(Form& f, const char* name, toolkit::Rect r, Args&... args) {
    T& c = f.add<T>(nullptr, name, args...);
    c.set_place(r);
    return c;
}

toolkit::Label& title(Form& f) {
    auto& l = placed<toolkit::Label>(f, "Label1", {240, 240, 3015, 375});
    l.set_caption("Mek Folder Location");
    l.set_alignment(toolkit::Alignment::Center);
    l.set_font({.size = 13.5});
    return l;
}

toolkit::CommandButton& button(Form& f, const char* name, const char* caption, toolkit::Rect r) {
    auto& b = placed<toolkit::CommandButton>(f, name, r);
    b.set_caption(caption);
    return b;
}

}  // namespace

FormDirectControls make_formdirect_controls(Form& f, files::FileSystem& fs) {
    f.set_style(toolkit::kBareDialog);
    // The lists and the Cancel button all end at 3015 (480 + 2535 and 2040 + 975), which leaves
    // the same 480 twips on the right as on the left.
    f.set_place({0, 0, 3495, 3330});
    toolkit::Label& label1 = title(f);
    auto& drive1 = placed<files::DriveList>(f, "Drive1", {480, 720, 2535, 315}, fs);
    auto& dir1 = placed<files::DirList>(f, "Dir1", {480, 1080, 2535, 1380}, fs);
    toolkit::CommandButton& ok = button(f, "Command1", "OK", {480, 2760, 975, 375});
    ok.set_default(true);
    toolkit::CommandButton& cancel = button(f, "Command2", "Cancel", {2040, 2760, 975, 375});
    cancel.set_cancel(true);
    return FormDirectControls{
        .Label1 = label1,
        .Drive1 = drive1,
        .Dir1 = dir1,
        .Command1 = ok,
        .Command2 = cancel,
    };
}

}  // namespace qvn::app
