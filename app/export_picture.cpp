#include "app/export_picture.h"

#include <fcntl.h>
#include <unistd.h>

#include <QColor>
#include <QtGlobal>

#include <cstdio>

#include "gui/t_application.h"
#include "gui/translations.h"
#include "picture/language.h"
#include "picture/solid_labels.h"
#include "picture/solid_words.h"
#include "picture/words.h"
#include "picture/worked_steps.h"
#include "render/solid.h"

#include <string>
#include <vector>
#include "ui/handout.h"
#include "ui/hsv_form.h"
#include "ui/picture_file.h"
#include "ui/solid_labels_painter.h"
#include "ui/solid_picture.h"

int ExportPicture(const CommandLine& command) {
    const bool toOutput = command.file == "-";
    if (toOutput && ::fcntl(STDOUT_FILENO, F_GETFD) == -1) {
        std::fprintf(stderr, "hsv: %s\n", qPrintable(translations::Translated("ExportPicture", "cannot write to standard output: it is closed")));
        return 1;
    }
    TApplication application("hsv", TApplication::Output::Offscreen);
    Application->Initialize();
    QImage shown;
    HandoutText handout;  // for a PDF
    const picture::Language language = picture::LanguageFromTags(translations::LanguageTag().toStdString());
    std::vector<QPoint> marks;
    // A colour found, named as typed and as #RRGGBB (once, where they are the same).
    const auto named = [&] {
        const picture::Rgb c = *command.colour;
        const QString hex = QColor(c.r, c.g, c.b).name(QColor::HexRgb).toUpper();
        const QString typed = QString::fromStdString(picture::SaidBack(command.colourAsTyped.trimmed().toStdString()));
        return typed.compare(hex, Qt::CaseInsensitive) == 0
                   ? picture::Say(picture::Word::HandoutFoundHex, language, {hex.toStdString()})
                   : picture::Say(picture::Word::HandoutFoundColour, language, {typed.toStdString(), hex.toStdString()});
    };
    const auto text = [language](picture::Word word) { return QString::fromStdString(std::string(picture::Text(word, language))); };
    if (command.solid) {
        shown = SolidPicture(*command.solid);
        std::string words = picture::SolidViewWords(*command.solid, language);
        if (const std::optional<picture::Rgb> colour = command.colour) {
            const auto point = render::SolidPointOf(*command.solid, colour->r, colour->g, colour->b);
            if (point && point->inView) marks.emplace_back(point->x, point->y);
            words += "\n" + named() + " " + picture::SolidFoundWords(*command.solid, colour->r, colour->g, colour->b, language);
        }
        // As the diagrams' handout: a title, the view in words, what the solid shows, lines for notes.
        handout.title = text(picture::Word::SolidHandoutTitle);
        handout.underPicture = QString::fromStdString(words);
        for (const std::string& paragraph : picture::SolidExplanation(command.solid->solid, language))
            handout.paragraphs << QString::fromStdString(paragraph);
        handout.notes = text(picture::Word::HandoutNotes);
        if (command.labels) {
            const picture::SolidLabels labels = picture::LabelsOf(*command.solid, language);
            handout.overPicture = [labels](QPainter& painter) { PaintSolidLabels(painter, labels); };
        }
    } else {
        Application->CreateForm(HSV);
        // The window's own commands, as a user would give them.
        HSV->FaceButton(*command.face)->click();
        HSV->Button1->click();
        shown = HSV->Picture();
        QString foundWords;
        QStringList steps;
        if (command.colour) {
            // Marked as Find a colour marks it, and said under a handout's picture.
            const picture::Diagrams::Found found = HSV->Diagrams().Find(*command.colour);
            marks.emplace_back(found.plan.x, found.plan.y);
            if (found.side.HasMark()) marks.emplace_back(found.side.x, found.side.y);
            // Named, then where it lies.
            foundWords = QString::fromStdString(named() + "\n" + found.words);
            // And on a handout, how it is computed, in both models.
            const std::vector<std::string> worked = picture::ColourSteps(
                *command.colour, command.colourAsTyped.toStdString(), HSV->Image->height(), command.face->hue, language);
            for (std::size_t k = 0; k < worked.size(); ++k)
                steps << QString("%1. %2").arg(k + 1).arg(QString::fromStdString(worked[k]));
        }
        handout = DiagramsHandout(language, HSV->PrintedFaceLine(), foundWords, command.format == "PDF" ? steps : QStringList());
    }
    if (!marks.empty()) shown = WithMarks(shown, marks);
    QString reason;
    if (command.format == "PDF") {
        const QByteArray pdf = HandoutPdf(shown, handout, command.paper);
        reason = pdf.isEmpty() ? translations::Translated("ExportPicture", "the page could not be made") : WriteFileAtomically(pdf, command.file);
    } else {
        const QImage picture = command.solid && command.labels
                                   ? WithSolidLabels(shown, picture::LabelsOf(*command.solid, language), command.scale)
                                   : Enlarged(shown, command.scale);
        reason = toOutput ? WritePicture(picture, stdout, command.format)
                          : WritePicture(picture, command.file, command.format);
    }
    if (!reason.isEmpty()) {
        const QString sentence =
            toOutput ? translations::Translated("ExportPicture", "cannot write to standard output: %1").arg(reason)
                     : translations::Translated("ExportPicture", "cannot write %1: %2").arg(command.file, reason);
        std::fprintf(stderr, "hsv: %s\n", qPrintable(sentence));
        return 1;
    }
    return 0;
}
