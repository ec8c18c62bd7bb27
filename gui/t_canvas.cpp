#include "gui/t_canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include "gui/window_font.h"

const QFont& TCanvas::Font() {
    if (!font_) font_ = WindowFont();
    return *font_;
}

void TCanvas::Attach(QImage* surface) {
    surface_ = surface;
    shared_ = false;
    // bits() gives the image pixels of its own if it shares them; the
    // pointer stays valid until the image is shared, painted on or resized,
    // each of which attaches again.
    const bool empty = surface->width() <= 0 || surface->height() <= 0;
    Surface::Attach(empty ? nullptr : reinterpret_cast<std::uint32_t*>(surface->bits()),
                    empty ? 0 : surface->bytesPerLine() / 4, surface->width(), surface->height());
}

void TCanvas::Share() {
    shared_ = true;
    Rearm();
}

void TCanvas::TextOut(int X, int Y, const QString& Text) {
    if (Width() == 0 || Height() == 0) return;
    pendingText_.push_back({X, Y, Text});
    // The next pixel write must draw the text first, and the owner must
    // show it: both follow from treating the canvas as unchanged.
    Rearm();
    if (onChange_) onChange_();
}

void TCanvas::DrawPendingText() {
    if (pendingText_.empty()) return;
    {
        QPainter painter(surface_);
        painter.setFont(Font());
        const QFontMetrics metrics = painter.fontMetrics();
        // Black, whatever the desktop theme: the bitmap is white under every
        // theme, and a dark theme's light window text would vanish on it.
        painter.setPen(Qt::black);
        for (const Text& t : pendingText_) {
            painter.fillRect(t.x, t.y, metrics.horizontalAdvance(t.text), metrics.height(), Qt::white);
            painter.drawText(t.x, t.y + metrics.ascent(), t.text);
        }
    }
    pendingText_.clear();
    Attach(surface_);
}

void TCanvas::BeginWriting() {
    DrawPendingText();  // first: the text may lie under this pixel
    if (shared_) Attach(surface_);
    Surface::BeginWriting();
    if (onChange_) onChange_();
}
