#pragma once

#include <QDialog>

#include <functional>
#include <optional>

#include "picture/colour_names.h"
#include "picture/language.h"

class QLabel;
class QLineEdit;

// "Find a colour": a colour typed (#RRGGBB, RRGGBB, #RGB, R G B, a name)
// or chosen with Qt's colour dialog, during which the marks follow the
// dialog's current colour. What is no colour is answered in the dialog
// with what is accepted, and nothing else changes.
class FindColourDialog : public QDialog {
    Q_OBJECT
public:
    // The refusal in the language of the picture's words.
    FindColourDialog(QWidget* parent, picture::Language language);

    // Called with each colour the colour dialog shows while it is open, and
    // with nothing when it closes without a choice.
    std::function<void(std::optional<picture::Rgb> colour)> OnPreview;
    // The colour found, once the dialog is accepted.
    std::optional<picture::Rgb> Colour() const { return colour_; }

private:
    void Find();
    void Choose();

    picture::Language language_;
    QLineEdit* entry_;
    QLabel* message_;
    std::optional<picture::Rgb> colour_;
};
