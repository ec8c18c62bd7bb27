#include "ui/handout.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <string_view>
#include <tuple>
#include <utility>

#include "gui/window_font.h"
#include "picture/words.h"
#include "ui/picture_file.h"

namespace {

// 600 dots per inch: at 25 mm margins a picture pixel is 7 dots on A4 and
// on Letter (6.26 inches of 6.3 and 6.5), and 1200 would only double the
// file for a block no eye tells apart.
constexpr int kResolution = 600;
const QMarginsF kMargins(25, 25, 25, 25);

QFont LineFont(double points = 10, bool bold = false) { return PaperFont(points, bold); }

constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// Where the diagrams' labels stand, in picture pixels: the plan view's
// centre and the circumradius of its hexagon, the side view's axis
// levels (the top tip at L 1, the widest level at L 0.5, the bottom tip
// at L 0).
constexpr double kPlanX = 120.5, kPlanY = 152.5, kRadius = 115;
constexpr double kUpperTipY = 95.5, kWidestY = 152.5, kLowerTipY = 210.5;

int TextHeight(QPainter& painter, const QFont& font, int width, const QString& text) {
    if (text.isEmpty()) return 0;
    painter.setFont(font);
    return painter.boundingRect(QRect(0, 0, width, 1 << 20), kFlags, text).height();
}

}  // namespace

QFont PaperFont(double points, bool bold) {
    QFont font = WindowFont();
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferDefault);  // on paper the outlines, not the screen's bitmap face
    return font;
}

void PreparePdfWriter(QPdfWriter& writer, QPageSize::PageSizeId paper, const QString& title) {
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait, kMargins, QPageLayout::Millimeter));
    writer.setTitle(title);
    writer.setCreator("hsv");
}

bool IsHandoutName(const QString& path) { return QFileInfo(path).suffix().compare("pdf", Qt::CaseInsensitive) == 0; }

HandoutText DiagramsHandout(picture::Language language, const QString& faceLine, const QString& foundWords,
                            const QStringList& steps) {
    const auto text = [language](picture::Word word) {
        const std::string_view words = picture::Text(word, language);
        return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
    };
    HandoutText handout;
    handout.title = text(picture::Word::HandoutTitle);
    handout.underPicture = faceLine;
    if (!foundWords.isEmpty()) handout.underPicture += "\n" + foundWords + "\n" + text(picture::Word::HandoutLegend);
    handout.paragraphs = {text(picture::Word::HandoutLabels), text(picture::Word::ExplainPlanView),
                          text(picture::Word::ExplainSideView)};
    handout.notes = text(picture::Word::HandoutNotes);
    handout.diagramLabels = true;
    handout.upperCone = text(picture::Word::UpperCone);
    handout.middleLevel = "L " + QString::fromStdString(picture::Decimals(0.5, 1, language));
    handout.lowerCone = text(picture::Word::LowerCone);
    if (!steps.isEmpty()) {
        // One page holds the picture and the colour's steps, or the picture
        // and what each diagram shows: the steps, being the colour's own, win.
        handout.paragraphs = {text(picture::Word::HandoutLabels)};
        handout.stepsHeading = text(picture::Word::ExplainTitle);
        // The second column from the side view's conversion on.
        const QString sideView = text(picture::Word::StepForwardHls);
        const auto split = std::find_if(steps.begin(), steps.end(), [&](const QString& step) { return step.endsWith(sideView); });
        handout.stepsLeft = QStringList(steps.begin(), split);
        handout.stepsRight = QStringList(split, steps.end());
    }
    return handout;
}

QByteArray HandoutPdf(const QImage& picture, const HandoutText& text, QPageSize::PageSizeId paper) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        PreparePdfWriter(writer, paper, text.title.isEmpty() ? QString("HSV") : text.title);
        if (!PaintHandout(writer, picture, text)) return {};
    }
    return bytes;
}

void PrepareHandoutPrinter(QPrinter& printer) {
    printer.setResolution(kResolution);
    printer.setPageMargins(kMargins, QPageLayout::Millimeter);
    printer.setCreator("hsv");
}

bool PaintHandout(QPagedPaintDevice& device, const QImage& picture, const HandoutText& text) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // Without this hint the PDF engine may store the picture as JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont title = LineFont(15, true), body = LineFont(10), small = LineFont(8.5);
    const int W = device.width(), H = device.height();
    const int gap = QFontMetrics(body, &device).height();
    // The labels' bands around the picture: the hue 180 to its left, the
    // side view's levels and cones to its right, hues above and below.
    const QFontMetrics label(small, &device);
    const int tick = label.height() / 3;
    const int leftBand = text.diagramLabels ? label.horizontalAdvance(QString::fromUtf8("180\u00B0")) + 2 * tick : 0;
    int rightText = 0;
    for (const QString& word : {text.middleLevel, text.upperCone, text.lowerCone})
        for (const QString& part : word.split(' ')) rightText = std::max(rightText, label.horizontalAdvance(part));
    const int rightBand = text.diagramLabels ? rightText + 2 * tick : 0;
    const int band = text.diagramLabels ? label.height() + tick : 0;
    // The words' heights at the page's width; the picture takes the largest
    // whole block that leaves them room, and the notes what is left.
    const int titleHeight = text.title.isEmpty() ? 0 : TextHeight(painter, title, W, text.title) + gap / 2;
    int words = std::max(2 * gap, TextHeight(painter, body, W, text.underPicture));
    for (const QString& paragraph : text.paragraphs) words += gap / 2 + TextHeight(painter, body, W, paragraph);
    // The steps in two columns at a small size: their height is the taller column's.
    const QFont stepsFont = LineFont(7);
    const int columnGap = gap;
    const int column = (W - columnGap) / 2;
    const auto columnHeight = [&](const QStringList& steps) {
        int height = 0;
        for (const QString& step : steps) height += TextHeight(painter, stepsFont, column, step);
        return height;
    };
    const int steps = text.stepsHeading.isEmpty() ? 0
                                                  : gap / 2 + TextHeight(painter, LineFont(10, true), W, text.stepsHeading) +
                                                        std::max(columnHeight(text.stepsLeft), columnHeight(text.stepsRight));
    words += steps;
    const int notes = text.notes.isEmpty() ? 0 : 4 * gap;  // the heading and a few lines at least
    const int room = H - titleHeight - 2 * band - gap - words - notes;
    const int block = std::max(1, std::min((W - leftBand - rightBand) / picture.width(), room / picture.height()));
    const QImage shown = Enlarged(picture, block);
    int y = 0;
    painter.setPen(Qt::black);
    if (!text.title.isEmpty()) {
        painter.setFont(title);
        painter.drawText(QRect(0, y, W, H), kFlags, text.title);
        y += titleHeight;
    }
    // Painted one image pixel to one device dot: the PDF holds the
    // enlarged picture as it is, and nothing resamples it.
    const int left = leftBand + (W - leftBand - rightBand - shown.width()) / 2;
    const int top = y + band;
    painter.drawImage(QPoint(left, top), shown);
    if (text.overPicture) {
        painter.save();
        painter.translate(left, top);
        painter.scale(block, block);
        text.overPicture(painter);
        painter.restore();
    }
    if (text.diagramLabels) {
        painter.setFont(small);
        QPen pen(Qt::black);
        pen.setWidth(std::max(1, tick / 6));
        painter.setPen(pen);
        const int right = left + shown.width(), bottom = top + shown.height();
        const auto atX = [&](double x) { return left + static_cast<int>(x * block); };
        const auto atY = [&](double y) { return top + static_cast<int>(y * block); };
        const auto hue = [](int degrees) { return QString::fromUtf8("%1\u00B0").arg(degrees); };
        // The hexagon's corners, each labelled on the border nearest it:
        // 60 and 120 above, 240 and 300 below, 180 to the left; 0 (the
        // corner between the diagrams) beside it, in the white between them,
        // over the picture (whose pixels stay as they are).
        const double across = kRadius / 2;
        const int red = atX(kPlanX + kRadius) + block / 2, redY = atY(kPlanY);
        painter.drawLine(red + tick / 3, redY, red + tick, redY);
        painter.drawText(QRect(red + tick + tick / 3, redY - label.height() / 2, 4 * label.height(), label.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, hue(0));
        for (const auto& [degrees, x, above] : {std::tuple{60, kPlanX + across, true},
                                                {120, kPlanX - across, true}, {240, kPlanX - across, false},
                                                {300, kPlanX + across, false}}) {
            const int X = atX(x);
            const int edge = above ? top : bottom;
            const int towards = above ? -1 : 1;
            painter.drawLine(X, edge + towards * tick / 3, X, edge + towards * tick);
            const QRect place(X - 2 * label.height(), above ? edge - band : edge + tick, 4 * label.height(), label.height());
            painter.drawText(place, Qt::AlignHCenter | Qt::AlignTop, hue(degrees));
        }
        const int Y = atY(kPlanY);
        painter.drawLine(left - tick, Y, left - tick / 3, Y);
        painter.drawText(QRect(0, Y - label.height() / 2, left - tick - tick / 3, label.height()), Qt::AlignRight | Qt::AlignVCenter,
                         hue(180));
        // The side view's axis: L at its tips and its widest level, the cones between.
        for (const auto& [level, y] : {std::pair{QString("L 1"), kUpperTipY}, {text.middleLevel, kWidestY}, {QString("L 0"), kLowerTipY}}) {
            const int at = atY(y);
            painter.drawLine(right + tick / 3, at, right + tick, at);
            painter.drawText(QRect(right + tick + tick / 3, at - label.height() / 2, W - right, label.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, level);
        }
        for (const auto& [cone, y] : {std::pair{text.upperCone, (kUpperTipY + kWidestY) / 2},
                                      {text.lowerCone, (kWidestY + kLowerTipY) / 2}}) {
            const QString lines = cone.split(' ').join('\n');
            const int at = atY(y) - label.height() * static_cast<int>(lines.count('\n') + 1) / 2;
            painter.drawText(QRect(right + tick + tick / 3, at, W - right, 3 * label.height()), Qt::AlignLeft | Qt::AlignTop, lines);
        }
        painter.setPen(Qt::black);
    }
    y = top + shown.height() + band + gap / 2;
    painter.setFont(body);
    const auto paragraph = [&](const QString& words) {
        if (words.isEmpty()) return;
        const QRect used = painter.boundingRect(QRect(0, y, W, H - y), kFlags, words);
        painter.drawText(QRect(0, y, W, H - y), kFlags, words);
        y = used.bottom() + gap / 2;
    };
    paragraph(text.underPicture);
    for (const QString& words : text.paragraphs) paragraph(words);
    if (!text.stepsHeading.isEmpty()) {
        painter.setFont(LineFont(10, true));
        const QRect heading = painter.boundingRect(QRect(0, y, W, H - y), kFlags, text.stepsHeading);
        painter.drawText(QRect(0, y, W, H - y), kFlags, text.stepsHeading);
        painter.setFont(stepsFont);
        int bottom = heading.bottom();
        for (const auto& [steps, x] : {std::pair{&text.stepsLeft, 0}, {&text.stepsRight, column + columnGap}}) {
            int at = heading.bottom() + 1;
            for (const QString& step : *steps) {
                const QRect used = painter.boundingRect(QRect(x, at, column, H - at), kFlags, step);
                painter.drawText(QRect(x, at, column, H - at), kFlags, step);
                at = used.bottom() + 1;
            }
            bottom = std::max(bottom, at);
        }
        painter.setFont(body);
        y = bottom + gap / 2;
    }
    // Ruled lines for notes down to the page's foot, as many as fit.
    if (!text.notes.isEmpty()) {
        y += gap / 2;
        painter.setFont(LineFont(10, true));
        painter.drawText(QRect(0, y, W, gap), Qt::AlignLeft | Qt::AlignTop, text.notes);
        QPen rule(QColor(150, 150, 150));
        rule.setWidth(std::max(1, gap / 24));
        painter.setPen(rule);
        const int spacing = 2 * gap;
        for (int line = y + spacing; line <= H - 1; line += spacing) painter.drawLine(0, line, W, line);
    }
    return painter.end();
}
