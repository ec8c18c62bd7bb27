#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPageSize>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A worksheet on paper: numbered exercises, each with its picture (whole
// blocks, losslessly, as the handout's), a swatch or a numbered mark, and
// ruled lines for the answer; then, under its own heading, the answer key,
// each answer with its place marked and its steps.
struct WorksheetItem {
    QString task;
    std::optional<QColor> swatch;   // the colour to locate or convert
    QImage picture;                 // none for a conversion
    std::optional<QPoint> mark;     // a picture pixel to mark with the item's number
};

struct WorksheetKeyItem {
    QString answer;
    QImage picture;                 // with the place marked; none where there is no place
    std::optional<QPoint> mark;
    QStringList steps;
};

struct Worksheet {
    QString title;
    QString onThePage;      // the line that gives the same set's link
    QString answerLines;    // the lines' heading
    QString keyHeading;
    std::vector<WorksheetItem> items;
    std::vector<WorksheetKeyItem> key;  // one per item, in order
};

// The worksheet as a PDF on A4 or US Letter; empty when it could not be made.
QByteArray WorksheetPdf(const Worksheet& sheet, QPageSize::PageSizeId paper);
