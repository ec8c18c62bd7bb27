/*
 * Lays out a worksheet as a PDF in memory: the exercises with ruled answer lines, then the key
 * from a fresh page. A cursor that counts dots down the current page is shared by all the drawing
 * steps. Each step asks for room, which may turn the page and put the cursor back to the top, then
 * draws and moves the cursor down by what it used. A step that cannot get its page returns false,
 * which stops the rest and makes the whole result an empty byte array.
 */
#include "ui/worksheet.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

#include "ui/handout.h"
#include "ui/picture_file.h"

namespace {

// On the handout's pages (600 dots per inch): a picture pixel is 4 dots in
// an exercise (the picture 9.1 cm wide, three to a page) and 2 in the key.
constexpr int kExerciseBlock = 4;
constexpr int kKeyBlock = 2;
// Measuring and drawing share these flags, so that text wraps into the same lines when drawn as
// when its height was taken.
constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// Writes down the page, starting a new one where the next part does not fit.
class Flow {
public:
    Flow(QPdfWriter& writer, QPainter& painter) : writer_(writer), painter_(painter) {}
    int Width() const { return painter_.device()->width(); }
    // Measured on the painter's device, so in page dots and not screen pixels; the painter must
    // already be active.
    int Gap() const { return QFontMetrics(PaperFont(10), painter_.device()).height(); }
    // At the top of a page the answer is true whatever the height: a part taller than a page would
    // fit no better on the next one, so it runs over the bottom instead of leaving a blank page.
    bool Room(int height) {
        if (y_ + height <= painter_.device()->height() || y_ == 0) return true;
        if (!writer_.newPage()) return false;
        y_ = 0;
        return true;
    }
    // A page with nothing on it yet is used as it is.
    bool NewPage() {
        if (y_ == 0) return true;
        y_ = 0;
        return writer_.newPage();
    }
    // The rectangle is tall enough that only the width limits the text. Leaves the painter's font
    // set to the one measured.
    int Height(const QFont& font, int width, const QString& text) {
        painter_.setFont(font);
        return painter_.boundingRect(QRect(0, 0, width, 1 << 20), kFlags, text).height();
    }
    // Text at x across width; returns false when the page could not be begun.
    bool Text(const QFont& font, const QString& text, int x = 0, int width = -1) {
        if (text.isEmpty()) return true;
        width = width < 0 ? Width() - x : width;
        const int height = Height(font, width, text);
        if (!Room(height)) return false;
        painter_.setFont(font);
        painter_.drawText(QRect(x, y_, width, height), kFlags, text);
        y_ += height;
        return true;
    }
    // The picture enlarged by whole blocks, painted dot for dot, with a
    // numbered ring around the marked pixel (drawn over the picture,
    // never into its pixels).
    bool Picture(const QImage& picture, int block, std::optional<QPoint> mark, const QString& number) {
        const QImage shown = Enlarged(picture, block);
        if (!Room(shown.height())) return false;
        painter_.drawImage(QPoint(0, y_), shown);
        if (mark) {
            // The mark counts picture pixels, and the half puts the centre mid-block: x = 10 at
            // block 4 gives dot 42.
            const QPointF centre((mark->x() + 0.5) * block, y_ + (mark->y() + 0.5) * block);
            const double radius = block / 2.0 + 6 * block;
            // White first, then a thinner black on the same radius, so the ring shows on dark and
            // light pictures alike. At block 4 the radius is 26 dots and the pens 6 and 2 wide,
            // leaving 2 dots of white on either side.
            for (const auto& [colour, width, r] : {std::tuple{Qt::white, 3.0 * block / 2, radius}, {Qt::black, 1.0 * block / 2, radius}}) {
                QPen pen(colour);
                pen.setWidthF(width);
                painter_.setPen(pen);
                painter_.setBrush(Qt::NoBrush);
                painter_.drawEllipse(centre, r, r);
            }
            if (!number.isEmpty()) {
                painter_.setFont(PaperFont(8, true));
                const QRectF place(centre.x() + radius, centre.y() - radius - 40 * block / 4.0, 200, 40 * block / 4.0 + 20);
                painter_.setPen(Qt::black);
                painter_.drawText(place, Qt::AlignLeft | Qt::AlignBottom, number);
            }
            painter_.setPen(Qt::black);
        }
        y_ += shown.height();
        return true;
    }
    bool Swatch(const QColor& colour) {
        const int side = Gap() * 2;
        if (!Room(side)) return false;
        painter_.setPen(Qt::black);
        painter_.setBrush(colour);
        painter_.drawRect(0, y_, 3 * side, side);
        painter_.setBrush(Qt::NoBrush);
        y_ += side;
        return true;
    }
    bool Lines(int count) {
        const int spacing = 2 * Gap();
        if (!Room(count * spacing)) return false;
        QPen rule(QColor(150, 150, 150));
        rule.setWidth(std::max(1, Gap() / 24));
        painter_.setPen(rule);
        // Each rule lies at the foot of its writing space, the last one exactly where the cursor
        // ends up.
        for (int k = 1; k <= count; ++k) painter_.drawLine(0, y_ + k * spacing, Width(), y_ + k * spacing);
        painter_.setPen(Qt::black);
        y_ += count * spacing;
        return true;
    }
    // Does not check for room: a gap that passes the bottom makes the next part turn the page,
    // where the gap is dropped.
    void Skip(int height) { y_ += height; }

private:
    QPdfWriter& writer_;
    QPainter& painter_;
    int y_ = 0;
};

}  // namespace

QByteArray WorksheetPdf(const Worksheet& sheet, QPageSize::PageSizeId paper) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        PreparePdfWriter(writer, paper, sheet.title);
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        // Without this hint the PDF engine may store the pictures as JPEG.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::Antialiasing);
        Flow flow(writer, painter);
        const int gap = flow.Gap();
        bool written = flow.Text(PaperFont(15, true), sheet.title) && flow.Text(PaperFont(9), sheet.onThePage);
        for (std::size_t k = 0; written && k < sheet.items.size(); ++k) {
            const WorksheetItem& item = sheet.items[k];
            const QString number = QString::number(k + 1);
            // An exercise stays on one page: its task, its swatch, its picture and its lines.
            const int pictureHeight = item.picture.isNull() ? 0 : item.picture.height() * kExerciseBlock + gap / 2;
            // Must cover what is drawn below. With a gap of 100, a one-line task of 100, a swatch
            // and a picture 200 pixels high, it is 100 + 100 + 250 + 850 + 200 + 400 = 1900. The
            // last 400 are the two answer lines; the 200 before them take their label and the
            // space above it.
            const int height = gap + flow.Height(PaperFont(10), flow.Width(), number + ". " + item.task) + (item.swatch ? 2 * gap + gap / 2 : 0) +
                               pictureHeight + 2 * gap + 4 * gap;
            flow.Skip(gap);
            written = flow.Room(height) && flow.Text(PaperFont(10), number + ". " + item.task);
            if (written && item.swatch) {
                flow.Skip(gap / 2);
                written = flow.Swatch(*item.swatch);
            }
            if (written && !item.picture.isNull()) {
                flow.Skip(gap / 2);
                written = flow.Picture(item.picture, kExerciseBlock, item.mark, number);
            }
            flow.Skip(gap / 2);
            written = written && flow.Text(PaperFont(10, true), sheet.answerLines) && flow.Lines(2);
        }
        written = written && flow.NewPage() && flow.Text(PaperFont(15, true), sheet.keyHeading);
        for (std::size_t k = 0; written && k < sheet.key.size(); ++k) {
            const WorksheetKeyItem& item = sheet.key[k];
            flow.Skip(gap);
            // Room is asked for part by part here, so a key entry, unlike an exercise, may run on
            // to the next page.
            written = flow.Text(PaperFont(10, true), QString("%1. %2").arg(k + 1).arg(item.answer));
            if (written && !item.picture.isNull()) {
                flow.Skip(gap / 3);
                written = flow.Picture(item.picture, kKeyBlock, item.mark, QString());
            }
            for (qsizetype s = 0; written && s < item.steps.size(); ++s)
                written = flow.Text(PaperFont(7.5), item.steps.size() > 1 ? QString("%1. %2").arg(s + 1).arg(item.steps[s]) : item.steps[s]);
        }
        // Ending the painter completes the PDF in the buffer, so it comes first, even after a
        // failure.
        if (!painter.end() || !written) return {};
    }
    return bytes;
}
