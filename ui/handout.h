#pragma once

#include <functional>

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include "picture/language.h"

class QFont;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

// A one-page handout: the picture across the page, as large as a whole
// number of printer dots per picture pixel allows, in it losslessly, so
// that every viewer and printer shows each of its pixels as a block,
// never a blend; the words around and under it; ruled lines for notes in
// the room left.
struct HandoutText {
    QString title;            // above the picture; none when empty
    QString underPicture;     // the face's line, a found colour's words, a solid's view
    QStringList paragraphs;   // what the picture shows
    QString notes;            // the heading of the ruled lines; none when empty
    // The diagrams' own labels around the picture, never in it: the hues
    // at the plan view's corners, the side view's lightness at its axis.
    bool diagramLabels = false;
    QString upperCone;
    QString lowerCone;
    QString middleLevel = "L 0.5";  // the widest level's label, with the language's decimal sign
    // A colour's worked steps under the words, numbered, in two columns
    // side by side; none when empty.
    QString stepsHeading;
    QStringList stepsLeft;
    QStringList stepsRight;
    // Drawn over the picture in its own pixels (a solid's labels), as lines
    // and text the page keeps sharp: the picture's pixels stay as they are.
    std::function<void(QPainter& painter)> overPicture;
};

// The handout of the diagrams in a language: its title, the face's line
// (and a found colour's words, with the legend of its marks), what each
// diagram shows, the labels, and room for notes.
// With a found colour's steps (as numbered lines), they stand under the
// words, the side view's conversion in the second column.
HandoutText DiagramsHandout(picture::Language language, const QString& faceLine, const QString& foundWords = QString(),
                            const QStringList& steps = {});

// Whether path names a handout (a .pdf file, in either case).
bool IsHandoutName(const QString& path);

// The handout as a PDF on paper (A4 or US Letter), with margins of 25 mm.
QByteArray HandoutPdf(const QImage& picture, const HandoutText& text, QPageSize::PageSizeId paper);

// A PDF writer set up as every page of the program's is: 600 dots per inch,
// the paper (A4 or US Letter) with margins of 25 mm, the title and creator.
void PreparePdfWriter(QPdfWriter& writer, QPageSize::PageSizeId paper, const QString& title);
// The font of words on paper, at this size.
QFont PaperFont(double points, bool bold = false);

// Sets a printer up as the PDF is: its resolution and margins. The paper
// stays the printer's own, which its dialog lets the user change.
void PrepareHandoutPrinter(QPrinter& printer);

// Paints the handout on a printer (or any paged device) set up as above.
// False when the device could not be painted on.
bool PaintHandout(QPagedPaintDevice& device, const QImage& picture, const HandoutText& text);
