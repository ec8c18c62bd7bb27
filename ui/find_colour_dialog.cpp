#include "ui/find_colour_dialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "picture/colour_place.h"

FindColourDialog::FindColourDialog(QWidget* parent, picture::Language language) : QDialog(parent), language_(language) {
    setWindowTitle(tr("Find a colour"));
    entry_ = new QLineEdit(this);
    entry_->setPlaceholderText(tr("#FFA500, 255 165 0 or orange"));
    auto* choose = new QPushButton(tr("Choose\u2026"), this);
    choose->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addWidget(entry_, 1);
    row->addWidget(choose);
    // The label names the field and takes its mnemonic: a label given as
    // text beside a layout would show its ampersand.
    auto* label = new QLabel(tr("&Colour:"), this);
    label->setBuddy(entry_);
    auto* form = new QFormLayout;
    form->addRow(label, row);
    // The refusal, wrapped at a readable width, the dialog growing to hold it.
    message_ = new QLabel(this);
    message_->setWordWrap(true);
    message_->setMinimumWidth(message_->fontMetrics().averageCharWidth() * 48);
    // Both buttons in the program's words: Qt's own catalogue leaves Cancel
    // untranslated in some languages, beside a translated Find.
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Find"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(message_);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &FindColourDialog::Find);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(choose, &QPushButton::clicked, this, &FindColourDialog::Choose);
}

void FindColourDialog::Find() {
    const std::optional<picture::Rgb> entry = picture::ParseColour(entry_->text().toStdString());
    if (!entry) {
        message_->setText(QString::fromStdString(picture::NoColourWords(language_)));
        entry_->setAccessibleDescription(message_->text());
        layout()->activate();
        resize(width(), std::max(height(), heightForWidth(width())));
        adjustSize();
        entry_->setFocus();
        return;
    }
    colour_ = entry;
    accept();
}

// Qt's own colour dialog; the marks follow its current colour live.
void FindColourDialog::Choose() {
    const picture::Rgb start = picture::ParseColour(entry_->text().toStdString()).value_or(picture::Rgb{255, 165, 0});
    QColorDialog chooser(QColor(start.r, start.g, start.b), this);
    const auto rgb = [](const QColor& c) {
        return picture::Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                            static_cast<std::uint8_t>(c.blue())};
    };
    connect(&chooser, &QColorDialog::currentColorChanged, this, [&](const QColor& c) {
        if (OnPreview) OnPreview(rgb(c));
    });
    if (OnPreview) OnPreview(start);
    if (chooser.exec() != QDialog::Accepted) {
        if (OnPreview) OnPreview(std::nullopt);
        return;
    }
    colour_ = rgb(chooser.selectedColor());
    entry_->setText(chooser.selectedColor().name(QColor::HexRgb).toUpper());
    accept();
}
