#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;
class QPrinter;

// A one-page handout: the picture across the page's printable width, as
// large as a whole number of printer dots per picture pixel allows, and
// under it a line naming the front face. The picture goes in enlarged by
// that whole number and losslessly, so that every viewer and printer shows
// each of its pixels as a block, never a blend.

// Whether path names a handout (a .pdf file, in either case).
bool IsHandoutName(const QString& path);

// The handout as a PDF on paper (A4 or US Letter), with margins of 25 mm.
QByteArray HandoutPdf(const QImage& picture, const QString& faceLine, QPageSize::PageSizeId paper);

// Sets a printer up as the PDF is: its resolution and margins. The paper
// stays the printer's own, which its dialog lets the user change.
void PrepareHandoutPrinter(QPrinter& printer);

// Paints the handout on a printer (or any paged device) set up as above.
// False when the device could not be painted on.
bool PaintHandout(QPagedPaintDevice& device, const QImage& picture, const QString& faceLine);
