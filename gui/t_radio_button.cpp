#include "gui/t_radio_button.h"

TRadioButton::TRadioButton(QWidget* parent, const QString& Caption) : QRadioButton(Caption, parent) {
    setAutoExclusive(false);
}
