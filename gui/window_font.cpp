#include "gui/window_font.h"

#include <QStringList>

QFont WindowFont() {
    // "MS Sans Serif" 8 pt at 96 dpi is an 11-pixel character height, 13
    // pixels with leading; DejaVu Sans, which the project installs, has the
    // same 13 at 11 pixels. Qt takes the first family present when it
    // first lays out text, so choosing costs nothing before the window shows.
    QFont font;
    font.setFamilies({"MS Sans Serif", "DejaVu Sans", "Liberation Sans"});
    font.setPixelSize(11);
    // The original face is a bitmap font: hard edges, no grey fringes.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferBitmap));
    return font;
}
