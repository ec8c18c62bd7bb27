#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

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

    // The tool tip for a pixel of the picture, empty for none. Once shown, the
    // tip follows the pointer from pixel to pixel.
    std::function<QString(QPoint pixel)> PixelHint;

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void WatchCanvas();
    void ShowHint(QPoint pixel, QPoint global);

    TPicture picture_;
    QPoint pointerPixel_{-1, -1};
};
