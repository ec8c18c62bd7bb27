#include "gui/t_button.h"

TButton::TButton(QWidget* parent, const QString& Caption) : QPushButton(Caption, parent) {
    // Outside a dialog Qt takes Enter on a button only when it is auto-default.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick) OnClick(this);
    });
}
