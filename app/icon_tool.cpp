// Makes the program's icons from its own plan view: PNGs of the hexagon at
// the usual sizes, and a scalable SVG whose corners carry the same colours;
// with --web, the web app's icons and favicon instead.
//   hsv_icon_tool [--web] OUTPUT_DIR
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "colour/hsv.h"
#include "gui/t_bitmap.h"
#include "render/plan_view.h"

namespace {

constexpr QRect kHexagon(6, 52, 229, 201);  // where the plan view paints

// The plan view with everything it does not paint made transparent: a pixel
// is painted when it comes out the same over two different fills.
QImage Hexagon() {
    TBitmap white;
    TBitmap black;
    for (TBitmap* bitmap : {&white, &black}) {
        bitmap->SetWidth(537);
        bitmap->SetHeight(300);
    }
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 537; ++x) black.Canvas().SetPixel(x, y, 0);
    render::DrawPlanView(white.Canvas(), 305);
    render::DrawPlanView(black.Canvas(), 305);
    const int side = kHexagon.width();
    QImage icon(side, side, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    const int top = (side - kHexagon.height()) / 2;
    for (int y = 0; y < kHexagon.height(); ++y)
        for (int x = 0; x < kHexagon.width(); ++x) {
            const int sx = kHexagon.x() + x, sy = kHexagon.y() + y;
            if (white.Canvas().Pixel(sx, sy) == black.Canvas().Pixel(sx, sy))
                icon.setPixel(x, top + y, white.Image().pixel(sx, sy));
        }
    return icon;
}

QString Hex(double hue) {
    std::uint8_t r, g, b;
    colour::HsvToRgb(hue, 1, 1, r, g, b);
    return QString("#%1%2%3").arg(r, 2, 16, QChar('0')).arg(g, 2, 16, QChar('0')).arg(b, 2, 16, QChar('0'));
}

// Six triangles from the centre, each shading from one corner's hue to the
// next, under a white glow that fades from the centre outwards.
QString Svg() {
    QString svg;
    QTextStream out(&svg);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-128 -128 256 256\" width=\"256\" "
           "height=\"256\">\n<defs>\n";
    auto corner = [](int k) {
        const double a = k * std::numbers::pi / 3;
        return QPointF(120 * std::cos(a), -120 * std::sin(a));
    };
    for (int k = 0; k < 6; ++k) {
        const QPointF from = corner(k), to = corner(k + 1);
        out << QString("<linearGradient id=\"edge%1\" gradientUnits=\"userSpaceOnUse\" x1=\"%2\" y1=\"%3\" x2=\"%4\" "
                       "y2=\"%5\"><stop offset=\"0\" stop-color=\"%6\"/><stop offset=\"1\" stop-color=\"%7\"/>"
                       "</linearGradient>\n")
                   .arg(k)
                   .arg(from.x(), 0, 'f', 2)
                   .arg(from.y(), 0, 'f', 2)
                   .arg(to.x(), 0, 'f', 2)
                   .arg(to.y(), 0, 'f', 2)
                   .arg(Hex(60.0 * k), Hex(60.0 * ((k + 1) % 6)));
    }
    out << "<radialGradient id=\"glow\" cx=\"0\" cy=\"0\" r=\"120\" gradientUnits=\"userSpaceOnUse\">"
           "<stop offset=\"0\" stop-color=\"#ffffff\"/><stop offset=\"1\" stop-color=\"#ffffff\" "
           "stop-opacity=\"0\"/></radialGradient>\n</defs>\n";
    QString hexagon;
    for (int k = 0; k < 6; ++k) {
        const QPointF from = corner(k), to = corner(k + 1);
        out << QString("<path d=\"M0 0L%1 %2L%3 %4Z\" fill=\"url(#edge%5)\"/>\n")
                   .arg(from.x(), 0, 'f', 2)
                   .arg(from.y(), 0, 'f', 2)
                   .arg(to.x(), 0, 'f', 2)
                   .arg(to.y(), 0, 'f', 2)
                   .arg(k);
        hexagon += QString("%1%2 %3").arg(k == 0 ? "M" : "L").arg(from.x(), 0, 'f', 2).arg(from.y(), 0, 'f', 2);
    }
    out << "<path d=\"" << hexagon << "Z\" fill=\"url(#glow)\"/>\n</svg>\n";
    return svg;
}

bool Save(const QImage& image, const QString& path) {
    // Quality 0 asks PNG for its strongest compression: the page sends these.
    if (image.save(path, nullptr, 0)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// The hexagon made small (smoothly) and then shown in blocks of times x
// times pixels, centred on a square of side: sharp at every size, like the
// page's zoomed picture, and a quarter of the bytes of a smooth large one.
QImage Blocks(const QImage& hexagon, int small, int times, int side, QColor background = Qt::transparent) {
    const QImage scaled = hexagon.scaled(small, small, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              .scaled(small * times, small * times, Qt::KeepAspectRatio, Qt::FastTransformation);
    QImage icon(side, side, QImage::Format_ARGB32);
    icon.fill(background);
    QPainter painter(&icon);
    painter.drawImage((side - scaled.width()) / 2, (side - scaled.height()) / 2, scaled);
    return icon;
}

// The desktop's icons: the hexagon filling each size, and the SVG.
bool DesktopIcons(const QDir& dir, const QImage& hexagon) {
    for (const int size : {48, 64, 128, 256})
        if (!Save(hexagon.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation),
                  dir.filePath(QString("hsv-%1.png").arg(size))))
            return false;
    QFile svg(dir.filePath("hsv.svg"));
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(Svg().toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
        return false;
    }
    return true;
}

// The web app's: a 192 with a little room around the hexagon; a maskable
// 512 on the page's light face colour whose hexagon stays inside the circle
// every mask keeps (the middle 80 %), which iPhones and iPads also take for
// the home screen; the favicon. Each is the hexagon made small and shown in
// blocks (4 x 4, 6 x 6 and 2 x 2), a few kilobytes apiece for the page to send.
bool WebIcons(const QDir& dir, const QImage& hexagon) {
    return Save(Blocks(hexagon, 44, 4, 192), dir.filePath("icon-192.png")) &&
           Save(Blocks(hexagon, 60, 6, 512, QColor(0xf0, 0xf0, 0xf0)), dir.filePath("icon-maskable-512.png")) &&
           Save(Blocks(hexagon, 16, 2, 32), dir.filePath("favicon-32.png"));
}

}  // namespace

int main(int argc, char** argv) {
    const bool web = argc == 3 && std::strcmp(argv[1], "--web") == 0;
    if (argc != 2 && !web) {
        std::fprintf(stderr, "usage: %s [--web] OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir dir(argv[argc - 1]);
    const QImage hexagon = Hexagon();
    return (web ? WebIcons(dir, hexagon) : DesktopIcons(dir, hexagon)) ? 0 : 1;
}
