#pragma once

#include <QPushButton>

#include "gui/t_object.h"

// A push button: clicked by mouse, or by Enter or Space while it has focus.
class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(QWidget* parent, const QString& Caption);

    TNotifyEvent OnClick;
};
