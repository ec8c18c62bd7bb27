#pragma once

#include <QPoint>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "picture/exercises.h"
#include "picture/language.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QWidget;

// "Exercises": a window of its own beside the main one with a set drawn
// from a seed, the same as the page's for that seed. A place is answered on
// the main window's picture (a click, or the probe and Enter), a colour and
// a conversion in fields; the core checks each answer and words the
// feedback, which a screen reader hears, as it hears each task and the score.
class ExerciseWindow : public QWidget {
    Q_OBJECT
public:
    // What the window asks of the main one: the picture drawn with a face,
    // marks on it (none: the marks go), words announced, and whether an
    // exercise is on (while it is, the picture does not say what a pixel is).
    struct Owner {
        std::function<void(std::int32_t faceHue)> draw;
        std::function<void(std::vector<QPoint> marks)> mark;
        std::function<void(const std::string& words)> announce;
        std::function<void(bool on)> exercising;
    };
    ExerciseWindow(QWidget* owner, Owner calls, picture::Language language);

    void ShowBeside(const QWidget& owner, std::initializer_list<const QWidget*> others = {});
    // Whether the exercise shown takes a place on the picture now.
    bool TakesPlace() const;
    // A place on the picture, picked with the mouse or the probe.
    void AnswerPlace(QPoint pixel);
    // The set drawn from a seed (and a count): shown from its first exercise.
    void Start(std::uint32_t seed, int count);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void Begin(std::size_t index);
    void Show();
    void Answered(const picture::Feedback& feedback);
    void Check();

    Owner calls_;
    picture::Language language_;
    std::vector<picture::Exercise> set_;
    std::vector<std::optional<picture::Feedback>> results_;
    std::size_t index_ = 0;

    QLineEdit* seed_;
    QSpinBox* count_;
    QLabel* progress_;
    QLabel* task_;
    QLabel* swatch_;
    QWidget* colourRow_;
    QLineEdit* colour_;
    QWidget* numbersRow_;
    QLabel* numberNames_[3];
    QLineEdit* numbers_[3];
    QList<QPushButton*> checks_;
    QLabel* feedback_;
    QListWidget* steps_;
    QLabel* summary_;
    QPushButton* next_;
    QPushButton* again_;
};
