// The program's own pictures, drawn by code: the three splash pictures, the main window's
// picture, the icon, and the pictures of the two information windows.
#pragma once

#include "toolkit/picture.h"

namespace qvn::app {

// The three splash pictures, 534 x 400 pixels each; index 0, 1 or 2.
toolkit::PictureRef splash_picture(int index);
// The main window's picture and the maker window's picture, 150 x 113 pixels.
toolkit::PictureRef mech_picture();
// The About window's logo, 200 x 54 pixels.
toolkit::PictureRef logo_picture();
// The program's icon, 32 x 32 pixels.
toolkit::PictureRef icon_picture();

}  // namespace qvn::app
