#pragma once

#include <QRadioButton>

// A radio indicator whose checked state changes only when the program sets
// it: siblings do not uncheck each other, since the window sets every
// indicator explicitly.
class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    TRadioButton(QWidget* parent, const QString& Caption);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool Checked) { setChecked(Checked); }
};
