#include "gui/window_font.h"

#include <QFontDatabase>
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

// The first installed face that has the 13-pixel text height at or near an
// 11-pixel character height. DejaVu Sans has it at 11; Liberation Sans
// jumps from 12 to 14, so it is the last resort.
QFont Choose() {
    for (const char* family : {"MS Sans Serif", "DejaVu Sans", "Liberation Sans"}) {
        if (!QFontDatabase::hasFamily(family)) continue;
        for (const int size : {kEmHeight, kEmHeight - 1, kEmHeight + 1}) {
            const QFont font = Make(family, size);
            if (QFontMetrics(font).height() == kTextHeight) return font;
        }
    }
    return Make(QFont().family(), kEmHeight);
}

}  // namespace

QFont WindowFont() {
    static const QFont font = Choose();
    return font;
}
