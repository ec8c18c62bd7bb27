/*
 * Places a window by trying a list of points in order of preference and taking the first where it
 * fits the screen and keeps clear of the owner and the other visible windows. Size, room and taken
 * rectangles are measured first, as each point is tested against them. If none is clear, the
 * window goes to the room's bottom right corner.
 */
#include "ui/beside.h"

#include <QScreen>

#include <vector>

void PlaceBeside(QWidget& window, const QWidget& owner, std::initializer_list<const QWidget*> others) {
    window.adjustSize();
    const QRect main = owner.frameGeometry();
    const QScreen* screen = owner.screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(main.topLeft(), main.size() * 3);
    // The frame adds the title bar and borders once the window has been shown.
    const QSize size = window.frameGeometry().size().expandedTo(window.size());
    constexpr int kGap = 8;
    std::vector<QRect> taken{main};
    for (const QWidget* other : others)
        if (other && other != &window && other->isVisible()) taken.push_back(other->frameGeometry());
    const auto clear = [&](const QRect& place) {
        if (!room.contains(place)) return false;
        // Each taken rectangle grows by 4, half the gap, so a place set 8 away passes and one that
        // touches it fails.
        for (const QRect& busy : taken)
            if (busy.adjusted(-kGap / 2, -kGap / 2, kGap / 2, kGap / 2).intersects(place)) return false;
        return true;
    };
    std::vector<QPoint> places;
    for (const int x : {main.right() + kGap, main.left() - kGap - size.width()}) {
        places.emplace_back(x, main.top());
        for (const QRect& busy : taken) places.emplace_back(x, busy.bottom() + kGap);
    }
    places.emplace_back(main.left(), main.bottom() + kGap);
    for (const QPoint& place : places)
        if (clear(QRect(place, size))) {
            window.move(place);
            return;
        }
    window.move(room.bottomRight() - QPoint(size.width(), size.height()));
}
