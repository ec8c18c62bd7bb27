#pragma once

#include <QWidget>

#include "gui/t_picture.h"

// Shows its picture at its top-left corner, unscaled. Drawing on its canvas
// draws on the picture's bitmap and asks for one repaint, which Qt delivers
// once the current event handler has returned.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent);

    TPicture& Picture() { return picture_; }
    TCanvas& Canvas() { return picture_.Bitmap().Canvas(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void WatchCanvas();

    TPicture picture_;
};
