/*
 * Runs a set of colour exercises drawn from a seed, one at a time, in a window beside the main
 * one. Start fills the set and an empty result for each exercise, Begin moves to one of them, and
 * Show rewrites the widgets from the set, the results and the index. An answer comes in through
 * Check (fields) or AnswerPlace (the picture); both end in Answered, which stores the feedback and
 * shows it. The main window is reached through the callbacks in calls_, which are called without a
 * test, so all four must be set.
 */
#include "ui/exercise_window.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/beside.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Builds the widgets but draws no set: set_ stays empty until Start, which ShowBeside calls on the
// first showing.
ExerciseWindow::ExerciseWindow(QWidget* owner, Owner calls, picture::Language language)
    : QWidget(owner, Qt::Window), calls_(std::move(calls)), language_(language) {
    setWindowTitle(tr("Exercises"));
    // The set: its seed and how many, New set for another seed.
    seed_ = new QLineEdit(this);
    seed_->setAccessibleName(tr("Seed"));
    count_ = new QSpinBox(this);
    count_->setRange(1, picture::kMostExercises);
    count_->setValue(5);
    count_->setAccessibleName(tr("How many"));
    auto* start = new QPushButton(tr("Start"), this);
    auto* newSet = new QPushButton(tr("New set"), this);
    auto* setRow = new QHBoxLayout;
    auto* seedLabel = new QLabel(tr("&Seed"), this);
    seedLabel->setBuddy(seed_);
    auto* countLabel = new QLabel(tr("&How many"), this);
    countLabel->setBuddy(count_);
    for (QWidget* widget : std::initializer_list<QWidget*>{seedLabel, seed_, countLabel, count_, start, newSet}) setRow->addWidget(widget);
    // The lambda uses feedback_, which is created further down; that works because a click can
    // only come once the constructor is done. A seed that does not parse leaves the set and its
    // results as they were.
    connect(start, &QPushButton::clicked, this, [this] {
        const auto seed = picture::SeedFrom(seed_->text().toStdString());
        if (!seed) {
            feedback_->setText(tr("The seed is a whole number from 0 to 4294967295."));
            calls_.announce(feedback_->text().toStdString());
            return;
        }
        Start(*seed, count_->value());
    });
    // generate() gives a full 32-bit number, the same range a typed seed may have, and Start
    // writes it into the field, so a random set can be repeated later.
    connect(newSet, &QPushButton::clicked, this, [this] { Start(QRandomGenerator::system()->generate(), count_->value()); });

    progress_ = new QLabel(this);
    QFont bold = progress_->font();
    bold.setBold(true);
    progress_->setFont(bold);
    task_ = new QLabel(this);
    task_->setWordWrap(true);
    task_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    swatch_ = new QLabel(this);
    swatch_->setFixedSize(48, 24);
    swatch_->setAccessibleName(tr("Swatch"));
    auto* taskRow = new QHBoxLayout;
    taskRow->addWidget(swatch_, 0, Qt::AlignTop);
    taskRow->addWidget(task_, 1);

    // The answers that are not a place: a colour, or three numbers.
    colourRow_ = new QWidget(this);
    colour_ = new QLineEdit(colourRow_);
    auto* colourLabel = new QLabel(tr("&Colour at the marked pixel"), colourRow_);
    colourLabel->setBuddy(colour_);
    auto* colourCheck = new QPushButton(tr("Check"), colourRow_);
    auto* colourLayout = new QHBoxLayout(colourRow_);
    colourLayout->setContentsMargins(0, 0, 0, 0);
    colourLayout->addWidget(colourLabel);
    colourLayout->addWidget(colour_, 1);
    colourLayout->addWidget(colourCheck);
    numbersRow_ = new QWidget(this);
    auto* numbersLayout = new QHBoxLayout(numbersRow_);
    numbersLayout->setContentsMargins(0, 0, 0, 0);
    for (int k = 0; k < 3; ++k) {
        numberNames_[k] = new QLabel(numbersRow_);
        numbers_[k] = new QLineEdit(numbersRow_);
        numberNames_[k]->setBuddy(numbers_[k]);
        numbersLayout->addWidget(numberNames_[k]);
        numbersLayout->addWidget(numbers_[k], 1);
    }
    auto* numbersCheck = new QPushButton(tr("Check"), numbersRow_);
    numbersLayout->addWidget(numbersCheck);
    // Kept together so that Show can switch both buttons with one loop.
    checks_ = {colourCheck, numbersCheck};
    for (QPushButton* check : checks_) connect(check, &QPushButton::clicked, this, &ExerciseWindow::Check);
    connect(colour_, &QLineEdit::returnPressed, this, &ExerciseWindow::Check);
    for (QLineEdit* field : numbers_) connect(field, &QLineEdit::returnPressed, this, &ExerciseWindow::Check);

    feedback_ = new QLabel(this);
    feedback_->setWordWrap(true);
    feedback_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    steps_ = new QListWidget(this);
    steps_->setAccessibleName(tr("How is it computed?"));
    steps_->setWordWrap(true);
    steps_->setTextElideMode(Qt::ElideNone);
    const QFontMetrics metrics = steps_->fontMetrics();
    steps_->setMinimumSize(metrics.averageCharWidth() * 72, metrics.lineSpacing() * 8);
    summary_ = new QLabel(this);
    summary_->setFont(bold);
    next_ = new QPushButton(tr("Next"), this);
    again_ = new QPushButton(tr("Again"), this);
    auto* close = new QPushButton(tr("Close"), this);
    connect(next_, &QPushButton::clicked, this, [this] { Begin(index_ + 1); });
    // The same exercises again: only the results are emptied, the set is not drawn anew.
    connect(again_, &QPushButton::clicked, this, [this] {
        results_.assign(set_.size(), std::nullopt);
        Begin(0);
    });
    // Hiding, not destroying: the set, the results and the index survive, and the next ShowBeside
    // comes back to them.
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    // A plain QWidget, unlike QDialog, does nothing of its own with Escape, hence the action;
    // addAction is what makes its shortcut work in this window.
    auto* escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    connect(escape, &QAction::triggered, this, &QWidget::hide);
    addAction(escape);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(next_);
    buttons->addWidget(again_);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(setRow);
    layout->addWidget(progress_);
    layout->addLayout(taskRow);
    layout->addWidget(colourRow_);
    layout->addWidget(numbersRow_);
    layout->addWidget(feedback_);
    layout->addWidget(steps_, 1);
    layout->addWidget(summary_);
    layout->addLayout(buttons);
}

// The place is chosen only while the window is hidden, so one the user has moved stays put when
// asked for again. exercising(true) is repeated at the end because hideEvent switched it off and a
// set already drawn does not pass through Begin here.
void ExerciseWindow::ShowBeside(const QWidget& owner, std::initializer_list<const QWidget*> others) {
    if (!isVisible()) PlaceBeside(*this, owner, others);
    show();
    raise();
    activateWindow();
    if (set_.empty()) Start(QRandomGenerator::system()->generate(), count_->value());
    calls_.exercising(true);
}

void ExerciseWindow::Start(std::uint32_t seed, int count) {
    seed_->setText(QString::number(seed));
    count_->setValue(count);
    picture::ExerciseDraw draw;
    draw.seed = seed;
    draw.count = count;
    set_ = picture::DrawExercises(draw);
    // results_ must have the length of set_, since both are read with the same index_.
    results_.assign(set_.size(), std::nullopt);
    Begin(0);
}

// Needs a set that is not empty, as size() - 1 would wrap round at zero. The index is held to the
// last exercise: with five, 5 becomes 4. Show has to run before the announcement, which reads the
// labels it writes. Locate gets no field focus, its answer being a pixel of the picture.
void ExerciseWindow::Begin(std::size_t index) {
    index_ = std::min(index, set_.size() - 1);
    const picture::Exercise& exercise = set_[index_];
    calls_.exercising(true);
    calls_.draw(exercise.faceHue);
    for (QLineEdit* field : {colour_, numbers_[0], numbers_[1], numbers_[2]}) field->clear();
    Show();
    calls_.announce(progress_->text().toStdString() + ". " + task_->text().toStdString());
    if (exercise.kind == picture::ExerciseKind::Identify) colour_->setFocus();
    if (exercise.kind == picture::ExerciseKind::Convert) numbers_[0]->setFocus();
}

void ExerciseWindow::Show() {
    const picture::Exercise& exercise = set_[index_];
    progress_->setText(Q(picture::ProgressWords(static_cast<int>(index_) + 1, static_cast<int>(set_.size()), language_)));
    task_->setText(Q(picture::TaskWords(exercise, language_)));
    // For Identify the colour is the answer, so the swatch must not give it away.
    swatch_->setVisible(exercise.kind != picture::ExerciseKind::Identify);
    swatch_->setStyleSheet(QString("background: rgb(%1, %2, %3); border: 1px solid palette(mid);")
                               .arg(exercise.colour.r)
                               .arg(exercise.colour.g)
                               .arg(exercise.colour.b));
    colourRow_->setVisible(exercise.kind == picture::ExerciseKind::Identify);
    numbersRow_->setVisible(exercise.kind == picture::ExerciseKind::Convert);
    // The fields follow the model's own order, H S V or H L S, so saturation is the second field
    // for one and the third for the other. Check passes the texts on in this order.
    const bool hsv = exercise.to == picture::ExerciseModel::Hsv;
    const QString names[3] = {tr("&H in degrees"), hsv ? tr("&S, saturation") : tr("&L, lightness"), hsv ? tr("&V, value") : tr("&S, saturation")};
    for (int k = 0; k < 3; ++k) numberNames_[k]->setText(names[k]);
    const std::optional<picture::Feedback>& result = results_[index_];
    for (QLineEdit* field : {colour_, numbers_[0], numbers_[1], numbers_[2]}) field->setReadOnly(result.has_value());
    for (QPushButton* check : checks_) check->setEnabled(!result.has_value());
    feedback_->setText(result ? Q(result->words) : QString());
    steps_->clear();
    if (result)
        for (std::size_t k = 0; k < result->steps.size(); ++k) steps_->addItem(QString("%1. %2").arg(k + 1).arg(Q(result->steps[k])));
    steps_->setVisible(result && !result->steps.empty());
    // A mark from the feedback comes first; without one, Identify keeps its pixel marked, and
    // otherwise the empty list takes old marks away.
    std::vector<QPoint> marks;
    if (result && result->mark) marks.emplace_back((*result->mark)[0], (*result->mark)[1]);
    else if (exercise.kind == picture::ExerciseKind::Identify) marks.emplace_back(exercise.x, exercise.y);
    calls_.mark(marks);
    // Next appears only after an answer, so the exercises are done in order and the last answer
    // completes the set: with five, indexes 0 to 3 offer Next and 4 offers Again with the summary.
    const bool all = std::all_of(results_.begin(), results_.end(), [](const auto& r) { return r.has_value(); });
    const bool last = index_ + 1 == set_.size();
    next_->setVisible(result.has_value() && !last);
    again_->setVisible(all);
    const int right = static_cast<int>(std::count_if(results_.begin(), results_.end(), [](const auto& r) { return r && r->right; }));
    summary_->setText(all ? Q(picture::SummaryWords(right, static_cast<int>(set_.size()), language_)) : QString());
    summary_->setVisible(all);
}

// The order matters: the test for an empty set must come before set_[index_] is read.
bool ExerciseWindow::TakesPlace() const {
    return isVisible() && !set_.empty() && set_[index_].kind == picture::ExerciseKind::Locate && !results_[index_];
}

void ExerciseWindow::AnswerPlace(QPoint pixel) {
    if (!TakesPlace()) return;
    Answered(picture::CheckPlace(set_[index_], pixel.x(), pixel.y(), language_));
}

// Serves both buttons and all four fields; the exercise's kind decides which of them are read as
// the answer. An exercise already answered is left alone, so the first answer counts.
void ExerciseWindow::Check() {
    const picture::Exercise& exercise = set_[index_];
    if (results_[index_] || exercise.kind == picture::ExerciseKind::Locate) return;
    const std::string first = numbers_[0]->text().toStdString(), second = numbers_[1]->text().toStdString(),
                      third = numbers_[2]->text().toStdString();
    const auto checked = exercise.kind == picture::ExerciseKind::Identify
                             ? picture::CheckColour(exercise, colour_->text().toStdString(), language_)
                             : picture::CheckNumbers(exercise, {first, second, third}, language_);
    // A string in place of Feedback means the entry could not be taken as an answer. No result is
    // stored, so the fields stay open and the score is untouched.
    if (const auto* mistake = std::get_if<std::string>(&checked)) {
        feedback_->setText(Q(*mistake));  // not an answer: said, and asked again
        calls_.announce(*mistake);
        return;
    }
    Answered(std::get<picture::Feedback>(checked));
}

// The result is stored first because Show reads it, and Show must come before the visibility
// tests, which tell whether the set is now complete. The summary is then spoken with the feedback
// in one announcement. Focus moves on to Next or Again, as Show has just disabled the Check
// buttons.
void ExerciseWindow::Answered(const picture::Feedback& feedback) {
    results_[index_] = feedback;
    Show();
    std::string said = feedback.words;
    if (summary_->isVisible()) said += " " + summary_->text().toStdString();
    calls_.announce(said);
    if (next_->isVisible()) next_->setFocus();
    else if (again_->isVisible()) again_->setFocus();
}

// Close, Escape and other ways of hiding all meet here, so the main window loses the marks and
// leaves exercise mode whichever was used.
void ExerciseWindow::hideEvent(QHideEvent* event) {
    calls_.mark({});
    calls_.exercising(false);
    QWidget::hideEvent(event);
}
