#include "gui/announcer.h"

#include <QAccessible>

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    setAccessibleName(tr("Status"));
}

// A new object for every text: a screen reader that caches what it has
// read of an object cannot speak an older text under the newer one's show.
void Announcer::Announce(const QString& text) {
    last_ = text;
    // Nobody listens while no assistive technology is active: then nothing
    // is made (a Draw stays a drawing only).
    if (!QAccessible::isActive()) return;
    if (shown_) shown_->deleteLater();
    auto* announcement = new Announcement(this, text);
    shown_ = announcement;
    announcement->show();  // the show is what is announced
}

Announcement::Announcement(QWidget* parent, const QString& text) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    setAccessibleName(text);
}
