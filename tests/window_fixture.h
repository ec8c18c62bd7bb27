#pragma once

// A fresh main window in Qt's offscreen platform for each test.

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <cstdint>
#include <memory>

#include "expected_picture.h"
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

}  // namespace testing_surface
