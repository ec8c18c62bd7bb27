// Captures the program's window from the X server and compares what it
// shows with what the renderers draw in memory.
//
//   hsv_screen_check --window ID --face HUE [--blank] [--marks "X,Y ..."] [--scale F] [--save FILE] [--wait MS]
//   hsv_screen_check --file PNG --face HUE [--blank] [--scale N]
//   hsv_screen_check --rendered PNG --face HUE --scale N
//   hsv_screen_check --window ID --pixels "X,Y X,Y ..." [--scale N]
//   hsv_screen_check --screenshot PNG --face HUE [--scale F] [--save FILE]
//   hsv_screen_check --file PNG --solid "SOLID AZIMUTH ELEVATION CUT SECTION [CUT_BELOW]" [--scale N]
//   hsv_screen_check --rendered PNG --solid "..." --scale N
//   hsv_screen_check --window ID --solid "..." [--scale N]
//   hsv_screen_check --window ID|--file PNG --solid "..." --labelled [--language sl] [--scale N]
//
// --blank expects the surface as it is before the first Draw; --marks, the
// found colour's marks over it at those pixels (rings of white, black and
// white 4, 5 and 6 pixels out), drawn here as the window should draw them. --scale gives
// the window's scale factor: at a whole factor each bitmap pixel must show
// as an exact F x F block; at a fractional one every screen pixel must be
// exactly one of the bitmap pixels under it (nearest neighbour, no
// smoothing). Exit status 0 when the drawing area matches and exactly the
// indicator of the face's row shows as checked; 1 otherwise, with the
// differences printed.
//
// --file compares a picture file (an export, a saved or copied picture)
// with the surface: the same size, every pixel exactly; with --scale N, N
// times the size, each N x N block exactly one pixel of the surface.
// --rendered finds the surface as exact N x N blocks anywhere in a rendered
// page (a PDF made into pixels), and a line of dark text under it. --pixels prints,
// one per line as #RRGGBB, what the window shows at those points of the
// drawing surface (at a whole scale, the top-left of each one's block).
//
// --solid expects a view of a solid instead of the window's surface: hsv,
// hls or rgb, the azimuth and elevation, and the cut and the hue section,
// each - for none ("hls 30 20 0.5 -"); with --window, the window (the
// solids' own) must show it somewhere as exact blocks. With --labelled, the
// solid with its labels over it: every block that differs from the exact
// picture lies on a line of the view's outline or in the box of one of its
// words, each edge's middle and each word's box differ (something is drawn
// there), and the rest is the exact picture.
//
// --screenshot checks a capture of a whole screen (a Wayland compositor's,
// where a client cannot read its window back and the shell places it where
// it likes): the window is found where the drawn surface's pixels line up,
// then checked as a captured window is, at a whole scale factor.
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../expected_picture.h"
#include "render/pixel_buffer.h"
#include "picture/language.h"
#include "picture/solid_labels.h"
#include "render/solid.h"

namespace {

constexpr QPoint kSurfaceOrigin(16, 8);  // Panel1's client position
constexpr int kIndicatorLeft = 592;
constexpr int kIndicatorTop = 24;
constexpr int kIndicatorPitch = 48;
constexpr int kIndicatorSize = 17;

struct Options {
    WId window = 0;
    QString file;
    QString screenshot;
    QString rendered;
    std::vector<QPoint> pixels;
    std::vector<QPoint> marks;
    int face = 30;
    bool blank = false;
    QString save;
    int waitMs = 3000;
    double scale = 1;
    std::optional<render::SolidView> solid;
    bool labelled = false;
    picture::Language language = picture::Language::English;  // the labels'
};

std::optional<render::SolidView> SolidFrom(const std::string& text) {
    std::istringstream words(text);
    std::string kind, cut, section;
    render::SolidView view;
    if (!(words >> kind >> view.azimuth >> view.elevation >> cut >> section)) return std::nullopt;
    if (kind == "hsv") view.solid = render::Solid::Hexcone;
    else if (kind == "hls") view.solid = render::Solid::DoubleHexcone;
    else if (kind == "rgb") view.solid = render::Solid::Cube;
    else return std::nullopt;
    if (cut != "-") view.cut = std::atof(cut.c_str());
    if (section != "-") view.hueSection = std::atof(section.c_str());
    // An optional sixth: the cut from below.
    if (std::string below; words >> below && below != "-") view.cutBelow = std::atof(below.c_str());
    return view;
}

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    bool haveWindow = false;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        const bool hasValue = k + 1 < argc;
        if (arg == "--window" && hasValue) {
            options.window = static_cast<WId>(std::strtoull(argv[++k], nullptr, 0));
            haveWindow = true;
        } else if (arg == "--file" && hasValue) {
            options.file = argv[++k];
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = argv[++k];
        } else if (arg == "--rendered" && hasValue) {
            options.rendered = argv[++k];
        } else if (arg == "--pixels" && hasValue) {
            std::istringstream points(argv[++k]);
            int x, y;
            char comma;
            while (points >> x >> comma >> y) options.pixels.emplace_back(x, y);
        } else if (arg == "--marks" && hasValue) {
            std::istringstream points(argv[++k]);
            int x, y;
            char comma;
            while (points >> x >> comma >> y) options.marks.emplace_back(x, y);
        } else if (arg == "--face" && hasValue) {
            options.face = std::atoi(argv[++k]);
        } else if (arg == "--save" && hasValue) {
            options.save = argv[++k];
        } else if (arg == "--scale" && hasValue) {
            options.scale = std::atof(argv[++k]);
            if (!(options.scale >= 1 && options.scale <= 16)) return std::nullopt;
        } else if (arg == "--wait" && hasValue) {
            options.waitMs = std::atoi(argv[++k]);
        } else if (arg == "--solid" && hasValue) {
            options.solid = SolidFrom(argv[++k]);
            if (!options.solid) return std::nullopt;
        } else if (arg == "--labelled") {
            options.labelled = true;
        } else if (arg == "--language" && hasValue) {
            options.language = picture::LanguageFromTags(argv[++k]);
        } else if (arg == "--blank") {
            options.blank = true;
        } else {
            return std::nullopt;
        }
    }
    const int sources = int(haveWindow) + int(!options.file.isEmpty()) + int(!options.screenshot.isEmpty()) +
                        int(!options.rendered.isEmpty());
    if (sources != 1) return std::nullopt;
    const bool whole = options.scale == std::floor(options.scale);
    if ((!options.screenshot.isEmpty() || !options.rendered.isEmpty()) && (options.blank || !whole)) return std::nullopt;
    if (!options.file.isEmpty() && !whole) return std::nullopt;
    if (options.solid && !(haveWindow || !options.file.isEmpty() || !options.rendered.isEmpty())) return std::nullopt;
    return options;
}

// The found colour's marks over the picture (rings of white, black and
// white 4, 5 and 6 pixels out), drawn here as the window should draw them.
QImage WithMarks(QImage expected, const std::vector<QPoint>& marks) {
    for (const QPoint& p : marks)
        for (const auto& [radius, colour] : {std::pair{6, 0xFFFFFFu}, std::pair{5, 0x000000u}, std::pair{4, 0xFFFFFFu}})
            for (int y = p.y() - radius; y <= p.y() + radius; ++y)
                for (int x = p.x() - radius; x <= p.x() + radius; ++x)
                    if (std::max(std::abs(x - p.x()), std::abs(y - p.y())) == radius && expected.rect().contains(x, y))
                        expected.setPixel(x, y, 0xFF000000u | colour);
    return expected;
}

QImage Expected(const Options& options) {
    if (options.solid) {
        render::PixelBuffer buffer(render::kSolidPictureSize, render::kSolidPictureSize);
        render::DrawSolid(buffer, *options.solid);
        QImage picture(buffer.Width(), buffer.Height(), QImage::Format_RGB32);
        for (int y = 0; y < buffer.Height(); ++y)
            for (int x = 0; x < buffer.Width(); ++x) picture.setPixel(x, y, buffer.Words()[y * buffer.Width() + x]);
        return WithMarks(picture, options.marks);
    }
    return WithMarks(testing_surface::ExpectedSurface(!options.blank, options.face).convertToFormat(QImage::Format_RGB32),
                     options.marks);
}

int Scaled(double scale, int logical) { return static_cast<int>(std::lround(logical * scale)); }

// Differences between the expected surface and the capture's pixels from
// (left, top) on, counted in screen pixels; all of them where the capture
// ends too soon.
int DifferencesAt(const QImage& capture, const QImage& expected, double scale, bool report, int left, int top,
                  const QRect& labelled = QRect()) {
    const int width = Scaled(scale, expected.width()), height = Scaled(scale, expected.height());
    if (!capture.rect().contains(QRect(left, top, width, height))) return width * height;
    const bool whole = scale == std::floor(scale);
    int differences = 0;
    for (int sy = 0; sy < height; ++sy) {
        for (int sx = 0; sx < width; ++sx) {
            const QRgb got = capture.pixel(left + sx, top + sy) & 0xFFFFFF;
            const int x = std::min(static_cast<int>(sx / scale), expected.width() - 1);
            const int y = std::min(static_cast<int>(sy / scale), expected.height() - 1);
            const QRgb want = expected.pixel(x, y) & 0xFFFFFF;
            // Where a label may stand over the picture's white background, any colour.
            bool ok = got == want || (want == 0xFFFFFF && labelled.contains(x, y));
            // Between whole factors a screen pixel may come from either
            // neighbour of the one it mostly covers, but never a blend.
            for (int dy = -1; !ok && !whole && dy <= 1; ++dy)
                for (int dx = -1; !ok && dx <= 1; ++dx)
                    ok = expected.rect().contains(x + dx, y + dy) &&
                         (expected.pixel(x + dx, y + dy) & 0xFFFFFF) == got;
            if (ok) continue;
            if (report && differences < 10)
                std::printf("  screen pixel (%d, %d) of the drawing area: #%06x, expected #%06x (bitmap pixel (%d, %d))\n",
                            sx, sy, got, want, x, y);
            ++differences;
        }
    }
    return differences;
}

// The same for a window's drawing area, at origin in layout pixels.
int SurfaceDifferences(const QImage& capture, const QImage& expected, double scale, bool report,
                       QPoint origin = kSurfaceOrigin) {
    return DifferencesAt(capture, expected, scale, report, Scaled(scale, origin.x()), Scaled(scale, origin.y()));
}

// Where the surface shows as exact scale x scale blocks in an image: the
// first place where three pixels of distinct colours of the drawn surface
// (the plan view's red corner, a blue and a cyan of the side view; for a
// solid's picture, three of the solid's pixels near its centre) line up,
// and then every pixel.
std::optional<QPoint> FindSurface(const QImage& shot, const QImage& expected, int scale, const QRect& labelled = QRect()) {
    const bool solid = expected.width() <= render::kSolidPictureSize;
    const std::array<QPoint, 3> anchors = solid ? std::array<QPoint, 3>{{{170, 170}, {150, 200}, {195, 140}}}
                                                : std::array<QPoint, 3>{{{234, 152}, {60, 200}, {400, 152}}};
    const int width = expected.width() * scale, height = expected.height() * scale;
    for (int top = 0; top + height <= shot.height(); ++top) {
        for (int left = 0; left + width <= shot.width(); ++left) {
            const bool lined = std::all_of(std::begin(anchors), std::end(anchors), [&](QPoint a) {
                return (shot.pixel(left + a.x() * scale, top + a.y() * scale) & 0xFFFFFF) == (expected.pixel(a) & 0xFFFFFF);
            });
            if (lined && DifferencesAt(shot, expected, scale, false, left, top, labelled) == 0) return QPoint(left, top);
        }
    }
    return std::nullopt;
}

QImage Indicator(const QImage& capture, double scale, int row) {
    return capture.copy(Scaled(scale, kIndicatorLeft), Scaled(scale, kIndicatorTop + row * kIndicatorPitch),
                        Scaled(scale, kIndicatorSize), Scaled(scale, kIndicatorSize));
}

// True when the face's row alone looks different from the other five.
bool IndicatorsShow(const QImage& capture, double scale, int checkedRow, bool report) {
    const QImage unchecked = Indicator(capture, scale, checkedRow == 0 ? 1 : 0);
    bool ok = Indicator(capture, scale, checkedRow) != unchecked;
    for (int row = 0; row < 6; ++row)
        if (row != checkedRow && Indicator(capture, scale, row) != unchecked) ok = false;
    if (!ok && report) std::printf("  the indicators do not show row %d alone as checked\n", checkedRow + 1);
    return ok;
}

}  // namespace

// A picture file must be the surface itself, pixel for pixel, or block for
// block when enlarged.
int CheckFile(const Options& options, const QImage& expected) {
    const QImage picture = QImage(options.file).convertToFormat(QImage::Format_RGB32);
    const int scale = static_cast<int>(options.scale);
    if (picture.size() != expected.size() * scale) {
        std::printf("%s is %dx%d, not %dx%d\n", qPrintable(options.file), picture.width(), picture.height(),
                    expected.width() * scale, expected.height() * scale);
        return 1;
    }
    const int differences = DifferencesAt(picture, expected, scale, true, 0, 0);
    if (differences == 0) return 0;
    std::printf("%s, face %d: %d pixels differ\n", qPrintable(options.file), options.face, differences);
    return 1;
}

// Where the window's client area starts in a screenshot: where its drawing
// area shows the surface.
std::optional<QPoint> FindWindow(const QImage& shot, const QImage& expected, int scale) {
    const std::optional<QPoint> surface = FindSurface(shot, expected, scale);
    if (!surface) return std::nullopt;
    const QPoint window = *surface - kSurfaceOrigin * scale;
    if (window.x() < 0 || window.y() < 0) return std::nullopt;
    return window;
}

// A picture file in the checker's format; a null image, said, where it is none.
QImage PictureFile(const QString& path) {
    const QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (picture.isNull()) std::printf("%s is not a picture\n", qPrintable(path));
    return picture;
}

// A page rendered at the resolution the handout was made for: the picture
// as exact blocks, and under it, within three lines, the face's line.
int CheckRendered(const Options& options, const QImage& expected) {
    const QImage page = PictureFile(options.rendered);
    if (page.isNull()) return 1;
    const int scale = static_cast<int>(options.scale);
    // The diagrams' handout writes 0° beside the red corner, in the white between the diagrams.
    const QRect zeroDegrees = options.solid ? QRect() : QRect(236, 138, 60, 29);
    const std::optional<QPoint> at = FindSurface(page, expected, scale, zeroDegrees);
    if (!at) {
        std::printf("%s (%dx%d): the picture of face %d is nowhere as exact %d x %d blocks\n",
                    qPrintable(options.rendered), page.width(), page.height(), options.face, scale, scale);
        return 1;
    }
    // Three lines of 13 picture pixels, the height of the captions' text.
    const QRect under = QRect(at->x(), at->y() + expected.height() * scale, expected.width() * scale, 3 * 13 * scale) &
                        page.rect();
    int dark = 0;
    for (int y = under.top(); y <= under.bottom(); ++y)
        for (int x = under.left(); x <= under.right(); ++x) dark += qGray(page.pixel(x, y)) < 128;
    std::printf("the picture at (%d, %d) of the page as exact %d x %d blocks; %d dark pixels under it\n", at->x(),
                at->y(), scale, scale, dark);
    return dark >= 500 ? 0 : 1;
}

int CheckScreenshot(const Options& options, const QImage& expected) {
    const QImage shot = PictureFile(options.screenshot);
    if (shot.isNull()) return 1;
    const int scale = static_cast<int>(options.scale);
    const std::optional<QPoint> window = FindWindow(shot, expected, scale);
    if (!window) {
        std::printf("%s (%dx%d): no window shows the surface of face %d as exact %d x %d blocks\n",
                    qPrintable(options.screenshot), shot.width(), shot.height(), options.face, scale, scale);
        if (!options.save.isEmpty()) shot.save(options.save);
        return 1;
    }
    const QImage capture = shot.copy(QRect(*window, shot.size()));
    if (!IndicatorsShow(capture, scale, (options.face - 30) / 60, true)) return 1;
    std::printf("the window at (%d, %d) of the screenshot shows face %d exactly\n", window->x(), window->y(), options.face);
    return 0;
}

int PrintPixels(const Options& options) {
    const QImage capture =
        QGuiApplication::primaryScreen()->grabWindow(options.window).toImage().convertToFormat(QImage::Format_RGB32);
    for (const QPoint& p : options.pixels) {
        const int scale = static_cast<int>(options.scale);
        const QPoint at = (p + kSurfaceOrigin) * scale;
        if (!capture.rect().contains(at)) return 1;
        std::printf("#%06X\n", capture.pixel(at) & 0xFFFFFF);
    }
    return 0;
}

// The solid's picture in its window, but for the two outermost rows and
// columns (background in every view), where the focus frame shows.
int CheckSolidWindow(const Options& options, const QImage& whole) {
    const QImage expected = whole.copy(whole.rect().adjusted(2, 2, -2, -2));
    const int scale = static_cast<int>(options.scale);
    QImage capture;
    for (int waited = 0;; waited += 50) {
        capture = QGuiApplication::primaryScreen()->grabWindow(options.window).toImage().convertToFormat(QImage::Format_RGB32);
        if (const std::optional<QPoint> at = FindSurface(capture, expected, scale)) {
            std::printf("the window shows the solid's picture at (%d, %d) as exact %d x %d blocks\n", at->x(), at->y(), scale, scale);
            return 0;
        }
        if (waited >= options.waitMs) break;
        QThread::msleep(50);
    }
    std::printf("the window (%dx%d) shows the solid's picture nowhere as exact %d x %d blocks\n", capture.width(),
                capture.height(), scale, scale);
    if (!options.save.isEmpty()) capture.save(options.save);
    return 1;
}

// How far a point lies from a segment.
double Distance(double x, double y, const render::PictureSegment& s) {
    const double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y, length = dx * dx + dy * dy;
    const double t = length > 0 ? std::clamp(((x - s.from.x) * dx + (y - s.from.y) * dy) / length, 0.0, 1.0) : 0;
    return std::hypot(x - s.from.x - t * dx, y - s.from.y - t * dy);
}

// A solid with its labels in an image, block for block at (left, top):
// nothing but the labels' lines and words changed; an empty string when it
// holds, else what is wrong.
std::string LabelledAt(const QImage& shot, const QImage& expected, const render::SolidView& view, picture::Language language,
                       int scale, int left, int top) {
    // The words' boxes, generously: a bold 13-pixel letter is at most 11 wide.
    const picture::SolidLabels labels = picture::LabelsOf(view, language);
    std::vector<QRectF> boxes;
    for (const picture::SolidLabel& word : labels.words) {
        const double width = 11.0 * QString::fromStdString(word.text).size(), height = 16;
        const render::PicturePoint centre = picture::LabelCentre(word, width, height, render::kSolidPictureSize);
        boxes.emplace_back(centre.x - width / 2 - 3, centre.y - height / 2 - 3, width + 6, height + 6);
    }
    std::vector<render::PictureSegment> lines = labels.edges;
    lines.insert(lines.end(), labels.axis.begin(), labels.axis.end());
    const auto differs = [&](int x, int y) {
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
                if ((shot.pixel(left + x * scale + dx, top + y * scale + dy) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF))
                    return true;
        return false;
    };
    std::vector<int> inBox(boxes.size(), 0);
    for (int y = 2; y < expected.height() - 2; ++y)
        for (int x = 2; x < expected.width() - 2; ++x) {
            if (!differs(x, y)) continue;
            const double cx = x + 0.5, cy = y + 0.5;
            bool labelled = std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return Distance(cx, cy, line) <= 2.5; });
            for (std::size_t k = 0; k < boxes.size(); ++k)
                if (boxes[k].contains(cx, cy)) {
                    ++inBox[k];
                    labelled = true;
                }
            if (!labelled) return "picture pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") differs, with no label there";
        }
    for (const render::PictureSegment& edge : labels.edges) {
        const double mx = (edge.from.x + edge.to.x) / 2, my = (edge.from.y + edge.to.y) / 2;
        if (std::hypot(edge.to.x - edge.from.x, edge.to.y - edge.from.y) < 10) continue;
        bool drawn = false;
        for (int dy = -1; dy <= 1 && !drawn; ++dy)
            for (int dx = -1; dx <= 1 && !drawn; ++dx) {
                const int x = static_cast<int>(mx) + dx, y = static_cast<int>(my) + dy;
                drawn = x >= 0 && y >= 0 && x < expected.width() && y < expected.height() && differs(x, y);
            }
        if (!drawn) return "no line at the middle of the edge (" + std::to_string(mx) + ", " + std::to_string(my) + ")";
    }
    for (std::size_t k = 0; k < boxes.size(); ++k)
        if (inBox[k] < 5) return "nothing drawn for the word '" + labels.words[k].text + "'";
    return "";
}

// Where the labelled solid shows in an image: where most of the solid's
// pixels on a grid line up (the labels cover some), then checked.
int CheckLabelled(const QImage& shot, const Options& options, const QImage& expected, bool report) {
    const int scale = static_cast<int>(options.scale);
    std::vector<QPoint> anchors;
    for (int y = 3; y < expected.height() - 3; y += 9)
        for (int x = 3; x < expected.width() - 3; x += 9)
            if ((expected.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) anchors.push_back({x, y});
    const long allowed = static_cast<long>(anchors.size()) * 3 / 10;  // missed at most
    const int width = expected.width() * scale, height = expected.height() * scale;
    std::string last = "the solid's picture shows nowhere";
    for (int top = 0; top + height <= shot.height(); ++top)
        for (int left = 0; left + width <= shot.width(); ++left) {
            long missed = 0;
            for (const QPoint& a : anchors)
                if ((shot.pixel(left + a.x() * scale, top + a.y() * scale) & 0xFFFFFF) != (expected.pixel(a) & 0xFFFFFF) &&
                    ++missed > allowed)
                    break;
            if (missed > allowed) continue;
            last = LabelledAt(shot, expected, *options.solid, options.language, scale, left, top);
            if (last.empty()) {
                std::printf("the labelled solid shows at (%d, %d) as exact %d x %d blocks where no label stands\n", left, top, scale, scale);
                return 0;
            }
        }
    if (report) std::printf("%s\n", last.c_str());
    return 1;
}

int CheckLabelledWindow(const Options& options, const QImage& expected) {
    for (int waited = 0;; waited += 50) {
        const QImage capture =
            QGuiApplication::primaryScreen()->grabWindow(options.window).toImage().convertToFormat(QImage::Format_RGB32);
        const bool last = waited >= options.waitMs;
        if (CheckLabelled(capture, options, expected, last) == 0) return 0;
        if (last) {
            if (!options.save.isEmpty()) capture.save(options.save);
            return 1;
        }
        QThread::msleep(50);
    }
}

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: %s --window ID --face HUE [--blank] [--marks \"X,Y ...\"] [--scale F] [--save FILE] [--wait MS]\n"
                     "       %s --file PNG --face HUE [--blank] [--scale N]\n"
                     "       %s --rendered PNG --face HUE --scale N\n"
                     "       %s --window ID --pixels \"X,Y ...\" [--scale N]\n"
                     "       %s --screenshot PNG --face HUE [--scale F] [--save FILE]\n"
                     "       %s --file PNG --solid \"SOLID AZIMUTH ELEVATION CUT SECTION\" [--scale N]\n"
                     "       %s --rendered PNG --solid \"...\" --scale N\n"
                     "       %s --window ID --solid \"...\" [--scale N]\n",
                     argv[0], argv[0], argv[0], argv[0], argv[0], argv[0], argv[0], argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    // A 16x picture or a page at 600 dpi is larger than Qt reads by default.
    QImageReader::setAllocationLimit(1024);
    if (!options->pixels.empty()) return PrintPixels(*options);
    const QImage expected = Expected(*options);
    if (!options->solid && expected.size() != QSize(537, 300)) {
        std::fprintf(stderr, "the in-memory surface is %dx%d, not 537x300\n", expected.width(), expected.height());
        return 1;
    }
    if (options->labelled && options->solid && !options->file.isEmpty()) {
        const QImage picture = PictureFile(options->file);
        return picture.isNull() ? 1 : CheckLabelled(picture, *options, expected, true);
    }
    if (options->labelled && options->solid && options->window) return CheckLabelledWindow(*options, expected);
    if (!options->file.isEmpty()) return CheckFile(*options, expected);
    if (options->solid) return CheckSolidWindow(*options, expected);
    if (!options->screenshot.isEmpty()) return CheckScreenshot(*options, expected);
    if (!options->rendered.isEmpty()) return CheckRendered(*options, expected);
    const int checkedRow = (options->face - 30) / 60;
    // The window repaints after its handler returns; give it a moment.
    QImage capture;
    for (int waited = 0;; waited += 50) {
        capture = QGuiApplication::primaryScreen()->grabWindow(options->window).toImage().convertToFormat(
            QImage::Format_RGB32);
        const bool last = waited >= options->waitMs;
        const double scale = options->scale;
        if (capture.width() >= Scaled(scale, kIndicatorLeft + kIndicatorSize) &&
            capture.height() >= Scaled(scale, kSurfaceOrigin.y() + expected.height())) {
            if (SurfaceDifferences(capture, expected, scale, false) == 0 &&
                IndicatorsShow(capture, scale, checkedRow, false))
                break;
            if (last) {
                std::printf("window %llu, face %d%s:\n", static_cast<unsigned long long>(options->window),
                            options->face, options->blank ? " before Draw" : "");
                const int differences = SurfaceDifferences(capture, expected, scale, true);
                std::printf("  %d screen pixels of the drawing area differ\n", differences);
                IndicatorsShow(capture, scale, checkedRow, true);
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
