#include "app/export_picture.h"

#include <cstdio>

#include "gui/t_application.h"
#include "ui/hsv_form.h"
#include "ui/picture_file.h"

int ExportPicture(const QString& file, const FaceChoice& face) {
    TApplication application("hsv", TApplication::Output::Offscreen);
    Application->Initialize();
    Application->CreateForm(HSV);
    // The window's own commands, as a user would give them.
    HSV->FaceButton(face)->click();
    HSV->Button1->click();
    if (const QString reason = WritePng(HSV->Picture(), file); !reason.isEmpty()) {
        std::fprintf(stderr, "hsv: cannot write %s: %s\n", qPrintable(file), qPrintable(reason));
        return 1;
    }
    return 0;
}
