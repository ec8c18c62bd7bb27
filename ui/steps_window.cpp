/*
 * Shows a list of computation steps under a line naming their subject, and copies them as text.
 * ShowSteps replaces the content and ShowBeside brings the window up; the two are independent. The
 * button and the shortcut both go through Copy, which has Text gather the rows.
 */
#include "ui/steps_window.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/beside.h"

StepsWindow::StepsWindow(QWidget* owner, const QString& title) : QWidget(owner, Qt::Window) {
    setWindowTitle(title);
    subject_ = new QLabel(this);
    subject_->setWordWrap(true);
    subject_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    steps_ = new QListWidget(this);
    steps_->setAccessibleName(title);
    steps_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    steps_->setWordWrap(true);
    // Long steps wrap instead of being cut short, so rows differ in height; hence the scrolling by
    // pixel and no uniform item sizes.
    steps_->setTextElideMode(Qt::ElideNone);
    steps_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    steps_->setUniformItemSizes(false);
    // Wide enough for a step of extended digits on one or two lines, tall
    // enough for a conversion's dozen steps.
    const QFontMetrics metrics = steps_->fontMetrics();
    steps_->setMinimumSize(metrics.averageCharWidth() * 72, metrics.lineSpacing() * 18);
    auto* buttons = new QDialogButtonBox(this);
    auto* copy = buttons->addButton(tr("Copy"), QDialogButtonBox::ActionRole);
    buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    connect(copy, &QPushButton::clicked, this, &StepsWindow::Copy);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::hide);
    auto* copyKey = new QAction(this);
    copyKey->setShortcut(QKeySequence::Copy);
    copyKey->setShortcutContext(Qt::WindowShortcut);
    connect(copyKey, &QAction::triggered, this, &StepsWindow::Copy);
    addAction(copyKey);
    auto* close = new QAction(this);
    close->setShortcut(Qt::Key_Escape);
    connect(close, &QAction::triggered, this, &QWidget::hide);
    addAction(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(subject_);
    layout->addWidget(steps_, 1);
    layout->addWidget(buttons);
}

void StepsWindow::ShowSteps(const QString& subject, const std::vector<std::string>& steps) {
    subject_->setText(subject);
    subject_->setVisible(!subject.isEmpty());
    steps_->clear();
    // The number is filled in before the step's text, so a "%1" inside a step is kept as it is.
    for (std::size_t k = 0; k < steps.size(); ++k)
        steps_->addItem(QString("%1. %2").arg(k + 1).arg(QString::fromStdString(steps[k])));
    // Makes the first row current for the keyboard without selecting it; a selected row would make
    // Copy take that one step instead of all.
    if (steps_->count() > 0) steps_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

// Walks the rows from the top, so the lines keep the list's order whatever order they were
// selected in. With no row to give, the result is a single line break.
QString StepsWindow::Text(bool selectedOnly) const {
    QStringList lines;
    for (int row = 0; row < steps_->count(); ++row)
        if (!selectedOnly || steps_->item(row)->isSelected()) lines << steps_->item(row)->text();
    return lines.join('\n') + '\n';
}

void StepsWindow::Copy() {
    const bool selected = !steps_->selectedItems().isEmpty();
    QGuiApplication::clipboard()->setText(Text(selected));
}

void StepsWindow::ShowBeside(const QWidget& owner, std::initializer_list<const QWidget*> others) {
    // An open window keeps its place; only a hidden one is positioned anew.
    if (!isVisible()) PlaceBeside(*this, owner, others);
    show();
    raise();
    activateWindow();
}
