#pragma once

#include <QImage>

#include "gui/t_canvas.h"

// An in-memory picture, white when new or grown. Copies are deep.
class TBitmap {
public:
    TBitmap();
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Resizing keeps the pixels both sizes share. A bitmap with no height
    // (or no width) still keeps its other dimension.
    void SetWidth(int Width) { Resize(Width, height_); }
    void SetHeight(int Height) { Resize(width_, Height); }

    TCanvas& Canvas() { return canvas_; }
    // The pixels, with everything drawn on the canvas so far. The image
    // keeps them: later drawing on the canvas does not change it.
    QImage Image() {
        canvas_.DrawPendingText();
        canvas_.Share();
        return image_;
    }

private:
    void Resize(int width, int height);

    int width_ = 0;
    int height_ = 0;
    QImage image_;
    TCanvas canvas_;
};
