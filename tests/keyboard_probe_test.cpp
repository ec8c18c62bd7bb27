// The drawing area with the keyboard: the probe, its readout, and what the
// screen shows before, during and after.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPalette>
#include <QTest>
#include <QToolTip>

#include "window_fixture.h"

namespace {

using namespace testing_surface;

QString Description(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// What the image control shows on screen, at the picture's size.
QImage OnScreen(TImage* image) {
    return image->grab(QRect(0, 0, kWidth, kHeight)).toImage().convertToFormat(QImage::Format_RGB32);
}

// Before the first Draw there is nothing to describe: the probe says so,
// and its tool tip says so and what the drawing area's menu offers.
TEST_F(Window, ProbeBeforeTheFirstDrawSaysNothingIsDrawn) {
    form->Image->setFocus();
    QTest::keyClick(form->Image, Qt::Key_Home);
    ASSERT_EQ(form->Image->Probe(), QPoint(120, 152));
    EXPECT_EQ(Description(form->Image), "Nothing is drawn yet; press Draw.");
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().simplified().startsWith("Nothing is drawn yet; press Draw. Right-click")) << QToolTip::text().toStdString();
    QTest::keyClick(form->Image, Qt::Key_Right);
    EXPECT_EQ(Description(form->Image), "Nothing is drawn yet; press Draw.");
}

TEST_F(Window, ProbeMovesByKeyAndSaysWhatItIsOn) {
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    form->Exit->setFocus();
    QTest::keyClick(form->Exit, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->Image) << "Tab from Exit reaches the drawing area";
    EXPECT_FALSE(form->Image->Probe());

    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint probe;
        const char* why;
    };
    const Step steps[] = {
        {Qt::Key_Home, Qt::NoModifier, {120, 152}, "Home: the plan view's centre"},
        {Qt::Key_Right, Qt::NoModifier, {121, 152}, "one pixel right"},
        {Qt::Key_Down, Qt::ShiftModifier, {121, 162}, "ten pixels down with Shift"},
        {Qt::Key_Up, Qt::NoModifier, {121, 161}, "one pixel up"},
        {Qt::Key_Left, Qt::ShiftModifier, {111, 161}, "ten pixels left with Shift"},
        {Qt::Key_Home, Qt::NoModifier, {120, 152}, "Home again"},
    };
    for (const Step& step : steps) {
        QTest::keyClick(form->Image, step.key, step.modifiers);
        ASSERT_EQ(form->Image->Probe(), step.probe) << step.why;
        // Said whole; the tip shows the same words, its long sentence wrapped.
        EXPECT_EQ(Description(form->Image), QString::fromStdString(form->Diagrams().Readout(step.probe.x(), step.probe.y()))) << step.why;
        EXPECT_TRUE(QToolTip::isVisible()) << step.why;
        EXPECT_EQ(QToolTip::text(), form->Readout(step.probe)) << step.why;
    }
    // Held against the edges, the probe stays inside the picture.
    for (int k = 0; k < 50; ++k) QTest::keyClick(form->Image, Qt::Key_Right, Qt::ShiftModifier);
    for (int k = 0; k < 40; ++k) QTest::keyClick(form->Image, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(form->Image->Probe(), QPoint(kWidth - 1, kHeight - 1));
    EXPECT_EQ(Description(form->Image), QString("Background at x %1, y %2.").arg(kWidth - 1).arg(kHeight - 1));
    for (int k = 0; k < 60; ++k) QTest::keyClick(form->Image, Qt::Key_Left, Qt::ShiftModifier);
    for (int k = 0; k < 40; ++k) QTest::keyClick(form->Image, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(form->Image->Probe(), QPoint(0, 0));
}

TEST_F(Window, FocusShowsAroundTheDiagramsAndLeavesNoTrace) {
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const QImage picture = Surface();
    EXPECT_EQ(OnScreen(form->Image), picture);
    const QString described = Description(form->Image);

    form->Image->setFocus();
    QTest::keyClick(form->Image, Qt::Key_Home);
    const QImage focused = OnScreen(form->Image);
    const Painted diagrams = PaintedBy([](render::Surface& surface) {
        render::DrawPlanView(surface, kImageHeight);
        render::DrawSideView(surface, 30);
    });
    int frame = 0, marker = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (focused.pixel(x, y) == picture.pixel(x, y)) continue;
            const bool edge = x < 2 || y < 2 || x >= kWidth - 2 || y >= kHeight - 2;
            const bool nearProbe = std::abs(x - 120) <= 4 && std::abs(y - 152) <= 4;
            EXPECT_TRUE(edge || nearProbe) << "(" << x << ", " << y << ")";
            EXPECT_FALSE(edge && diagrams.at(x, y)) << "the focus frame covers a diagram pixel";
            frame += edge;
            marker += nearProbe;
        }
    EXPECT_EQ(frame, 2 * kWidth * 2 + 2 * (kHeight - 4) * 2) << "a two-pixel frame all round";
    EXPECT_GT(marker, 0) << "the probe is marked";
    EXPECT_EQ(focused.pixel(120, 152), picture.pixel(120, 152)) << "the probed pixel itself stays in view";
    EXPECT_EQ(Surface(), picture) << "the marker is on screen only";

    form->Button1->setFocus();
    EXPECT_FALSE(form->Image->Probe());
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_EQ(Description(form->Image), described);
    EXPECT_EQ(OnScreen(form->Image), picture) << "once the focus has left, the screen is the picture again";
}

TEST_F(Window, ScreenReadersGetTrueRolesAndStates) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.get())->role(), QAccessible::Window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Image)->role(), QAccessible::Graphic);
    for (TRadioButton* indicator : {form->RadioButton1, form->RadioButton2, form->RadioButton6}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(indicator);
        EXPECT_EQ(accessible->role(), QAccessible::RadioButton);
        const QAccessible::State state = accessible->state();
        EXPECT_TRUE(state.disabled);
        EXPECT_FALSE(state.focusable) << "a disabled indicator never takes the focus";
        EXPECT_EQ(bool(state.checked), indicator == form->RadioButton1);
    }
}

// Under a dark theme the window text is light; the captions on the white
// bitmap must stay black.
TEST(Captions, StayBlackUnderADarkPalette) {
    const QPalette original = QApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    QApplication::setPalette(dark);
    THSV form;
    HSV = &form;
    form.DoCreate();
    const QImage surface = form.Image->Picture().Bitmap().Image();
    QApplication::setPalette(original);
    HSV = nullptr;
    EXPECT_EQ(surface, ExpectedSurface(false, 30));
    int black = 0;
    for (int y = 20; y < 33; ++y)
        for (int x = 100; x < 140; ++x) black += surface.pixel(x, y) == qRgb(0, 0, 0);
    EXPECT_GT(black, 20) << "the caption Tloris is drawn in black";
}

// The newest notification under the window's status bar, not seen before.
QAccessibleInterface* LastAnnouncement(THSV* form) {
    const auto announcers = form->findChildren<Announcer*>();
    if (announcers.size() != 1) return nullptr;
    const auto shown = announcers[0]->findChildren<Announcement*>();
    for (Announcement* announcement : shown)
        if (announcement->isVisible() && !announcement->property("hsv-test-seen").isValid()) {
            announcement->setProperty("hsv-test-seen", true);
            return QAccessible::queryAccessibleInterface(announcement);
        }
    return nullptr;
}

// (What is announced while one listens is read over the accessibility bus
// by the assistive test, and heard through Orca by the screen reader test.)
TEST_F(Window, AnnouncesNothingWhileNoAssistiveTechnologyListens) {
    ASSERT_FALSE(QAccessible::isActive());
    QTest::mouseClick(form->GCBM, Qt::LeftButton);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(LastAnnouncement(form.get()), nullptr);
}

}  // namespace
