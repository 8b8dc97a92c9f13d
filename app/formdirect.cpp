// The folder chooser's layout, in twips.
#include "app/formdirect.h"

namespace qvn::app {

namespace {

using toolkit::Form;

Form& styled(Form& f) {
    f.set_style(toolkit::kBareDialog);
    f.set_place({0, 0, 3495, 3330});
    return f;
}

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

FormDirect::FormDirect(toolkit::Desktop& desktop, files::FileSystem& fs)
    : form(desktop, "formdirect"),
      Label1(title(styled(form))),
      Drive1(placed<files::DriveList>(form, "Drive1", {480, 720, 2535, 315}, fs)),
      Dir1(placed<files::DirList>(form, "Dir1", {480, 1080, 2535, 1380}, fs)),
      Command1(button(form, "Command1", "OK", {480, 2760, 975, 375})),
      Command2(button(form, "Command2", "Cancel", {2040, 2760, 975, 375})) {
    Command1.set_default(true);
    Command2.set_cancel(true);
}

}  // namespace qvn::app
