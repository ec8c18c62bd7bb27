#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "colour/colour.h"

// Drawing on a bitmap's pixels. A write touches memory and, the first time
// after the owner last showed the pixels, tells the owner that it must
// repaint; it never paints the screen itself.
class TCanvas {
public:
    // Writes outside the surface are ignored, as on any device context.
    void SetPixel(int X, int Y, colour::TColor Colour) {
        if (static_cast<unsigned>(X) >= static_cast<unsigned>(width_) ||
            static_cast<unsigned>(Y) >= static_cast<unsigned>(height_))
            return;
        if (!changed_) MarkChanged();  // first: it may draw pending text under this pixel
        pixels_[static_cast<std::ptrdiff_t>(Y) * stride_ + X] = ToRgb32(Colour);
    }
    // The Colour at (X, Y); outside the surface, 0xFFFFFFFF (no colour).
    colour::TColor Pixel(int X, int Y);

    // Writes Text with its top-left corner at (X, Y) in the canvas font, in
    // black (the default window-text colour, kept under a dark theme too)
    // on an opaque white background. The glyphs are
    // rasterised when the pixels are next needed (a pixel written or read,
    // the bitmap's image taken, as for showing it), so that a window can map
    // before its fonts load; the result is the same as drawing at once.
    void TextOut(int X, int Y, const QString& Text);

    // Called on the first change after AcknowledgeChange.
    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }
    void AcknowledgeChange() { changed_ = false; }

private:
    friend class TBitmap;
    TCanvas() = default;
    void Attach(QImage* surface);
    void MarkChanged();
    void DrawPendingText();
    const QFont& Font();  // the window's font, set on first use
    // A copied bitmap takes the font and the text not yet drawn.
    void CopyDrawingState(const TCanvas& other) {
        font_ = other.font_;
        pendingText_ = other.pendingText_;
    }

    struct Text {
        int x;
        int y;
        QString text;
    };

    // The surface is QImage::Format_RGB32, one 0xFFRRGGBB word per pixel.
    static constexpr std::uint32_t ToRgb32(colour::TColor c) {
        return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    }

    QImage* surface_ = nullptr;
    std::uint32_t* pixels_ = nullptr;
    std::ptrdiff_t stride_ = 0;  // in pixels
    int width_ = 0;
    int height_ = 0;
    bool changed_ = false;
    std::function<void()> onChange_;
    std::optional<QFont> font_;
    std::vector<Text> pendingText_;
};
