#pragma once

#include <functional>

#include "gui/t_bitmap.h"

// What an image control shows: its own copy of the bitmap it was given.
class TPicture {
public:
    // Copies Bitmap; later drawing goes to the copy, never to Bitmap.
    void SetGraphic(const TBitmap& Bitmap);
    TBitmap& Bitmap() { return bitmap_; }

    // Called after the picture has taken a new graphic.
    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

private:
    TBitmap bitmap_;
    std::function<void()> onChange_;
};
