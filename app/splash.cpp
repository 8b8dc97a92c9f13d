// The splash window's layout: a borderless window over the top-left part of its pictures.
#include "app/splash.h"

#include <string>

#include "app/artwork.h"

namespace qvn::app {

namespace {

toolkit::Form& styled(toolkit::Form& f) {
    f.set_style({.title_bar = false,
                 .close_box = false,
                 .min_box = false,
                 .max_box = false,
                 .taskbar = false,
                 .resizable = false,
                 .border = false,
                 .icon = false});
    f.set_client_sized(true);
    f.set_place({0, 0, 7815, 5610});
    return f;
}

}  // namespace

Splash::Splash(toolkit::Desktop& desktop)
    : form(desktop, "splash"), Timer1(styled(form).add<toolkit::Timer>("Timer1")) {
    Timer1.set_interval(1500);
    for (int i = 0; i < 3; ++i) {
        auto& box = form.add<toolkit::PictureBox>(nullptr, "Picture1(" + std::to_string(i) + ")",
                                                  toolkit::ControlKind::PictureBox);
        // Larger than the window, so the window shows the pictures' top-left part.
        box.set_place({0, 0, 7935, 6015});
        box.set_backcolor(toolkit::kWhite);
        box.set_picture(splash_picture(i));
        box.set_visible(i == 0);
        Picture1[static_cast<std::size_t>(i)] = &box;
    }
}

}  // namespace qvn::app
