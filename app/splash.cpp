// The splash window's layout: a borderless window over the top-left part of its pictures.
#include "app/splash.h"

#include <string>

#include "app/artwork.h"

namespace qvn::app {

SplashControls make_splash_controls(toolkit::Form& f) {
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
    auto& timer1 = f.add<toolkit::Timer>("Timer1");
    timer1.set_interval(1500);
    std::array<toolkit::PictureBox*, 3> pictures{};
    for (int i = 0; i < 3; ++i) {
        auto& box = f.add<toolkit::PictureBox>(nullptr, "Picture1(" + std::to_string(i) + ")",
                                               toolkit::ControlKind::PictureBox);
        // Larger than the window, so the window shows the pictures' top-left part.
        box.set_place({0, 0, 7935, 6015});
        box.set_backcolor(toolkit::kWhite);
        box.set_picture(splash_picture(i));
        box.set_visible(i == 0);
        pictures[static_cast<std::size_t>(i)] = &box;
    }
    return SplashControls{.Timer1 = timer1, .Picture1 = pictures};
}

}  // namespace qvn::app
