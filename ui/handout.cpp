#include "ui/handout.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

#include "gui/window_font.h"
#include "ui/picture_file.h"

namespace {

// 600 dots per inch: at 25 mm margins a picture pixel is 7 dots on A4 and
// on Letter (6.26 inches of 6.3 and 6.5), and 1200 would only double the
// file for a block no eye tells apart.
constexpr int kResolution = 600;
const QMarginsF kMargins(25, 25, 25, 25);

QFont LineFont() {
    QFont font = WindowFont();
    font.setPointSize(10);
    font.setStyleStrategy(QFont::PreferDefault);  // on paper the outlines, not the screen's bitmap face
    return font;
}

}  // namespace

bool IsHandoutName(const QString& path) { return QFileInfo(path).suffix().compare("pdf", Qt::CaseInsensitive) == 0; }

QByteArray HandoutPdf(const QImage& picture, const QString& faceLine, QPageSize::PageSizeId paper) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait, kMargins, QPageLayout::Millimeter));
        writer.setTitle("HSV");
        writer.setCreator("hsv");
        if (!PaintHandout(writer, picture, faceLine)) return {};
    }
    return bytes;
}

void PrepareHandoutPrinter(QPrinter& printer) {
    printer.setResolution(kResolution);
    printer.setPageMargins(kMargins, QPageLayout::Millimeter);
    printer.setCreator("hsv");
}

bool PaintHandout(QPagedPaintDevice& device, const QImage& picture, const QString& faceLine) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // Without this hint the PDF engine may store the picture as JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setFont(LineFont());
    const QFontMetrics metrics = painter.fontMetrics();
    const int gap = metrics.height();
    // The words under the picture, at least two lines' room, as many as they take.
    constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const int blockForWidth = std::max(1, device.width() / picture.width());
    const int textHeight = std::max(2 * metrics.height(),
                                    painter.boundingRect(QRect(0, 0, picture.width() * blockForWidth, device.height()), kFlags, faceLine).height());
    const int room = device.height() - gap - textHeight;
    const int block = std::max(1, std::min(blockForWidth, room / picture.height()));
    const QImage shown = Enlarged(picture, block);
    // Painted one image pixel to one device dot: the PDF holds the
    // enlarged picture as it is, and nothing resamples it.
    const int left = (device.width() - shown.width()) / 2;
    painter.drawImage(QPoint(left, 0), shown);
    painter.setPen(Qt::black);
    painter.drawText(QRect(left, shown.height() + gap, shown.width(), device.height() - shown.height() - gap), kFlags, faceLine);
    return painter.end();
}
