#pragma once

// What the window's surface should hold, made apart from the window.

#include <QImage>

#include <cstdint>

#include "gui/t_bitmap.h"
#include "picture/diagrams.h"
#include "surface.h"

namespace testing_surface {

// The captions, and after a Draw both diagrams for the given face, on a
// bitmap of its own.
inline QImage ExpectedSurface(bool drawn, std::int32_t face) {
    TBitmap bitmap;
    bitmap.SetWidth(kWidth);
    bitmap.SetHeight(kHeight);
    bitmap.Canvas().TextOut(100, 20, "Tloris");
    bitmap.Canvas().TextOut(375, 20, "Stranski ris");
    if (drawn) {
        render::DrawPlanView(bitmap.Canvas(), kImageHeight);
        render::DrawSideView(bitmap.Canvas(), face);
    }
    return bitmap.Image();
}

}  // namespace testing_surface
