#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

// A window's spoken status line. Screen readers read what a window shows
// and what changes under the focus; what the program has to say besides
// (a choice taken, a drawing done, where a probe is) goes here. To
// assistive technology it is a status bar; each announcement appears in it
// as a notification of its own, which a screen reader speaks as it shows
// (Orca without a role name, since it is in a status bar), the newest
// interrupting the one before. On screen it takes no space and shows
// nothing.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void Announce(const QString& text);
    // What was announced last, for anyone who asks later.
    QString LastAnnouncement() const { return last_; }

private:
    QPointer<QWidget> shown_;
    QString last_;
};

// One announcement: its accessible name is the text.
class Announcement : public QWidget {
    Q_OBJECT
public:
    Announcement(QWidget* parent, const QString& text);
};
