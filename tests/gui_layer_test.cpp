#include <gtest/gtest.h>

#include <QImage>

#include "gui/t_bitmap.h"
#include "gui/t_picture.h"
#include "gui/whole_scale.h"

namespace {

TBitmap Sized(int width, int height) {
    TBitmap bitmap;
    bitmap.SetWidth(width);
    bitmap.SetHeight(height);
    return bitmap;
}

TEST(Bitmap, IsWhiteWhenNewAndWhereItGrows) {
    TBitmap bitmap = Sized(4, 3);
    EXPECT_EQ(bitmap.Width(), 4);
    EXPECT_EQ(bitmap.Height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(bitmap.Canvas().Pixel(x, y), 0xFFFFFFu);
    bitmap.Canvas().SetPixel(3, 2, 0x000000);
    bitmap.SetWidth(6);
    EXPECT_EQ(bitmap.Canvas().Pixel(3, 2), 0x000000u) << "resizing keeps the shared pixels";
    EXPECT_EQ(bitmap.Canvas().Pixel(5, 2), 0xFFFFFFu) << "the new part is white";
}

// The scale variables as desktops and users set them, rounded to whole
// factors before Qt reads them.
TEST(WholeScale, RoundsEachFactorOfTheScaleVariables) {
    const struct {
        const char* set;
        const char* rounded;
        const char* why;
    } cases[] = {
        {"1.25", "1", "125 % rounds down"},
        {"1.5", "2", "150 %: halves round up"},
        {"1.75", "2", "175 % rounds up"},
        {"2", "2", "a whole factor stays"},
        {"2.5", "3", "250 %"},
        {"0.75", "1", "never below 1"},
        {"DP-1=1.25;HDMI-1=1.75", "DP-1=1;HDMI-1=2", "per screen, by name"},
        {"1.5;1", "2;1", "per screen, in order"},
        {"auto", "auto", "what is no number stays for Qt to judge"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundedScaleFactors(c.set), QByteArray(c.rounded)) << c.set << ": " << c.why;
}

TEST(Bitmap, WidthSurvivesAZeroHeight) {
    TBitmap bitmap;
    bitmap.SetWidth(537);
    EXPECT_EQ(bitmap.Width(), 537);
    bitmap.SetHeight(300);
    EXPECT_EQ(bitmap.Image().size(), QSize(537, 300));
}

// A Colour is 0x00BBGGRR; the image must show red as red.
TEST(Bitmap, HoldsEachColourExactlyInTheRightChannels) {
    TBitmap bitmap = Sized(3, 1);
    const colour::TColor colours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x123456, 0x000000, 0xFFFFFF, 0x010203};
    for (const colour::TColor c : colours) {
        bitmap.Canvas().SetPixel(1, 0, c);
        EXPECT_EQ(bitmap.Canvas().Pixel(1, 0), c);
        EXPECT_EQ(bitmap.Image().pixel(1, 0), qRgb(colour::RedOf(c), colour::GreenOf(c), colour::BlueOf(c)));
    }
}

TEST(Bitmap, WritesOutsideAreIgnored) {
    TBitmap bitmap = Sized(2, 2);
    const QImage before = bitmap.Image().copy();
    for (const QPoint p : {QPoint(-1, 0), QPoint(0, -1), QPoint(2, 0), QPoint(0, 2), QPoint(-100000, 5)})
        bitmap.Canvas().SetPixel(p.x(), p.y(), 0x000000);
    EXPECT_EQ(bitmap.Image(), before);
    EXPECT_EQ(bitmap.Canvas().Pixel(2, 0), 0xFFFFFFFFu) << "no colour outside";
}

TEST(Picture, DrawsOnItsOwnCopy) {
    TBitmap original = Sized(2, 2);
    TPicture picture;
    int changes = 0;
    picture.SetOnChange([&] { ++changes; });
    picture.SetGraphic(original);
    EXPECT_EQ(changes, 1);
    picture.Bitmap().Canvas().SetPixel(0, 0, 0x0000FF);
    EXPECT_EQ(picture.Bitmap().Canvas().Pixel(0, 0), 0x0000FFu);
    EXPECT_EQ(original.Canvas().Pixel(0, 0), 0xFFFFFFu) << "the assigned bitmap is never drawn on";
    const QImage shown = picture.Bitmap().Image().copy();
    picture.Bitmap().Canvas().SetPixel(1, 1, 0x00FF00);
    EXPECT_EQ(shown.pixel(1, 1), qRgb(255, 255, 255)) << "a copy of the pixels does not change afterwards";
}

TEST(Canvas, AsksItsOwnerOnceUntilShown) {
    TBitmap bitmap = Sized(2, 2);
    int requests = 0;
    bitmap.Canvas().SetOnChange([&] { ++requests; });
    for (int k = 0; k < 100; ++k) bitmap.Canvas().SetPixel(k % 2, 0, k);
    EXPECT_EQ(requests, 1);
    bitmap.Canvas().AcknowledgeChange();
    bitmap.Canvas().SetPixel(0, 1, 0);
    EXPECT_EQ(requests, 2);
}

}  // namespace
