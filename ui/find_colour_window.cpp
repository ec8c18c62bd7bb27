/*
 * Turns typed text, or a choice in Qt's colour dialog, into a colour and passes it to the owner
 * through OnFind and OnPreview; it marks nothing itself. The owner looks the colour up and answers
 * through ShowFound, which fills the swatch and words and keeps the colour in found_ for the
 * explain button. Text that does not parse stops at Refuse and never reaches the owner, so the
 * colour found before stays.
 */
#include "ui/find_colour_window.h"

#include <QAction>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/announcer.h"
#include "picture/colour_place.h"
#include "ui/beside.h"

namespace {

constexpr int kSwatch = 40;  // the swatch's side

QString Hex(const picture::Rgb& colour) { return QColor(colour.r, colour.g, colour.b).name(QColor::HexRgb).toUpper(); }

}  // namespace

FindColourWindow::FindColourWindow(QWidget* owner, picture::Language language) : QWidget(owner, Qt::Window), language_(language) {
    setWindowTitle(tr("Find a colour"));
    entry_ = new QLineEdit(this);
    entry_->setPlaceholderText(tr("#FFA500, 255 165 0 or orange"));
    entry_->setMinimumWidth(entry_->fontMetrics().averageCharWidth() * 30);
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
    // The refusal, wrapped at a readable width, the window growing to hold it.
    message_ = new QLabel(this);
    message_->setWordWrap(true);
    message_->hide();
    // The colour found: its swatch and its words, for everyone to read.
    swatch_ = new QLabel(this);
    swatch_->setFixedSize(kSwatch, kSwatch);
    swatch_->setFrameShape(QFrame::Box);
    swatch_->setAutoFillBackground(true);
    words_ = new QLabel(this);
    words_->setWordWrap(true);
    words_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    words_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int width = words_->fontMetrics().averageCharWidth() * 60;
    message_->setMinimumWidth(width);
    words_->setMinimumWidth(width);
    auto* found = new QHBoxLayout;
    found->addWidget(swatch_, 0, Qt::AlignTop);
    found->addWidget(words_, 1);
    // The program's own words on every button: Qt's catalogue leaves some
    // untranslated in some languages.
    auto* buttons = new QDialogButtonBox(this);
    auto* find = buttons->addButton(tr("Find"), QDialogButtonBox::AcceptRole);
    explain_ = buttons->addButton(tr("How is it computed?"), QDialogButtonBox::ActionRole);
    explain_->setAutoDefault(false);
    // Passes on the stored text rather than the field's, which may have been edited since the
    // colour was found.
    connect(explain_, &QPushButton::clicked, this, [this] {
        if (found_ && OnExplain) OnExplain(*found_, foundAsTyped_);
    });
    buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    announcer_ = new Announcer(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(message_);
    layout->addLayout(found);
    layout->addWidget(buttons);
    connect(entry_, &QLineEdit::returnPressed, this, &FindColourWindow::Find);
    connect(find, &QPushButton::clicked, this, &FindColourWindow::Find);
    // Hiding keeps the entry, the found colour and its words for the next ShowBeside.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::hide);
    connect(choose, &QPushButton::clicked, this, &FindColourWindow::Choose);
    auto* close = new QAction(this);
    // A plain QWidget, unlike QDialog, does not act on Escape by itself. The shortcut works only
    // while this window is active, so the main window keeps its own Escape.
    close->setShortcut(Qt::Key_Escape);
    connect(close, &QAction::triggered, this, &QWidget::hide);
    addAction(close);
    ShowFound(std::nullopt, QString());
}

void FindColourWindow::ShowBeside(const QWidget& owner, std::initializer_list<const QWidget*> others) {
    // Placed only when it comes up from hidden, so a window the user has moved stays where it is.
    if (!isVisible()) PlaceBeside(*this, owner, others);
    show();
    raise();
    activateWindow();
    entry_->setFocus();
    entry_->selectAll();
}

// The owner calls this for finds and previews, and again after each Draw with the same colour and
// fresh words.
void FindColourWindow::ShowFound(std::optional<picture::Rgb> colour, const QString& words) {
    QPalette palette = swatch_->palette();
    palette.setColor(QPalette::Window, colour ? QColor(colour->r, colour->g, colour->b) : palette.color(QPalette::Base));
    swatch_->setPalette(palette);
    swatch_->setVisible(colour.has_value());
    swatch_->setAccessibleName(colour ? tr("Swatch of %1").arg(Hex(*colour)) : QString());
    words_->setText(words);
    words_->setVisible(colour.has_value());
    // Must run before found_ is overwritten. The text is taken only when the colour changes: with
    // orange found and "blu" half typed, a Draw repeats orange and the stored text stays "orange".
    if (colour != found_) foundAsTyped_ = colour ? entry_->text().trimmed() : QString();
    found_ = colour;
    explain_->setEnabled(colour.has_value());
    adjustSize();
}

void FindColourWindow::Announce(const QString& text) { announcer_->Announce(text); }

// An empty text clears the refusal. The reason is also the field's accessible description, so it
// goes with the field for a screen reader.
void FindColourWindow::Refuse(const QString& why) {
    message_->setText(why);
    message_->setVisible(!why.isEmpty());
    entry_->setAccessibleDescription(why);
    // Showing or hiding the label only schedules a new layout. Doing it now lets adjustSize
    // measure the current text.
    layout()->activate();
    adjustSize();
}

void FindColourWindow::Find() {
    const QString text = entry_->text().trimmed();
    // An empty field is no error: the owner gets nothing and takes the marks away.
    if (text.isEmpty()) {
        Refuse(QString());
        if (OnFind) OnFind(std::nullopt);
        return;
    }
    const std::optional<picture::Rgb> colour = picture::ParseColour(text.toStdString());
    if (!colour) {
        Refuse(QString::fromStdString(picture::NoColourWords(language_)));
        entry_->setFocus();
        return;
    }
    Refuse(QString());
    if (OnFind) OnFind(colour);
}

// Qt's own colour dialog, beside the main window too; the marks follow its
// current colour live.
void FindColourWindow::Choose() {
    // Starts from the field's colour, or from orange (255, 165, 0) when the field does not parse.
    const picture::Rgb start = picture::ParseColour(entry_->text().toStdString()).value_or(picture::Rgb{255, 165, 0});
    QColorDialog chooser(QColor(start.r, start.g, start.b), this);
    if (parentWidget()) PlaceBeside(chooser, *parentWidget(), {this});
    const auto rgb = [](const QColor& c) {
        return picture::Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                            static_cast<std::uint8_t>(c.blue())};
    };
    connect(&chooser, &QColorDialog::currentColorChanged, this, [&](const QColor& c) {
        if (OnPreview) OnPreview(rgb(c));
    });
    // The chooser got its first colour before the connection was made, so that one is sent by
    // hand. The owner also remembers the colour found so far at this first preview.
    if (OnPreview) OnPreview(start);
    if (chooser.exec() != QDialog::Accepted) {
        // Nothing tells the owner to go back to the colour it remembered.
        if (OnPreview) OnPreview(std::nullopt);
        return;
    }
    entry_->setText(chooser.selectedColor().name(QColor::HexRgb).toUpper());
    Refuse(QString());
    // OnFind also ends the preview in the owner, so no empty OnPreview follows a choice.
    if (OnFind) OnFind(rgb(chooser.selectedColor()));
}
