// The readout under the pointer, Copy, and the picture file, in the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>

#include "picture/readout.h"
#include "render/side_view.h"
#include "ui/picture_file.h"
#include "window_fixture.h"

namespace {

using namespace testing_surface;

// The pixel colour a readout names in its "#RRGGBB".
QRgb NamedColour(const QString& readout) {
    const int hash = readout.lastIndexOf('#');
    return 0xFF000000u | readout.mid(hash + 1, 6).toUInt(nullptr, 16);
}

TEST_F(Window, ReadoutDescribesTheLastDrawNotTheNextFace) {
    EXPECT_TRUE(form->Readout({120, 152}).startsWith("Nothing is drawn yet")) << "nothing is drawn yet";
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const QPoint side(430, 150);
    const QString first = form->Readout(side);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(NamedColour(first), Surface().pixel(side));

    QTest::mouseClick(form->BMRY, Qt::LeftButton);
    EXPECT_EQ(form->Readout(side), first) << "the picture still shows the first face";
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const QString last = form->Readout(side);
    EXPECT_NE(last, first);
    // The pixel's two lines for the face drawn, then where its colour lies.
    EXPECT_TRUE(last.startsWith(QString::fromStdString(picture::ReadoutAt(side.x(), side.y(), 305, 330, picture::Language::English)) + "\nTloris: "))
        << qPrintable(last);
    EXPECT_EQ(NamedColour(last), Surface().pixel(side));
    EXPECT_TRUE(form->Readout({0, 0}).isEmpty()) << "the white background has no readout";
}

TEST_F(Window, ToolTipFollowsThePointerPixelByPixel) {
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const QPoint first(150, 100);
    QTest::mouseMove(form->Image, first);
    QHelpEvent help(QEvent::ToolTip, first, form->Image->mapToGlobal(first));
    QCoreApplication::sendEvent(form->Image, &help);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), form->Readout(first));

    const QPoint next(151, 100);
    QTest::mouseMove(form->Image, next);
    EXPECT_EQ(QToolTip::text(), form->Readout(next)) << "the tip moved with the pointer";
    EXPECT_NE(form->Readout(next), form->Readout(first));

    QTest::mouseMove(form->Image, {5, 5});
    // Waited for until it is gone (a tip fades out), not for a fixed time.
    QTRY_VERIFY2_WITH_TIMEOUT(!QToolTip::isVisible(), "no tip over the background", 3000);
}

TEST_F(Window, CopyPutsTheShownPictureOnTheClipboard) {
    QTest::mouseClick(form->BMRY, Qt::LeftButton);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(kWidth, kHeight));
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), ExpectedSurface(true, 330));
}

// What was copied is a picture of its own: the next Draw does not reach it.
TEST_F(Window, CopiedPictureKeepsItsPixelsThroughTheNextDraw) {
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
    QTest::mouseClick(form->GCBM, Qt::LeftButton);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    ASSERT_EQ(Surface(), ExpectedSurface(true, 210)) << "the window shows the new face";
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), ExpectedSurface(true, 30))
        << "the clipboard still holds the first picture";
    const QImage held = form->Picture();
    QTest::mouseClick(form->CBMR, Qt::LeftButton);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(held, ExpectedSurface(true, 210)) << "nor does a copy the program keeps";
}

// Cancelling Save As writes nothing and says nothing.
TEST_F(Window, CancelledSaveAsIsNoFailure) {
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QStringList seen;  // the titles of the modal windows that came up, in order
    const std::function<void()> answer = [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        seen << modal->windowTitle();
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    };
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, answer);
    watcher.start(50);
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    QTest::qWait(300);  // long enough for a warning to come up after the dialog
    watcher.stop();
    EXPECT_EQ(seen, QStringList{"Save As"}) << "only the file dialog, and no warning after it";
}

TEST_F(Window, ContextMenuOffersCopySaveAsPrintFindSolidsExercisesHowAndWhatsThis) {
    QStringList texts;
    for (const QAction* action : form->Image->actions()) texts << action->text();
    EXPECT_EQ(texts, QStringList({"Copy", "Save As\u2026", "Print\u2026", "Find a colour\u2026", "Colour solids\u2026",
                                  "Exercises\u2026", "How is it computed?", "What's This?"}));
    EXPECT_EQ(form->Image->contextMenuPolicy(), Qt::CustomContextMenu) << "one menu, kept, offers these actions";
}

// Each control explains itself; the drawing area's entry shows its explanation.
TEST_F(Window, WhatsThisExplainsTheDiagramsAndTheButtons) {
    const struct {
        QWidget* control;
        const char* says;
    } cases[] = {
        {form->Image, "anticlockwise"}, {form->Image, "distance from the centre"}, {form->Image, "bottom tip"},
        {form->Button1, "chosen face in front"}, {form->MRYG, "M magenta, R red"}, {form->BMRY, "next Draw"},
        {form->RadioButton3, "chosen front face"}, {form->Image, "Find a colour (Ctrl+F), Colour solids (Ctrl+T), Exercises (Ctrl+E)"},
        {form->Image, "How is it computed?"}, {form->Image, "Home puts a probe"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.control->whatsThis().contains(c.says)) << c.control->metaObject()->className() << ": " << c.says;
    // Before the first Draw the picture's tool tip says so, and what its menu offers.
    const QString before = form->Readout(QPoint(120, 152)).simplified();
    EXPECT_TRUE(before.startsWith("Nothing is drawn yet; press Draw.") && before.contains("Exercises (Ctrl+E)")) << before.toStdString();
    form->Image->actions().constLast()->trigger();
    QWidget* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->inherits("QWhatsThat")) shown = window;
    ASSERT_NE(shown, nullptr) << "no What's This window";
    QTest::keyClick(shown, Qt::Key_Escape);
}

// The file appears whole or not at all; a failure says why.
TEST(PictureFile, WritesAtomicallyAndSaysWhyItFailed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage picture = ExpectedSurface(true, 30);
    const QString path = dir.filePath("picture.png");
    EXPECT_EQ(WritePicture(picture, path), "");
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), picture);

    EXPECT_EQ(WritePicture(ExpectedSurface(true, 270), path), "") << "an existing file is replaced";
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), ExpectedSurface(true, 270));

    struct Failure {
        QString path;
        const char* why;
    };
    const Failure failures[] = {
        {dir.filePath("missing/picture.png"), "a folder that does not exist"},
        {"/proc/hsv-picture.png", "a file system that takes no new files, even from root"},
        {dir.path(), "a folder in place of the file"},
    };
    for (const Failure& failure : failures) {
        EXPECT_NE(WritePicture(picture, failure.path), "") << failure.why;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"picture.png"}) << "no partial file is left";
}

}  // namespace
