#include "gui/t_form.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "gui/accessibility.h"
#include "gui/window_font.h"

TForm::TForm() {
    InstallAccessibility();
    setFont(WindowFont());
    setAutoFillBackground(true);
}

void TForm::DoCreate() {
    if (OnCreate) OnCreate(this);
}

void TForm::SetBounds(int Left, int Top, int Width, int Height) {
    outerSize_ = QSize(Width, Height);
    move(Left, Top);
    FitOuterSize();
}

void TForm::SetTabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    QWidget* first = nullptr;
    for (QWidget* control : controls) {
        if (previous != nullptr) setTabOrder(previous, control);
        previous = control;
        if (first == nullptr && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus))
            first = control;
    }
    if (first != nullptr) first->setFocus();
}

// The frame's size is known only once the window manager has framed the
// window, so the client size is fitted again when the window shows and
// when it is first activated.
void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!framed_) {
        FitOuterSize();
        KeepOnScreen();
    }
}

void TForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (!framed_ && event->type() == QEvent::ActivationChange && isActiveWindow()) {
        framed_ = true;  // from here on the size is the user's
        FitOuterSize();
        KeepOnScreen();
    }
}

void TForm::FitOuterSize() {
    if (outerSize_.isEmpty()) return;
    const QSize frame = frameGeometry().size() - geometry().size();
    const QRect controls = childrenRect();
    const QSize holdsControls(controls.right() + 1, controls.bottom() + 1);
    const QSize client = (outerSize_ - frame).expandedTo(holdsControls);
    if (client != size()) resize(client);
}

// At a larger scale than the layout's, the window at its place may reach
// past the screen's edge; it moves in as far as that takes, so that every
// control stays in reach. On Wayland the compositor places windows, and a
// program cannot.
void TForm::KeepOnScreen() {
    const QScreen* shown = screen();
    if (shown == nullptr || QGuiApplication::platformName().startsWith("wayland")) return;
    const QRect available = shown->availableGeometry();
    const QRect frame = frameGeometry();
    const QPoint to(std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width())),
                    std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height())));
    if (to != frame.topLeft()) move(to);
}
