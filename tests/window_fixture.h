#pragma once

// A fresh main window in Qt's offscreen platform for each test, and the
// surface it should show, rendered on a bitmap of its own.

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <cstdint>
#include <memory>

#include "render/plan_view.h"
#include "render/side_view.h"
#include "surface.h"
#include "ui/hsv_form.h"

namespace testing_surface {

class Window : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<THSV>();
        HSV = form.get();
        form->DoCreate();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override { HSV = nullptr; }

    QImage Surface() const { return form->Image->Picture().Bitmap().Image().copy(); }

    std::unique_ptr<THSV> form;
};

// What the window should show: the captions, and after a Draw both diagrams
// for the given face, rendered on a bitmap of its own.
inline QImage Expected(bool drawn, std::int32_t face) {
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
