/*
 * Draws a solid's axis, edges and words over whatever the painter already shows.
 * PaintSolidLabels() works in the picture's own pixels and leaves enlargement to the painter, so
 * it serves the window as well as WithSolidLabels(), which enlarges the picture first and scales
 * its painter to match. The words are painted last, so that no axis or edge crosses them.
 */
#include "ui/solid_labels_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>

#include "render/solid.h"
#include "ui/picture_file.h"

namespace {

QLineF Line(const render::PictureSegment& segment) {
    return {segment.from.x, segment.from.y, segment.to.x, segment.to.y};
}

}  // namespace

void PaintSolidLabels(QPainter& painter, const picture::SolidLabels& labels) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const render::PictureSegment& axis : labels.axis) {
        painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(Line(axis));
        painter.setPen(QPen(Qt::black, 1.6, Qt::CustomDashLine, Qt::FlatCap));
        QPen dashed = painter.pen();
        // The pattern counts in pen widths: dashes and gaps of 3 x 1.6 = 4.8 picture pixels, the
        // gaps showing the white line beneath.
        dashed.setDashPattern({3, 3});
        painter.setPen(dashed);
        painter.drawLine(Line(axis));
    }
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap));
    for (const render::PictureSegment& edge : labels.edges) painter.drawLine(Line(edge));

    QFont font = painter.font();
    font.setPixelSize(static_cast<int>(picture::kSolidLabelHeight));
    font.setBold(true);
    const QFontMetricsF metrics(font);
    for (const picture::SolidLabel& label : labels.words) {
        const QString text = QString::fromStdString(label.text);
        // The box is relative to the text's baseline origin: one centred at (11, -6) and wanted at
        // (100, 50) puts the origin at (89, 56).
        const QRectF box = metrics.tightBoundingRect(text);
        const render::PicturePoint centre =
            picture::LabelCentre(label, box.width(), box.height(), render::kSolidPictureSize);
        // The outline as a path, the word itself as text (which a PDF keeps as text).
        const QPointF origin(centre.x - box.center().x(), centre.y - box.center().y());
        // The stroke reaches 1.5 pixels to each side of the outline, so the black word has to come
        // after it.
        QPainterPath path;
        path.addText(origin, font, text);
        painter.strokePath(path, QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(origin, text);
    }
    painter.restore();
}

QImage WithSolidLabels(const QImage& picture, const picture::SolidLabels& labels, int scale) {
    QImage labelled = Enlarged(picture, scale).convertToFormat(QImage::Format_RGB32);
    QPainter painter(&labelled);
    // At scale 4 a label's point (10, 20) lands on image pixel (40, 80).
    painter.scale(scale, scale);
    PaintSolidLabels(painter, labels);
    return labelled;
}
