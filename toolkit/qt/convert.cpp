// Conversions between the model's values and Qt's.
#include "toolkit/qt/convert.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QStringList>

namespace qvn::qt {

QString to_qstring(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string to_std(const QString& text) {
    return text.toStdString();
}

QString to_widget_text(const std::string& text) {
    QString out = to_qstring(text);
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return out;
}

std::string from_widget_text(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return to_std(out);
}

QColor to_qcolor(toolkit::Color color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

int to_pixels(double twips) {
    if (!std::isfinite(twips)) return 0;
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect to_pixels(const toolkit::Rect& place) {
    return QRect(to_pixels(place.left), to_pixels(place.top), to_pixels(place.width),
                 to_pixels(place.height));
}

namespace {

// The first installed family of each list is taken; fontconfig finds a sans-serif for the
// rest. Liberation Sans has Arial's metrics, so the fixed layouts keep their fit.
QStringList families_for(const std::string& name) {
    const QString old = to_qstring(name);
    if (old.compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0 ||
        old.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0) {
        return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                QStringLiteral("DejaVu Sans")};
    }
    if (old.compare(QStringLiteral("Arial Rounded MT Bold"), Qt::CaseInsensitive) == 0) {
        return {old, QStringLiteral("Nunito"), QStringLiteral("Comfortaa"),
                QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    }
    return {old, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

// MS Sans Serif runs narrower than Arial: its stand-in is drawn a little condensed, so
// that a caption that filled its label still fits.
constexpr int kMsSansSerifStretch = 92;

}  // namespace

QFont to_qfont(const toolkit::Font& font) {
    QFont out;
    out.setFamilies(families_for(font.name));
    out.setStyleHint(QFont::SansSerif);
    // The layouts are in twips at 15 to a pixel, that is at 96 pixels an inch; fonts are
    // sized at the same 96 so that a caption fits its control on any screen.
    if (std::isfinite(font.size) && font.size > 0) {
        out.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 96 / 72))));
    }
    if (to_qstring(font.name).compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
        out.setStretch(kMsSansSerifStretch);
    }
    out.setBold(font.bold);
    out.setItalic(font.italic);
    out.setUnderline(font.underline);
    return out;
}

QImage to_qimage(const toolkit::Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0) return {};
    const auto row = static_cast<std::uint64_t>(picture.width) * 3;
    if (picture.rgb.size() / row < static_cast<std::uint64_t>(picture.height)) return {};
    QImage image(picture.width, picture.height, QImage::Format_RGB888);
    if (image.isNull()) return {};
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* source = picture.rgb.data() + static_cast<std::uint64_t>(y) * row;
        std::copy(source, source + row, image.scanLine(y));
    }
    return image;
}

}  // namespace qvn::qt
