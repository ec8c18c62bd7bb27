#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QWindow>
#include <QFontMetrics>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include "gui/window_font.h"
#include "render/side_view.h"
#include "window_fixture.h"

namespace {

using namespace testing_surface;

TEST_F(Window, LayoutOfEveryControl) {
    struct Control {
        QWidget* widget;
        QWidget* parent;
        QRect geometry;
        const char* caption;
    };
    const Control controls[] = {
        {form->Exit, form.get(), {16, 336, 113, 33}, "Exit"},
        {form->Panel1, form.get(), {16, 8, 537, 300}, nullptr},
        {form->Image, form->Panel1, {0, 0, 537, 305}, nullptr},
        {form->Button1, form.get(), {592, 312, 137, 57}, "Draw"},
        {form->MRYG, form.get(), {616, 16, 81, 33}, "MRYG"},
        {form->RYGC, form.get(), {616, 64, 81, 33}, "RYGC"},
        {form->YGCB, form.get(), {616, 112, 81, 33}, "YGCB"},
        {form->GCBM, form.get(), {616, 160, 81, 33}, "GCBM"},
        {form->CBMR, form.get(), {616, 208, 81, 33}, "CBMR"},
        {form->BMRY, form.get(), {616, 256, 81, 33}, "BMRY"},
        {form->RadioButton1, form.get(), {592, 24, 17, 17}, "RadioButton1"},
        {form->RadioButton2, form.get(), {592, 72, 17, 17}, "RadioButton2"},
        {form->RadioButton3, form.get(), {592, 120, 17, 17}, "RadioButton3"},
        {form->RadioButton4, form.get(), {592, 168, 17, 17}, "RadioButton4"},
        {form->RadioButton5, form.get(), {592, 216, 17, 17}, "RadioButton5"},
        {form->RadioButton6, form.get(), {592, 264, 17, 17}, "RadioButton6"},
    };
    for (const Control& c : controls) {
        EXPECT_EQ(c.widget->parentWidget(), c.parent) << c.widget->metaObject()->className();
        EXPECT_EQ(c.widget->geometry(), c.geometry) << c.widget->metaObject()->className();
        if (auto* button = qobject_cast<QAbstractButton*>(c.widget)) {
            EXPECT_EQ(button->text(), c.caption);
        }
    }
    EXPECT_EQ(form->windowTitle(), "HSV");
    // Offscreen windows have no frame, so the outer size is the client size.
    EXPECT_EQ(form->frameGeometry(), QRect(43, 229, 751, 411));
    form->resize(900, 500);
    EXPECT_EQ(form->Button1->geometry(), QRect(592, 312, 137, 57)) << "resizing moves nothing";
}

TEST_F(Window, FontHasTheLayoutsTextHeight) {
    EXPECT_EQ(QFontMetrics(WindowFont()).height(), 13);
    EXPECT_EQ(form->Exit->font(), WindowFont());
}

TEST_F(Window, StartsWithFocusOnExitAndTheFirstIndicator) {
    EXPECT_EQ(QApplication::focusWidget(), form->Exit);
    EXPECT_EQ(FrontFaceHue, 30);
    const TRadioButton* indicators[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3,
                                        form->RadioButton4, form->RadioButton5, form->RadioButton6};
    for (const TRadioButton* indicator : indicators) {
        EXPECT_FALSE(indicator->isEnabled());
        EXPECT_EQ(indicator->Checked(), indicator == form->RadioButton1);
    }
    QTest::mouseClick(form->RadioButton3, Qt::LeftButton);
    EXPECT_FALSE(form->RadioButton3->Checked()) << "a disabled indicator cannot be clicked";
    EXPECT_TRUE(form->RadioButton1->Checked());
}

TEST_F(Window, TabVisitsTheDrawingAreaAndTheButtonsInLayoutOrder) {
    // The drawing area stands where the layout puts Panel1, between Exit and Draw.
    const QWidget* order[] = {form->Image, form->Button1, form->MRYG, form->RYGC, form->YGCB,
                              form->GCBM,  form->CBMR,    form->BMRY, form->Exit};
    for (const QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

TEST_F(Window, CaptionsBeforeTheFirstDraw) {
    EXPECT_EQ(Surface(), ExpectedSurface(false, 30));
    // The text starts at its top-left corner and is black on white.
    const QImage surface = Surface();
    QRect ink;
    for (int y = 0; y < 52; ++y)
        for (int x = 0; x < 250; ++x)
            if (surface.pixel(x, y) != qRgb(255, 255, 255)) {
                EXPECT_EQ(surface.pixel(x, y), qRgb(0, 0, 0));
                ink |= QRect(x, y, 1, 1);
            }
    ASSERT_FALSE(ink.isEmpty()) << "\"Tloris\" is missing";
    EXPECT_GE(ink.left(), 100);
    EXPECT_GE(ink.top(), 20);
    EXPECT_LT(ink.bottom(), 33);
}

// Text waits for the next use of the pixels, but in order: a pixel written
// after it lies over it, and a reader sees it.
TEST_F(Window, TextOutKeepsItsPlaceAmongPixelWrites) {
    TBitmap bitmap;
    bitmap.SetWidth(60);
    bitmap.SetHeight(20);
    bitmap.Canvas().TextOut(0, 0, "MMMM");
    bitmap.Canvas().SetPixel(1, 6, 0x0000FF);
    EXPECT_EQ(bitmap.Canvas().Pixel(1, 6), 0x0000FFu) << "the later pixel stays";
    int ink = 0;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 40; ++x) ink += bitmap.Canvas().Pixel(x, y) == 0x000000u;
    EXPECT_GT(ink, 20) << "the text was drawn";
    TBitmap copy = bitmap;
    EXPECT_EQ(copy.Image(), bitmap.Image());
}

TEST_F(Window, DrawPaintsBothDiagramsAndKeepsTheCaptions) {
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const QImage once = Surface();
    EXPECT_EQ(once, ExpectedSurface(true, 30));
    EXPECT_EQ(once.copy(0, 0, kWidth, 52), ExpectedSurface(false, 30).copy(0, 0, kWidth, 52));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(Surface(), once) << "a second Draw changes nothing";
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Until the event loop has nothing left to do: every posted event,
// repaints among them, delivered, and it is about to wait for more.
void LetPendingPaintsHappen() {
    for (int k = 0; k < 2; ++k) {
        QEventLoop loop;
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, &QEventLoop::quit,
                         Qt::QueuedConnection);
        QTimer::singleShot(0, &loop, [] {});
        loop.exec();
    }
}

TEST_F(Window, OneDrawOneRepaint) {
    LetPendingPaintsHappen();
    PaintCounter counter;
    form->Image->installEventFilter(&counter);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(counter.paints, 0) << "nothing repaints while the handler runs";
    LetPendingPaintsHappen();
    EXPECT_EQ(counter.paints, 1);
    QTest::mouseClick(form->RYGC, Qt::LeftButton);
    LetPendingPaintsHappen();
    EXPECT_EQ(counter.paints, 1) << "a face button repaints no part of the image";
}

// What a screen reader is told, through Qt's accessibility interface.
QString Spoken(QWidget* control, QAccessible::Text text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible != nullptr ? accessible->text(text) : QString();
}

TEST_F(Window, ScreenReadersHearWhatEachControlDoes) {
    for (QWidget* control : std::initializer_list<QWidget*>{form->Exit, form->Button1, form->Image, form->MRYG,
                                                            form->BMRY, form->RadioButton1, form->RadioButton6}) {
        EXPECT_FALSE(Spoken(control, QAccessible::Name).isEmpty()) << control->metaObject()->className();
        EXPECT_FALSE(Spoken(control, QAccessible::Description).isEmpty()) << control->metaObject()->className();
    }
    EXPECT_TRUE(Spoken(form->Image, QAccessible::Description).contains("HSV hexcone"));
    EXPECT_EQ(Spoken(form->MRYG, QAccessible::Name), "MRYG");
    EXPECT_TRUE(Spoken(form->MRYG, QAccessible::Description)
                    .contains("magenta to red, red to yellow, yellow to green"));
    EXPECT_TRUE(Spoken(form->MRYG, QAccessible::Description).contains("current choice"));
    EXPECT_TRUE(Spoken(form->RadioButton1, QAccessible::Description).endsWith("Chosen."));
    QTest::mouseClick(form->BMRY, Qt::LeftButton);
    EXPECT_TRUE(Spoken(form->BMRY, QAccessible::Description).contains("current choice"));
    EXPECT_TRUE(Spoken(form->MRYG, QAccessible::Description).contains("Not chosen"));
    EXPECT_TRUE(Spoken(form->RadioButton6, QAccessible::Description).endsWith("Chosen."));
    EXPECT_TRUE(Spoken(form->RadioButton1, QAccessible::Description).endsWith("Not chosen."));
    EXPECT_EQ(form->BMRY->text(), "BMRY") << "the caption stays as laid out";
}

TEST_F(Window, ExitClosesTheWindow) {
    QTest::mouseClick(form->Exit, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
}

// The window manager's close button and Alt+F4 reach the window as a close
// request on its native window, the path taken here.
TEST_F(Window, TheWindowManagersCloseEndsLikeExit) {
    QCloseEvent close;
    QCoreApplication::sendEvent(form->windowHandle(), &close);
    EXPECT_TRUE(close.isAccepted());
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Window, EnterAtStartClosesTheWindow) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Window, EnterAndSpaceActivateTheFocusedButton) {
    form->Button1->setFocus();
    QTest::keyClick(form->Button1, Qt::Key_Space);
    EXPECT_EQ(Surface(), ExpectedSurface(true, 30));
    form->BMRY->setFocus();
    QTest::keyClick(form->BMRY, Qt::Key_Enter);
    EXPECT_EQ(FrontFaceHue, 330);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Window, FaceButtonsChooseTheFrontFace) {
    struct Face {
        TButton* button;
        std::int32_t hue;
        TRadioButton* indicator;
    };
    const Face faces[] = {
        {form->RYGC, 90, form->RadioButton2},  {form->YGCB, 150, form->RadioButton3},
        {form->GCBM, 210, form->RadioButton4}, {form->CBMR, 270, form->RadioButton5},
        {form->BMRY, 330, form->RadioButton6}, {form->MRYG, 30, form->RadioButton1},
        {form->MRYG, 30, form->RadioButton1},
    };
    const QImage before = Surface();
    for (const Face& face : faces) {
        QTest::mouseClick(face.button, Qt::LeftButton);
        EXPECT_EQ(FrontFaceHue, face.hue);
        for (const Face& other : faces)
            EXPECT_EQ(other.indicator->Checked(), other.indicator == face.indicator)
                << face.button->text().toStdString();
        EXPECT_EQ(Surface(), before) << "a face button alone repaints nothing";
    }
}

TEST_F(Window, AnotherFaceChangesOnlyTheSideView) {
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const QImage first = Surface();
    QTest::mouseClick(form->BMRY, Qt::LeftButton);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const QImage last = Surface();
    EXPECT_EQ(last, ExpectedSurface(true, 330));
    const Painted side = PaintedBy([](render::Surface& surface) { render::DrawSideView(surface, 330); });
    int changed = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (first.pixel(x, y) == last.pixel(x, y)) continue;
            ++changed;
            EXPECT_TRUE(side.at(x, y)) << "pixel (" << x << ", " << y << ") is not in the side view";
        }
    EXPECT_GT(changed, side.count / 2) << "most side-view pixels change colour";
}

}  // namespace
