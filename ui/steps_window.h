#pragma once

#include <QWidget>

#include <initializer_list>
#include <string>
#include <vector>

class QLabel;
class QListWidget;

// "How is it computed?": a window of its own beside the main one, the
// steps of a pixel's or a colour's conversion, one numbered line a step in
// a list that a screen reader reads line by line. The text is selectable;
// Copy puts the selected steps (all of them when none is selected) on the
// clipboard. Escape or Close hides the window.
class StepsWindow : public QWidget {
    Q_OBJECT
public:
    StepsWindow(QWidget* owner, const QString& title);

    // What the steps are of (a line above them) and the steps, unnumbered.
    void ShowSteps(const QString& subject, const std::vector<std::string>& steps);
    // The steps as the clipboard takes them: numbered lines.
    QString Text(bool selectedOnly) const;
    void ShowBeside(const QWidget& owner, std::initializer_list<const QWidget*> others = {});

private:
    void Copy();

    QLabel* subject_;
    QListWidget* steps_;
};
