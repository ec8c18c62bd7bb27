#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "render/surface.h"

// Drawing on a bitmap's pixels: the renderers' surface, and text. A write
// touches memory and, the first time after the owner last showed the
// pixels, tells the owner that it must repaint; it never paints the screen
// itself.
class TCanvas final : public render::Surface {
public:
    // Writes Text with its top-left corner at (X, Y) in the canvas font, in
    // black (the default window-text colour, kept under a dark theme too)
    // on an opaque white background. The glyphs are
    // rasterised when the pixels are next needed (a pixel written or read,
    // the bitmap's image taken, as for showing it), so that a window can map
    // before its fonts load; the result is the same as drawing at once.
    void TextOut(int X, int Y, const QString& Text);

    // Called on the first change after AcknowledgeChange.
    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }
    void AcknowledgeChange() { Rearm(); }

private:
    friend class TBitmap;
    TCanvas() = default;
    void Attach(QImage* surface);
    // The image has been handed out and shares its pixels with the copy:
    // the next write must take the pixel pointer afresh, which gives the
    // bitmap pixels of its own first and leaves the copy as it was.
    void Share();
    void BeginWriting() override;
    void BeforeReading() override { DrawPendingText(); }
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

    QImage* surface_ = nullptr;  // QImage::Format_RGB32: the surface's 0xFFRRGGBB words
    bool shared_ = false;
    std::function<void()> onChange_;
    std::optional<QFont> font_;
    std::vector<Text> pendingText_;
};
