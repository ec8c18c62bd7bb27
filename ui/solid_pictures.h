#pragma once

#include <QScrollArea>
#include <QWidget>

#include <array>

class TImage;

// The solids' pictures, one or two, each picture pixel a whole block of
// screen pixels: the largest whole zoom the room they are given holds, side
// by side or one above the other, whichever holds the larger (one above the
// other where neither holds one screen pixel a picture pixel and the room
// is taller than wide); at the window's scale by default, and down to one
// screen pixel a picture pixel where the room is small.
class SolidPictures : public QWidget {
public:
    SolidPictures(QWidget* parent, TImage* first, TImage* second);
    // Call after showing or hiding the second.
    void Changed();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int Count() const;
    double Ratio() const;
    void Arrange();

    std::array<TImage*, 2> pictures_;
};

// A scrolled column that asks for all the room its content wants (a plain
// scroll area asks for little), and scrolls only where it is given less.
class FittingScrollArea : public QScrollArea {
public:
    QSize sizeHint() const override;
};
