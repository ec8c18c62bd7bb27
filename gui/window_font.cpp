#include "gui/window_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

namespace {

constexpr int kTextHeight = 13;  // "MS Sans Serif" 8 pt at 96 dpi, leading included
constexpr int kEmHeight = 11;    // its character height

QFont Make(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    // The original face is a bitmap font: hard edges, no grey fringes.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferBitmap));
    return font;
}

QFont Choose() {
    for (const char* family : {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}) {
        if (!QFontDatabase::hasFamily(family)) continue;
        QFont font = Make(family, kEmHeight);
        for (int size = kEmHeight; QFontMetrics(font).height() > kTextHeight && size > 6; --size)
            font = Make(family, size - 1);
        return font;
    }
    return Make(QFont().family(), kEmHeight);
}

}  // namespace

QFont WindowFont() {
    static const QFont font = Choose();
    return font;
}
