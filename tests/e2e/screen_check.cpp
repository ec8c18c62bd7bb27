// Captures the program's window from the X server and compares what it
// shows with what the renderers draw in memory.
//
//   hsv_screen_check --window ID --face HUE [--blank] [--save FILE] [--wait MS]
//
// --blank expects the surface as it is before the first Draw. Exit status 0
// when the drawing area matches pixel for pixel and exactly the indicator of
// the face's row shows as checked; 1 otherwise, with the differences printed.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "gui/t_bitmap.h"
#include "render/plan_view.h"
#include "render/side_view.h"

namespace {

constexpr QPoint kSurfaceOrigin(16, 8);  // Panel1's client position
constexpr int kIndicatorLeft = 592;
constexpr int kIndicatorTop = 24;
constexpr int kIndicatorPitch = 48;
constexpr int kIndicatorSize = 17;

struct Options {
    WId window = 0;
    int face = 30;
    bool blank = false;
    QString save;
    int waitMs = 3000;
};

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    bool haveWindow = false;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        const bool hasValue = k + 1 < argc;
        if (arg == "--window" && hasValue) {
            options.window = static_cast<WId>(std::strtoull(argv[++k], nullptr, 0));
            haveWindow = true;
        } else if (arg == "--face" && hasValue) {
            options.face = std::atoi(argv[++k]);
        } else if (arg == "--save" && hasValue) {
            options.save = argv[++k];
        } else if (arg == "--wait" && hasValue) {
            options.waitMs = std::atoi(argv[++k]);
        } else if (arg == "--blank") {
            options.blank = true;
        } else {
            return std::nullopt;
        }
    }
    if (!haveWindow) return std::nullopt;
    return options;
}

QImage Expected(const Options& options) {
    TBitmap bitmap;
    bitmap.SetWidth(537);
    bitmap.SetHeight(300);
    bitmap.Canvas().TextOut(100, 20, "Tloris");
    bitmap.Canvas().TextOut(375, 20, "Stranski ris");
    if (!options.blank) {
        const std::int32_t face = options.face;
        render::DrawPlanView(bitmap.Canvas(), 305);
        render::DrawSideView(bitmap.Canvas(), face);
    }
    return bitmap.Image().convertToFormat(QImage::Format_RGB32);
}

// Differences between the capture's drawing area and the expected surface.
int SurfaceDifferences(const QImage& capture, const QImage& expected, bool report) {
    int differences = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = expected.pixel(x, y) & 0xFFFFFF;
            const QRgb got = capture.pixel(x + kSurfaceOrigin.x(), y + kSurfaceOrigin.y()) & 0xFFFFFF;
            if (want == got) continue;
            if (report && differences < 10)
                std::printf("  pixel (%d, %d): screen #%06x, expected #%06x\n", x, y, got, want);
            ++differences;
        }
    }
    return differences;
}

QImage Indicator(const QImage& capture, int row) {
    return capture.copy(kIndicatorLeft, kIndicatorTop + row * kIndicatorPitch, kIndicatorSize,
                        kIndicatorSize);
}

// True when the face's row alone looks different from the other five.
bool IndicatorsShow(const QImage& capture, int checkedRow, bool report) {
    const QImage unchecked = Indicator(capture, checkedRow == 0 ? 1 : 0);
    bool ok = Indicator(capture, checkedRow) != unchecked;
    for (int row = 0; row < 6; ++row)
        if (row != checkedRow && Indicator(capture, row) != unchecked) ok = false;
    if (!ok && report) std::printf("  the indicators do not show row %d alone as checked\n", checkedRow + 1);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: %s --window ID --face HUE [--blank] [--save FILE] [--wait MS]\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QImage expected = Expected(*options);
    if (expected.size() != QSize(537, 300)) {
        std::fprintf(stderr, "the in-memory surface is %dx%d, not 537x300\n", expected.width(), expected.height());
        return 1;
    }
    const int checkedRow = (options->face - 30) / 60;
    // The window repaints after its handler returns; give it a moment.
    QImage capture;
    for (int waited = 0;; waited += 50) {
        capture = QGuiApplication::primaryScreen()->grabWindow(options->window).toImage().convertToFormat(
            QImage::Format_RGB32);
        const bool last = waited >= options->waitMs;
        if (capture.width() >= kIndicatorLeft + kIndicatorSize &&
            capture.height() >= kSurfaceOrigin.y() + expected.height()) {
            if (SurfaceDifferences(capture, expected, false) == 0 && IndicatorsShow(capture, checkedRow, false))
                break;
            if (last) {
                std::printf("window %llu, face %d%s:\n", static_cast<unsigned long long>(options->window),
                            options->face, options->blank ? " before Draw" : "");
                const int differences = SurfaceDifferences(capture, expected, true);
                std::printf("  %d pixels of the drawing area differ\n", differences);
                IndicatorsShow(capture, checkedRow, true);
                if (!options->save.isEmpty()) capture.save(options->save);
                return 1;
            }
        } else if (last) {
            std::printf("window %llu could not be captured (got %dx%d)\n",
                        static_cast<unsigned long long>(options->window), capture.width(), capture.height());
            return 1;
        }
        QThread::msleep(50);
    }
    if (!options->save.isEmpty() && !capture.save(options->save)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(options->save));
        return 1;
    }
    return 0;
}
