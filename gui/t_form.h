#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include <initializer_list>

#include "gui/t_object.h"

// A top-level window in the window's font and button-face colour. Controls
// stand where they are put; resizing the window moves none of them.
class TForm : public QWidget {
    Q_OBJECT
public:
    TForm();

    // Run once the layout stands, by TApplication::CreateForm.
    TNotifyEvent OnCreate;
    void DoCreate();

    void SetCaption(const QString& Caption) { setWindowTitle(Caption); }
    // Outer position and size, frame and title bar included, as far as the
    // window system lets a program choose them; the client area always
    // holds every control.
    void SetBounds(int Left, int Top, int Width, int Height);
    // Tab order as given; the first control that takes focus has it at start.
    void SetTabOrder(std::initializer_list<QWidget*> controls);
    void Close() { close(); }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FitOuterSize();
    void KeepOnScreen();

    QSize outerSize_;
    bool framed_ = false;
};
