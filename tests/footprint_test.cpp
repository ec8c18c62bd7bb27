// Memory over many Draws: no growth, and no allocation per pixel.
//
// This binary replaces malloc and its relatives with counting versions that
// forward to glibc, so it counts what Qt allocates as well as what we do.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <sys/resource.h>

#include <atomic>
#include <cstddef>
#include <memory>

#include "gui/t_application.h"
#include "ui/hsv_form.h"

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);

namespace {
std::atomic<long> allocations{0};
}

void* malloc(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}
}

namespace {

long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One Draw as the user gets it: the handler, then the repaint it asked for.
void DrawAndShow(THSV& form) {
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QApplication::processEvents();
}

class Footprint : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<THSV>();
        form->DoCreate();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        DrawAndShow(*form);
    }
    std::unique_ptr<THSV> form;
};

TEST_F(Footprint, AThousandDrawsDoNotGrowThePeak) {
    const long before = PeakResidentKiB();
    for (int k = 0; k < 1000; ++k) DrawAndShow(*form);
    const long grown = PeakResidentKiB() - before;
    std::printf("peak resident memory grew by %ld KiB over 1,000 Draws\n", grown);
    EXPECT_LT(grown, 64) << "KiB of peak resident memory gained over 1,000 Draws";
}

TEST_F(Footprint, ADrawAllocatesAFewTimesAtMost) {
    // The handler itself, where the 55,000 pixels are written.
    long start = allocations.load();
    form->Button1Click(form->Button1);
    const long inHandler = allocations.load() - start;
    EXPECT_LE(inHandler, 24) << "allocations in the Draw handler";

    // The handler and the repaint of the image that follows it (a click
    // also repaints the pressed button, which is the style's business).
    start = allocations.load();
    form->Button1Click(form->Button1);
    QApplication::processEvents();
    const long whole = allocations.load() - start;
    EXPECT_LE(whole, 48) << "allocations in one Draw and its repaint";
    RecordProperty("handler_allocations", static_cast<int>(inHandler));
    RecordProperty("draw_allocations", static_cast<int>(whole));
    std::printf("allocations: %ld in the Draw handler, %ld with its repaint\n", inHandler, whole);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TApplication application("hsv_footprint_tests");
    return RUN_ALL_TESTS();
}
