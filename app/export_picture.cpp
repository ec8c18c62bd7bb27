#include "app/export_picture.h"

#include <cstdio>

#include "gui/t_application.h"
#include "ui/handout.h"
#include "ui/hsv_form.h"
#include "ui/picture_file.h"

int ExportPicture(const CommandLine& command) {
    TApplication application("hsv", TApplication::Output::Offscreen);
    Application->Initialize();
    Application->CreateForm(HSV);
    // The window's own commands, as a user would give them.
    HSV->FaceButton(*command.face)->click();
    HSV->Button1->click();
    const bool toOutput = command.file == "-";
    QString reason;
    if (command.format == "PDF") {
        const QByteArray pdf = HandoutPdf(HSV->Picture(), HSV->PrintedFaceLine(), command.paper);
        reason = pdf.isEmpty() ? QString("the page could not be made") : WriteFileAtomically(pdf, command.file);
    } else {
        const QImage picture = Enlarged(HSV->Picture(), command.scale);
        reason = toOutput ? WritePicture(picture, stdout, command.format)
                          : WritePicture(picture, command.file, command.format);
    }
    if (!reason.isEmpty()) {
        std::fprintf(stderr, "hsv: cannot write %s: %s\n", toOutput ? "to standard output" : qPrintable(command.file),
                     qPrintable(reason));
        return 1;
    }
    return 0;
}
