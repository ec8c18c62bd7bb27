#include "gui/t_image.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QToolTip>

#include <algorithm>
#include <cmath>

#include "screen_pointer.h"  // private to this layer

TImage::TImage(QWidget* parent) : QWidget(parent) {
    // The picture covers what it covers; nothing behind it needs erasing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Pointer moves without a button held keep the tool tip on the pixel.
    setMouseTracking(true);
    picture_.SetOnChange([this] {
        WatchCanvas();
        update();
    });
    WatchCanvas();
}

// The picture pixel under a point of the widget.
QPoint TImage::PixelAt(QPointF at) const {
    return {static_cast<int>(std::floor(at.x() / scale_)), static_cast<int>(std::floor(at.y() / scale_))};
}

// Where on screen a hint for a picture pixel stands: just below and right of it.
QPoint TImage::HintPlace(QPoint pixel) const { return mapToGlobal(((QPointF(pixel) + QPointF(4, 4)) * scale_).toPoint()); }

QRect TImage::PictureRect() { return QRect(0, 0, picture_.Bitmap().Width(), picture_.Bitmap().Height()); }

void TImage::SetPictureScale(double scale) {
    if (scale == scale_ || !(scale > 0)) return;
    scale_ = scale;
    update();
}

void TImage::WatchCanvas() {
    Canvas().SetOnChange([this] { update(); });
}

bool TImage::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // At a fractional scale factor the help event's position is rounded;
        // the last pointer move knows the pixel exactly.
        const QPoint pixel = PictureRect().contains(pointerPixel_) ? pointerPixel_ : PixelAt(help->pos());
        ShowHint(pixel, help->globalPos());
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        const auto* menu = static_cast<QContextMenuEvent*>(event);
        const QPoint under = PictureRect().contains(pointerPixel_) ? pointerPixel_ : PixelAt(menu->pos());
        contextPixel_ = menu->reason() == QContextMenuEvent::Mouse ? std::optional(under) : probe_;
        if (contextPixel_ && !QRect(0, 0, picture_.Bitmap().Width(), picture_.Bitmap().Height()).contains(*contextPixel_))
            contextPixel_.reset();
    }
    return QWidget::event(event);
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pixel = PixelAt(PointerOnScreenPixels(*this).value_or(event->position()));
    if (pixel != pointerPixel_) {
        pointerPixel_ = pixel;
        if (QToolTip::isVisible()) ShowHint(pixel, event->globalPosition().toPoint());
    }
    QWidget::mouseMoveEvent(event);
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pixel = PixelAt(PointerOnScreenPixels(*this).value_or(event->position()));
    if (event->button() == Qt::LeftButton && OnPick && PictureRect().contains(pixel)) OnPick(pixel);
    QWidget::mouseReleaseEvent(event);
}

void TImage::ShowHint(QPoint pixel, QPoint global) {
    const QString text = PixelHint ? PixelHint(pixel) : QString();
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(global, text, this);
    if (OnHint) OnHint(text.isEmpty() ? std::nullopt : std::optional(pixel));
}

void TImage::RefreshHint() {
    if (probe_)
        ShowHint(*probe_, HintPlace(*probe_));
    else if (underMouse() && QToolTip::isVisible() && PictureRect().contains(pointerPixel_))
        ShowHint(pointerPixel_, QCursor::pos());
}

// Qt takes the pointer's tip away as the pointer leaves; the probe's stays.
void TImage::leaveEvent(QEvent* event) {
    if (!probe_ && OnHint) OnHint(std::nullopt);
    QWidget::leaveEvent(event);
}

void TImage::EnableProbe(QPoint home) {
    probeHome_ = home;
    setFocusPolicy(Qt::TabFocus);
}

void TImage::keyPressEvent(QKeyEvent* event) {
    if (!probeHome_) return QWidget::keyPressEvent(event);
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    QPoint move;
    switch (event->key()) {
    case Qt::Key_Home: return MoveProbe(*probeHome_);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (probe_ && OnPick) return OnPick(*probe_);
        return QWidget::keyPressEvent(event);
    case Qt::Key_Left: move = {-step, 0}; break;
    case Qt::Key_Right: move = {step, 0}; break;
    case Qt::Key_Up: move = {0, -step}; break;
    case Qt::Key_Down: move = {0, step}; break;
    default: return QWidget::keyPressEvent(event);
    }
    // The first arrow puts the probe at home, as Home does.
    if (!probe_) return MoveProbe(*probeHome_);
    const QPoint to = *probe_ + move;
    const int right = picture_.Bitmap().Width() - 1, bottom = picture_.Bitmap().Height() - 1;
    MoveProbe(QPoint(std::clamp(to.x(), 0, std::max(right, 0)), std::clamp(to.y(), 0, std::max(bottom, 0))));
}

void TImage::MoveProbe(std::optional<QPoint> probe) {
    probe_ = probe;
    update();
    if (probe_) {
        ShowHint(*probe_, HintPlace(*probe_));
    } else {
        QToolTip::hideText();
        if (OnHint) OnHint(std::nullopt);
    }
    if (OnProbe) OnProbe(probe_);
}

void TImage::focusInEvent(QFocusEvent* event) {
    update();  // the focus frame
    QWidget::focusInEvent(event);
}

// A menu opened over the image takes the focus for a moment; the probe
// stays for it (and for what its commands do at the probe).
void TImage::focusOutEvent(QFocusEvent* event) {
    if (probe_ && event->reason() != Qt::PopupFocusReason) MoveProbe(std::nullopt);
    update();
    QWidget::focusOutEvent(event);
}

void TImage::paintEvent(QPaintEvent* event) {
    const QImage& image = picture_.Bitmap().Image();
    QPainter painter(this);
    const QRect area = event->rect();
    if (scale_ == 1) {
        const QRect shown = area & image.rect();
        if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), image, shown);
        for (const QRect& uncovered : QRegion(area).subtracted(QRegion(image.rect())))
            painter.fillRect(uncovered, palette().window());
    } else {
        // Scaled by whole screen pixels, nearest neighbour: each picture pixel a whole block.
        const QRectF covered(0, 0, image.width() * scale_, image.height() * scale_);
        painter.fillRect(rect(), palette().window());
        painter.drawImage(covered, image);
        painter.scale(scale_, scale_);
    }
    if (PaintOver) PaintOver(painter);
    PaintMarks(painter);
    if (hasFocus()) PaintFocus(painter);
    Canvas().AcknowledgeChange();
}

void TImage::SetMarks(std::vector<QPoint> marks) {
    if (marks == marks_) return;
    const auto around = [this](QPoint p) {
        const QRectF picture(QPointF(p - QPoint(6, 6)) * scale_, QSizeF(13, 13) * scale_);
        return picture.toAlignedRect().adjusted(-1, -1, 1, 1);
    };
    for (const QPoint& p : marks_) update(around(p));
    marks_ = std::move(marks);
    for (const QPoint& p : marks_) update(around(p));
}

void TImage::PaintMarks(QPainter& painter) {
    const QRect picture(0, 0, picture_.Bitmap().Width(), picture_.Bitmap().Height());
    for (const QPoint& p : marks_) {
        for (const auto& [radius, colour] : {std::pair{6, Qt::white}, std::pair{5, Qt::black}, std::pair{4, Qt::white}}) {
            const QRect outer(p - QPoint(radius, radius), p + QPoint(radius, radius));
            const QRegion band = QRegion(outer).subtracted(QRegion(outer.adjusted(1, 1, -1, -1)));
            for (const QRect& r : band & QRegion(picture)) painter.fillRect(r, colour);
        }
    }
}

void TImage::PaintFocus(QPainter& painter) {
    const QRect picture(0, 0, picture_.Bitmap().Width(), picture_.Bitmap().Height());
    const QColor highlight = palette().color(QPalette::Highlight);
    // Two pixels wide along the edges, where the picture has only background.
    const QRegion frame = QRegion(picture).subtracted(QRegion(picture.adjusted(2, 2, -2, -2)));
    for (const QRect& band : frame) painter.fillRect(band, highlight);
    if (!probe_) return;
    // Rings of black and white three and four pixels out: visible on any
    // colour, and the probed pixel with its neighbours stays in view.
    const QPoint p = *probe_;
    painter.setPen(Qt::NoPen);
    const auto ring = [&](int radius, const QColor& colour) {
        const QRect outer(p - QPoint(radius, radius), p + QPoint(radius, radius));
        const QRegion band = QRegion(outer).subtracted(QRegion(outer.adjusted(1, 1, -1, -1)));
        for (const QRect& r : band & QRegion(picture)) painter.fillRect(r, colour);
    };
    ring(4, Qt::white);
    ring(3, Qt::black);
}
