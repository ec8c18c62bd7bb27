#include "gui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRadioButton>

namespace {

class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}
};

class IndicatorAccessible : public QAccessibleWidget {
public:
    explicit IndicatorAccessible(QRadioButton* indicator) : QAccessibleWidget(indicator, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const auto* indicator = static_cast<const QRadioButton*>(widget());
        s.checkable = true;
        s.checked = indicator->isChecked();
        // Qt calls any widget with a focus policy focusable; a disabled one never is.
        s.focusable = indicator->isEnabled() && indicator->focusPolicy() != Qt::NoFocus;
        return s;
    }
};

// A panel groups controls; Qt would call a framed one a frame, which screen
// readers take for a window.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}
};

class ImageAccessible : public QAccessibleWidget {
public:
    explicit ImageAccessible(QWidget* image) : QAccessibleWidget(image, QAccessible::Graphic) {}
};

// The announcer is a status bar to assistive technology, and each of its
// announcements a notification, which screen readers speak when it shows.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget* announcer) : QAccessibleWidget(announcer, QAccessible::StatusBar) {}
};

class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(QWidget* announcement) : QAccessibleWidget(announcement, QAccessible::Notification) {}
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    if (className == QLatin1String("TForm")) return new FormAccessible(widget);
    if (className == QLatin1String("TRadioButton")) return new IndicatorAccessible(static_cast<QRadioButton*>(widget));
    if (className == QLatin1String("TImage")) return new ImageAccessible(widget);
    if (className == QLatin1String("TPanel")) return new PanelAccessible(widget);
    if (className == QLatin1String("Announcer")) return new AnnouncerAccessible(widget);
    if (className == QLatin1String("Announcement")) return new AnnouncementAccessible(widget);
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}
