#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

class QPainter;

#include <functional>
#include <optional>
#include <vector>

#include "gui/t_picture.h"

// Shows its picture at its top-left corner, unscaled unless told (see
// SetPictureScale). Drawing on its canvas
// draws on the picture's bitmap and asks for one repaint, which Qt delivers
// once the current event handler has returned.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent);

    TPicture& Picture() { return picture_; }

    // Layout pixels a picture pixel takes (1 unless set): at a window scale
    // of 2, one half shows each picture pixel as one screen pixel. Pointer,
    // probe, marks and what is painted over follow it. The owner sizes the
    // image to the picture's size times this.
    void SetPictureScale(double scale);
    double PictureScale() const { return scale_; }
    TCanvas& Canvas() { return picture_.Bitmap().Canvas(); }

    // The tool tip for a pixel of the picture, empty for none. Once shown, the
    // tip follows the pointer from pixel to pixel.
    std::function<QString(QPoint pixel)> PixelHint;

    // A keyboard probe: the image takes the focus by Tab, and while it has
    // it, Home puts the probe on home, the arrow keys move it by a pixel
    // (by ten with Shift) within the picture, and the probe's PixelHint
    // shows at it. The probe's marker and the focus frame are painted over
    // the picture on screen only, the frame on the picture's two outermost
    // rows and columns. Losing the focus takes the probe away.
    void EnableProbe(QPoint home);
    std::optional<QPoint> Probe() const { return probe_; }
    // Shows the hint again for what the picture now holds: at the probe, or
    // at the pointer while its tip shows.
    void RefreshHint();
    // Called whenever the probe moves, appears or goes (with nothing).
    std::function<void(std::optional<QPoint> probe)> OnProbe;
    // The pixel the last context menu was opened over: under the pointer,
    // or at the probe when the keyboard opened it; nothing where it was
    // opened elsewhere or not yet.
    std::optional<QPoint> ContextPixel() const { return contextPixel_; }
    // Called with the pixel whose hint shows (under the pointer or at the
    // probe), and with nothing when no hint shows.
    std::function<void(std::optional<QPoint> pixel)> OnHint;
    // Called with the pixel a left click picks, or the probe's when Enter
    // is pressed while it is out: a pixel chosen on the picture.
    std::function<void(QPoint pixel)> OnPick;

    // Points of the picture marked on screen, never in the picture: each
    // with square rings of white, black and white 4, 5 and 6 pixels out,
    // visible on any colour, the marked pixel and its neighbours in view.
    void SetMarks(std::vector<QPoint> marks);
    // Painted over the picture on screen, never into it, in the picture's
    // pixels, under the marks; set it, then update() to show it.
    std::function<void(QPainter& painter)> PaintOver;
    const std::vector<QPoint>& Marks() const { return marks_; }

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void WatchCanvas();
    void ShowHint(QPoint pixel, QPoint global);
    void MoveProbe(std::optional<QPoint> probe);
    void PaintFocus(QPainter& painter);
    void PaintMarks(QPainter& painter);
    QPoint PixelAt(QPointF at) const;
    QPoint HintPlace(QPoint pixel) const;
    QRect PictureRect();

    TPicture picture_;
    QPoint pointerPixel_{-1, -1};
    std::optional<QPoint> probeHome_;
    std::optional<QPoint> probe_;
    std::optional<QPoint> contextPixel_;
    std::vector<QPoint> marks_;
    double scale_ = 1;
};
