#include "gui/t_bitmap.h"

#include <QPainter>

TBitmap::TBitmap() { canvas_.Attach(&image_); }

TBitmap::TBitmap(const TBitmap& other)
    : width_(other.width_), height_(other.height_), image_(other.image_.copy()) {
    canvas_.Attach(&image_);
    canvas_.CopyDrawingState(other.canvas_);
}

TBitmap& TBitmap::operator=(const TBitmap& other) {
    if (this != &other) {
        width_ = other.width_;
        height_ = other.height_;
        image_ = other.image_.copy();
        canvas_.Attach(&image_);
        canvas_.CopyDrawingState(other.canvas_);
    }
    return *this;
}

void TBitmap::Resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    QImage resized;
    if (width > 0 && height > 0) {
        resized = QImage(width, height, QImage::Format_RGB32);
        resized.fill(Qt::white);
    }
    if (!image_.isNull() && !resized.isNull()) QPainter(&resized).drawImage(0, 0, image_);
    image_ = std::move(resized);
    canvas_.Attach(&image_);
}
