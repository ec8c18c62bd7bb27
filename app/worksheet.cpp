/*
 * Turns a worksheet command into a PDF by running the application's main form offscreen and
 * collecting its pictures. Each drawn exercise yields a question and a matching key entry, with
 * wording in the language of the loaded translations. The finished sheet is laid out in memory
 * first and only then written to the named file.
 */
#include "app/worksheet.h"

#include <QColor>

#include <cstdio>
#include <map>
#include <string>

#include "gui/t_application.h"
#include "gui/translations.h"
#include "picture/exercises.h"
#include "picture/faces.h"
#include "picture/language.h"
#include "picture/words.h"
#include "ui/hsv_form.h"
#include "ui/picture_file.h"
#include "ui/worksheet.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

int WriteWorksheet(const CommandLine& command) {
    // The application object has to exist before the form is created, and the form before
    // pictureWith clicks its buttons.
    TApplication application("hsv", TApplication::Output::Offscreen);
    Application->Initialize();
    Application->CreateForm(HSV);
    const picture::Language language = picture::LanguageFromTags(translations::LanguageTag().toStdString());
    // The picture with each face the exercises need, drawn once as Draw draws it.
    std::map<std::int32_t, QImage> pictures;
    const auto pictureWith = [&](std::int32_t faceHue) {
        if (!pictures.contains(faceHue)) {
            // The face is chosen before Button1 draws, since the picture is read straight
            // afterwards. FaceByHue's result is dereferenced unchecked, so faceHue must belong to
            // a known face.
            HSV->FaceButton(*picture::FaceByHue(faceHue))->click();
            HSV->Button1->click();
            pictures[faceHue] = HSV->Picture();
        }
        return pictures[faceHue];
    };
    const auto text = [language](picture::Word word) { return Q(std::string(picture::Text(word, language))); };
    Worksheet sheet;
    sheet.title = text(picture::Word::WorksheetTitle);
    sheet.onThePage = Q(picture::Say(picture::Word::WorksheetOnThePage, language, {picture::LinkOf(command.exercises)}));
    sheet.answerLines = text(picture::Word::WorksheetAnswer);
    sheet.keyHeading = text(picture::Word::WorksheetKey);
    for (const picture::Exercise& exercise : picture::DrawExercises(command.exercises)) {
        WorksheetItem item;
        WorksheetKeyItem key;
        item.task = Q(picture::TaskWords(exercise, language, true));
        key.answer = Q(picture::AnswerWords(exercise, language));
        for (const std::string& step : picture::AnswerSteps(exercise, language)) key.steps << Q(step);
        // Identify gets a picture and mark but no swatch, Convert a swatch alone, and other kinds
        // a swatch and an unmarked picture.
        if (exercise.kind != picture::ExerciseKind::Identify) item.swatch = QColor(exercise.colour.r, exercise.colour.g, exercise.colour.b);
        if (exercise.kind != picture::ExerciseKind::Convert) {
            item.picture = pictureWith(exercise.faceHue);
            key.picture = item.picture;
            key.mark = QPoint(exercise.x, exercise.y);
            // The pixel asked about is marked on the exercise; a place to find only in the key.
            if (exercise.kind == picture::ExerciseKind::Identify) item.mark = key.mark;
        }
        // Both lists grow together, so an exercise and its answer share an index.
        sheet.items.push_back(item);
        sheet.key.push_back(key);
    }
    const QByteArray pdf = WorksheetPdf(sheet, command.paper);
    // Empty PDF bytes mean layout failed, and nothing is written; otherwise an empty reason means
    // success.
    const QString reason = pdf.isEmpty() ? translations::Translated("Worksheet", "the pages could not be made")
                                         : WriteFileAtomically(pdf, command.file);
    if (!reason.isEmpty()) {
        // Passing both values to one arg call keeps a "%2" within the file name from being
        // replaced by the reason.
        std::fprintf(stderr, "hsv: %s\n", qPrintable(translations::Translated("Worksheet", "cannot write %1: %2").arg(command.file, reason)));
        return 1;
    }
    return 0;
}
