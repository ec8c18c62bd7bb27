#include "gui/t_picture.h"

void TPicture::SetGraphic(const TBitmap& Bitmap) {
    bitmap_ = Bitmap;
    if (onChange_) onChange_();
}
