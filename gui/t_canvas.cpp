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
    width_ = surface->width();
    height_ = surface->height();
    // The bitmap never shares its image, so this pointer stays valid until
    // the bitmap is resized, which attaches again.
    pixels_ = width_ > 0 && height_ > 0 ? reinterpret_cast<std::uint32_t*>(surface->bits()) : nullptr;
    stride_ = width_ > 0 && height_ > 0 ? surface->bytesPerLine() / 4 : 0;
}

colour::TColor TCanvas::Pixel(int X, int Y) {
    DrawPendingText();
    if (static_cast<unsigned>(X) >= static_cast<unsigned>(width_) ||
        static_cast<unsigned>(Y) >= static_cast<unsigned>(height_))
        return 0xFFFFFFFFu;
    const std::uint32_t rgb = pixels_[static_cast<std::ptrdiff_t>(Y) * stride_ + X];
    return ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16);
}

void TCanvas::TextOut(int X, int Y, const QString& Text) {
    if (pixels_ == nullptr) return;
    pendingText_.push_back({X, Y, Text});
    // The next pixel write must draw the text first, and the owner must
    // show it: both follow from treating the canvas as unchanged.
    changed_ = false;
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
    pixels_ = reinterpret_cast<std::uint32_t*>(surface_->bits());
}

void TCanvas::MarkChanged() {
    DrawPendingText();
    changed_ = true;
    if (onChange_) onChange_();
}
