#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "picture/colour_names.h"
#include "picture/language.h"

class Announcer;
class QLabel;
class QLineEdit;
class QPushButton;

// "Find a colour": a small window of its own beside the main one, which
// stays open while the user works. A colour typed (any form the program
// takes) and found with Enter or Find, or chosen with Qt's colour dialog
// (whose colour the marks follow while it is open), is marked in the
// diagrams; the window shows it in a swatch and its words as text, the same
// words a screen reader hears. What is no colour is answered in full under
// the field, and the colour found before stays. Escape or Close hides the
// window; the marks stay until Escape in the main window.
class FindColourWindow : public QWidget {
    Q_OBJECT
public:
    FindColourWindow(QWidget* owner, picture::Language language);

    // Called with the colour to find, and with nothing for an empty field.
    std::function<void(std::optional<picture::Rgb> colour)> OnFind;
    // Called with each colour the colour dialog shows while it is open, and
    // with nothing when it closes without a choice.
    std::function<void(std::optional<picture::Rgb> colour)> OnPreview;
    // "How is it computed?": called with the colour found and the text it
    // was found from.
    std::function<void(picture::Rgb colour, const QString& asTyped)> OnExplain;

    // The colour found now and its words (they follow each Draw), or none.
    void ShowFound(std::optional<picture::Rgb> colour, const QString& words);
    // The text the colour shown was found from.
    const QString& FoundAsTyped() const { return foundAsTyped_; }
    // Says a text aloud from this window, while it has the focus.
    void Announce(const QString& text);
    void ShowBeside(const QWidget& owner, std::initializer_list<const QWidget*> others = {});

private:
    void Find();
    void Choose();
    void Refuse(const QString& why);

    picture::Language language_;
    QLineEdit* entry_;
    QLabel* message_;
    QLabel* swatch_;
    QLabel* words_;
    QPushButton* explain_;
    Announcer* announcer_;
    std::optional<picture::Rgb> found_;
    QString foundAsTyped_;
};
