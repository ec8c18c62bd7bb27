#include "app/export_picture.h"

#include <cstdio>

#include "gui/t_application.h"
#include "ui/hsv_form.h"
#include "ui/picture_file.h"

int ExportPicture(const QString& file, const QByteArray& format, const picture::FaceChoice& face) {
    TApplication application("hsv", TApplication::Output::Offscreen);
    Application->Initialize();
    Application->CreateForm(HSV);
    // The window's own commands, as a user would give them.
    HSV->FaceButton(face)->click();
    HSV->Button1->click();
    const bool toOutput = file == "-";
    const QString reason = toOutput ? WritePicture(HSV->Picture(), stdout, format)
                                    : WritePicture(HSV->Picture(), file, format);
    if (!reason.isEmpty()) {
        std::fprintf(stderr, "hsv: cannot write %s: %s\n", toOutput ? "to standard output" : qPrintable(file),
                     qPrintable(reason));
        return 1;
    }
    return 0;
}
