#include "ui/beside.h"

#include <QScreen>

#include "gui/t_image.h"

#include <optional>
#include <vector>

namespace {

constexpr int kGap = 8;

// The rectangles the window must keep clear of: the owner's and the others' shown.
std::vector<QRect> Taken(const QWidget& window, const QWidget& owner, std::initializer_list<const QWidget*> others) {
    std::vector<QRect> taken{owner.frameGeometry()};
    for (const QWidget* other : others)
        if (other && other != &window && other->isVisible()) taken.push_back(other->frameGeometry());
    return taken;
}

bool Clear(const QRect& place, const QRect& room, const std::vector<QRect>& taken) {
    if (!room.contains(place)) return false;
    for (const QRect& busy : taken)
        if (busy.adjusted(-kGap / 2, -kGap / 2, kGap / 2, kGap / 2).intersects(place)) return false;
    return true;
}

// A place for the window at its smallest in a strip of the screen beside,
// above or below main (the owner's frame, or its picture), clear of the
// others: at the strip's corner or next to one of them, the first that is;
// the window sized so and moved there. False, and nothing changed, where
// none is.
bool PlaceInRoom(QWidget& window, const QWidget& owner, std::initializer_list<const QWidget*> others,
                 std::optional<QRect> clearOf = std::nullopt) {
    const QScreen* screen = owner.screen();
    if (!screen) return false;
    const QRect room = screen->availableGeometry(), main = clearOf.value_or(owner.frameGeometry());
    std::vector<QRect> taken = Taken(window, owner, others);
    taken.front() = main;
    // The frame's share of the window's outer size, once it has been shown.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize()) + frame;
    const QRect strips[] = {QRect(QPoint(main.right() + kGap, room.top()), room.bottomRight()),
                            QRect(room.topLeft(), QPoint(main.left() - kGap, room.bottom())),
                            QRect(QPoint(room.left(), main.bottom() + kGap), room.bottomRight()),
                            QRect(room.topLeft(), QPoint(room.right(), main.top() - kGap))};
    for (const QRect& strip : strips) {
        std::vector<QPoint> corners{strip.topLeft()};
        for (const QRect& busy : taken) {
            corners.emplace_back(strip.left(), busy.bottom() + kGap);
            corners.emplace_back(busy.right() + kGap, strip.top());
        }
        for (const QPoint& corner : corners) {
            const QRect place(corner, least);
            if (!strip.contains(place) || !Clear(place, room, taken)) continue;
            window.resize(least - frame);
            window.move(corner);
            return true;
        }
    }
    return false;
}

// The owner's own picture on the screen, if it has one.
std::optional<QRect> PictureOf(const QWidget& owner) {
    for (const TImage* image : owner.findChildren<const TImage*>())
        if (image->window() == &owner) return QRect(image->mapToGlobal(QPoint(0, 0)), image->size());
    return std::nullopt;
}

}  // namespace

bool PlaceBeside(QWidget& window, const QWidget& owner, std::initializer_list<const QWidget*> others,
                 const std::function<void()>& shrinking) {
    window.adjustSize();
    const QRect main = owner.frameGeometry();
    const QScreen* screen = owner.screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(main.topLeft(), main.size() * 3);
    // The frame adds the title bar and borders once the window has been shown.
    const QSize size = window.frameGeometry().size().expandedTo(window.size());
    const std::vector<QRect> taken = Taken(window, owner, others);
    std::vector<QPoint> places;
    for (const int x : {main.right() + kGap, main.left() - kGap - size.width()}) {
        places.emplace_back(x, main.top());
        for (const QRect& busy : taken) places.emplace_back(x, busy.bottom() + kGap);
    }
    places.emplace_back(main.left(), main.bottom() + kGap);
    for (const QPoint& place : places)
        if (Clear(QRect(place, size), room, taken)) {
            window.move(place);
            return true;
        }
    if (shrinking) shrinking();
    if (PlaceInRoom(window, owner, others)) return true;
    if (const std::optional<QRect> picture = PictureOf(owner); picture && PlaceInRoom(window, owner, others, picture)) return true;
    window.move(room.bottomRight() - QPoint(size.width(), size.height()));
    return false;
}
