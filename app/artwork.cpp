// Drawing the program's pictures: gradients, a mech seen from the front, and block letters
// from a small 5 x 7 font. Everything is drawn once, on first use, and shared.
#include "app/artwork.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>

namespace qvn::app {

namespace {

// Paints pictures pixel by pixel into a buffer of RGB bytes and hands them out as shared
// references. Canvas owns the buffer while it draws; its shapes end in pixel(), which clips, and a
// later shape covers an earlier one, so the order of calls is the stacking order. Letters come
// from the font table through glyph(), and the mech is a set of scaled boxes. done() gives the
// buffer away and must be the last call on a canvas. The public functions draw on their first
// call, into function statics, and afterwards return the same picture.
struct Rgb {
    int r, g, b;
};

// Blends each channel linearly: t 0 gives a and t 1 gives b, and the cast drops fractions. Red 12
// and red 40 at t 0.5 give 12 + 28 * 0.5 = 26. A t outside 0 to 1 runs past the two colours;
// pixel() clamps the result.
Rgb mix(Rgb a, Rgb b, double t) {
    return {static_cast<int>(a.r + (b.r - a.r) * t), static_cast<int>(a.g + (b.g - a.g) * t),
            static_cast<int>(a.b + (b.b - a.b) * t)};
}

class Canvas {
public:
    Canvas(int width, int height) : picture_(std::make_shared<toolkit::Picture>()) {
        picture_->width = width;
        picture_->height = height;
        // Three bytes a pixel, rows from the top without padding, all black at first. The cast
        // comes first so that the whole product is computed as size_t.
        picture_->rgb.assign(static_cast<std::size_t>(width) * height * 3, 0);
    }

    int width() const { return picture_->width; }
    int height() const { return picture_->height; }

    void pixel(int x, int y, Rgb c) {
        // Shapes may hang over the edge because of this test. Without it a negative x would land
        // in the row above, or outside the buffer.
        if (x < 0 || y < 0 || x >= width() || y >= height()) return;
        // On a canvas 150 wide, pixel (2, 1) starts at byte (150 + 2) * 3 = 456.
        const std::size_t at = (static_cast<std::size_t>(y) * width() + x) * 3;
        picture_->rgb[at] = static_cast<std::uint8_t>(std::clamp(c.r, 0, 255));
        picture_->rgb[at + 1] = static_cast<std::uint8_t>(std::clamp(c.g, 0, 255));
        picture_->rgb[at + 2] = static_cast<std::uint8_t>(std::clamp(c.b, 0, 255));
    }

    void vertical_gradient(Rgb top, Rgb bottom) {
        for (int y = 0; y < height(); ++y) {
            // Dividing by height - 1 gives the last row exactly the bottom colour: of 400 rows,
            // row 399 gets t = 1. A single row would divide by zero, so it takes the top colour.
            const Rgb c = mix(top, bottom, height() > 1 ? double(y) / (height() - 1) : 0);
            for (int x = 0; x < width(); ++x)
                pixel(x, y, c);
        }
    }

    void rect(int x, int y, int w, int h, Rgb c) {
        // The far edges are exclusive, and a width or height of zero or less draws nothing.
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i)
                pixel(i, j, c);
        }
    }

    // The strips lie inside the given box, so a thicker frame grows inwards. The corners are
    // painted twice in the same colour.
    void frame(int x, int y, int w, int h, int thickness, Rgb c) {
        rect(x, y, w, thickness, c);
        rect(x, y + h - thickness, w, thickness, c);
        rect(x, y, thickness, h, c);
        rect(x + w - thickness, y, thickness, h, c);
    }

    // A grid of faint lines, as on a targeting display.
    void grid(int step, Rgb c) {
        // The step must be above zero, or the loops never end.
        for (int x = 0; x < width(); x += step)
            rect(x, 0, 1, height(), c);
        for (int y = 0; y < height(); y += step)
            rect(0, y, width(), 1, c);
    }

    void disc(int cx, int cy, int radius, Rgb c) {
        for (int y = -radius; y <= radius; ++y) {
            for (int x = -radius; x <= radius; ++x) {
                // Comparing squares avoids a root. The centre pixel counts too, so radius 6 is 13
                // pixels across.
                if (x * x + y * y <= radius * radius) pixel(cx + x, cy + y, c);
            }
        }
    }

    // Block letters, each dot a square of scale pixels; centred on cx.
    void text(std::string_view s, int cx, int y, int scale, Rgb c);

    // A mech seen from the front, standing in a box of the given size at x, y.
    void mech(int x, int y, int size, Rgb body, Rgb trim);

    // The canvas is unusable after this, since even width() reads through the pointer that was
    // moved out.
    toolkit::PictureRef done() { return std::move(picture_); }

private:
    std::shared_ptr<toolkit::Picture> picture_;
};

// Rows of a 5 x 7 font, most significant of five bits on the left.
struct Glyph {
    char c;
    std::array<std::uint8_t, 7> rows;
};

// A character without an entry is drawn as a gap, so a new caption needs its letters here first.
// There are no lower-case letters.
constexpr Glyph kFont[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {' ', {0, 0, 0, 0, 0, 0, 0}},
};

// Returns a pointer into the static table, or null when the font lacks the character.
const Glyph* glyph(char c) {
    for (const Glyph& g : kFont) {
        if (g.c == c) return &g;
    }
    return nullptr;
}

void Canvas::text(std::string_view s, int cx, int y, int scale, Rgb c) {
    // Five dots for the letter and one for the gap after it.
    const int advance = 6 * scale;
    // The gap after the last letter isn't part of the width. Eight letters at scale 7 are 8 * 42 -
    // 7 = 329 pixels wide, so with cx 260 the first starts at 260 - 164 = 96.
    int x = cx - (static_cast<int>(s.size()) * advance - scale) / 2;
    for (char ch : s) {
        if (const Glyph* g = glyph(ch)) {
            for (int row = 0; row < 7; ++row) {
                for (int col = 0; col < 5; ++col) {
                    // Column 0 tests bit 0x10 and column 4 tests bit 0x01, so the highest of the
                    // five bits is the leftmost dot.
                    if (g->rows[static_cast<std::size_t>(row)] & (0x10 >> col)) {
                        rect(x + col * scale, y + row * scale, scale, scale, c);
                    }
                }
            }
        }
        // Moves on for a missing glyph as well, which keeps the line as wide as computed from the
        // number of characters.
        x += advance;
    }
}

void Canvas::mech(int x, int y, int size, Rgb body, Rgb trim) {
    // Proportions on a 20 x 20 grid: cockpit, torso with missile pods, arms, legs.
    const double u = size / 20.0;
    // Positions round down and sizes round up to at least one pixel, so that touching parts
    // overlap instead of leaving a seam. At size 28 a unit is 1.4 pixels: the head covers rows 1
    // to 5 and the torso begins at row 5.
    auto box = [&](double gx, double gy, double gw, double gh, Rgb c) {
        rect(x + static_cast<int>(gx * u), y + static_cast<int>(gy * u),
             std::max(1, static_cast<int>(std::ceil(gw * u))),
             std::max(1, static_cast<int>(std::ceil(gh * u))), c);
    };
    // The canopy lies inside the head and the pods inside the torso, so each has to be drawn after
    // the part beneath it.
    box(8, 1, 4, 3, body);          // head
    box(8.8, 1.8, 2.4, 0.9, trim);  // canopy
    box(5, 4, 10, 6, body);         // torso
    box(6, 5, 3, 2, trim);          // missile pods
    box(11, 5, 3, 2, trim);
    box(2, 4.5, 3, 7, body);  // arms
    box(15, 4.5, 3, 7, body);
    box(2.5, 11.5, 2, 1.5, trim);  // guns
    box(15.5, 11.5, 2, 1.5, trim);
    box(6, 10, 8, 2, trim);  // hips
    box(6, 12, 3, 6, body);  // legs
    box(11, 12, 3, 6, body);
    box(5, 18, 4.5, 1.5, trim);  // feet
    box(10.5, 18, 4.5, 1.5, trim);
}

constexpr Rgb kNight{12, 18, 40};
constexpr Rgb kDusk{40, 70, 120};
constexpr Rgb kSteel{150, 160, 175};
constexpr Rgb kAmber{240, 170, 40};
constexpr Rgb kRed{220, 60, 50};
constexpr Rgb kWhiteish{235, 235, 240};

toolkit::PictureRef draw_splash(int index) {
    Canvas c(534, 400);
    c.vertical_gradient(kNight, index == 2 ? Rgb{90, 30, 30} : kDusk);
    c.grid(20, {30, 45, 80});
    // The splash shows the top-left 521 x 374 pixels: keep everything inside them.
    c.frame(8, 8, 505, 358, 3, kAmber);
    // 260 is the middle of the 521 visible pixels, not of the 534 the canvas has.
    c.text("QUORVANE", 260, 40, 7, kWhiteish);
    if (index == 0) {
        c.mech(185, 120, 150, kSteel, {70, 80, 95});
        c.text("V 0.02", 260, 300, 4, kAmber);
    } else if (index == 1) {
        c.mech(60, 120, 150, kSteel, {70, 80, 95});
        for (int i = 0; i < 6; ++i)
            c.rect(250, 130 + i * 24, 200, 14, {60, 90, 140});
        // Paints over the left 120 pixels of the third bar, i = 2 in the loop above, as if that
        // row were selected.
        c.rect(250, 130 + 2 * 24, 120, 14, {128, 128, 255});
        c.text("MECH SHEET", 260, 310, 4, kAmber);
    } else {
        c.disc(260, 200, 80, {60, 20, 20});
        // Covering the middle of the larger disc leaves a ring 20 pixels wide.
        c.disc(260, 200, 60, kNight);
        c.disc(260, 200, 6, kRed);
        c.rect(170, 199, 180, 3, kRed);
        c.rect(259, 110, 3, 180, kRed);
        c.text("CHEAT SCAN", 260, 310, 4, kAmber);
    }
    return c.done();
}

}  // namespace

toolkit::PictureRef splash_picture(int index) {
    // The first call draws all three, whatever its index. An index out of range is clamped below:
    // -1 gives the first picture and 7 the third.
    static const std::array<toolkit::PictureRef, 3> pictures = {draw_splash(0), draw_splash(1),
                                                                draw_splash(2)};
    return pictures[static_cast<std::size_t>(std::clamp(index, 0, 2))];
}

toolkit::PictureRef mech_picture() {
    static const toolkit::PictureRef picture = [] {
        Canvas c(150, 113);
        c.vertical_gradient(kNight, kDusk);
        c.grid(10, {30, 45, 80});
        c.mech(30, 8, 96, kSteel, {70, 80, 95});
        return c.done();
    }();
    return picture;
}

toolkit::PictureRef logo_picture() {
    static const toolkit::PictureRef picture = [] {
        Canvas c(200, 54);
        c.vertical_gradient(kNight, kDusk);
        // The name takes 8 * 24 - 4 = 188 of the 200 pixels; a longer one at this scale would be
        // clipped.
        c.text("QUORVANE", 100, 13, 4, kWhiteish);
        c.rect(20, 45, 160, 2, kAmber);
        return c.done();
    }();
    return picture;
}

toolkit::PictureRef icon_picture() {
    static const toolkit::PictureRef picture = [] {
        Canvas c(32, 32);
        c.vertical_gradient(kDusk, kNight);
        c.mech(2, 2, 28, kSteel, kAmber);
        return c.done();
    }();
    return picture;
}

}  // namespace qvn::app
