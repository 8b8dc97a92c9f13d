// Conversions between the model's values and Qt's: texts, colours, twips, fonts, pictures.
#pragma once

#include <string>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include "toolkit/control.h"
#include "toolkit/picture.h"

namespace qvn::qt {

// The model keeps its texts as UTF-8.
QString to_qstring(const std::string& text);
std::string to_std(const QString& text);

// A multi-line box's text: the model keeps CR LF, the widget a bare LF.
QString to_widget_text(const std::string& text);
std::string from_widget_text(const QString& text);

// &HBBGGRR, red in the lowest byte.
QColor to_qcolor(toolkit::Color color);

// 15 twips to a pixel, rounded to the nearest pixel.
int to_pixels(double twips);
QRect to_pixels(const toolkit::Rect& place);

// The old font names mapped to installed fonts of the same kind.
QFont to_qfont(const toolkit::Font& font);

// A null image when the pixel data does not match the picture's size.
QImage to_qimage(const toolkit::Picture& picture);

}  // namespace qvn::qt
