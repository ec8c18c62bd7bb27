// Random sequences of clicks and keys against a small model of the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <array>
#include <optional>
#include <random>

#include "window_fixture.h"

namespace {

using namespace testing_surface;

constexpr std::uint32_t kSeed = 20261216;
constexpr int kEvents = 10'000;

class ClickModel : public Window {};

TEST_F(ClickModel, AnySequenceOfEventsKeepsTheWindowConsistent) {
    SCOPED_TRACE(::testing::Message() << "seed " << kSeed);
    struct Face {
        TButton* button;
        std::int32_t hue;
        TRadioButton* indicator;
    };
    const std::array<Face, 6> faces{{{form->MRYG, 30, form->RadioButton1},
                                     {form->RYGC, 90, form->RadioButton2},
                                     {form->YGCB, 150, form->RadioButton3},
                                     {form->GCBM, 210, form->RadioButton4},
                                     {form->CBMR, 270, form->RadioButton5},
                                     {form->BMRY, 330, form->RadioButton6}}};
    // The focus chain: Exit, the drawing area, Draw, then the face buttons.
    const std::array<QWidget*, 9> chain{form->Exit, form->Image, form->Button1, form->MRYG, form->RYGC,
                                        form->YGCB, form->GCBM,  form->CBMR,    form->BMRY};
    std::array<QImage, 6> drawn;
    for (std::size_t k = 0; k < faces.size(); ++k) drawn[k] = ExpectedSurface(true, faces[k].hue);
    const QImage blank = ExpectedSurface(false, 30);

    // The model.
    std::size_t face = 0;
    std::size_t focus = 0;
    std::optional<std::size_t> shown;  // the face of the last Draw

    std::mt19937 random(kSeed);
    for (int step = 0; step < kEvents; ++step) {
        SCOPED_TRACE(::testing::Message() << "event " << step);
        bool drew = false;
        // What activating the focused control does to the model.
        auto activate = [&](std::size_t control) {
            if (control == 0) {
                EXPECT_FALSE(form->isVisible()) << "Exit closes the window";
                form->show();
                ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
            } else if (control == 1) {
                // Enter and Space on the drawing area do nothing.
            } else if (control == 2) {
                shown = face;
                drew = true;
            } else {
                face = control - 3;
            }
        };
        const unsigned kind = random() % 10;
        if (kind < 6) {
            QTest::mouseClick(faces[kind].button, Qt::LeftButton);
            face = kind;
            focus = kind + 3;
        } else if (kind == 6) {
            QTest::mouseClick(form->Button1, Qt::LeftButton);
            shown = face;
            drew = true;
            focus = 2;
        } else if (kind == 7 || kind == 8) {
            QTest::keyClick(QApplication::focusWidget(), kind == 7 ? Qt::Key_Return : Qt::Key_Space);
            activate(focus);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            focus = (focus + 1) % chain.size();
        }

        ASSERT_EQ(FrontFaceHue, faces[face].hue);
        int checked = 0;
        for (const Face& f : faces) checked += f.indicator->Checked();
        ASSERT_EQ(checked, 1) << "exactly one indicator is checked";
        ASSERT_TRUE(faces[face].indicator->Checked());
        ASSERT_EQ(QApplication::focusWidget(), chain[focus]);
        if (drew) {
            ASSERT_EQ(Surface(), drawn[*shown]) << "Draw for face " << faces[*shown].hue;
        }
    }
    EXPECT_EQ(Surface(), shown ? drawn[*shown] : blank);
}

}  // namespace
