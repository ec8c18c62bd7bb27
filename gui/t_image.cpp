#include "gui/t_image.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QToolTip>

#include <cmath>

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

void TImage::WatchCanvas() {
    Canvas().SetOnChange([this] { update(); });
}

bool TImage::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // At a fractional scale factor the help event's position is rounded;
        // the last pointer move knows the pixel exactly.
        const QPoint pixel = rect().contains(pointerPixel_) ? pointerPixel_ : help->pos();
        ShowHint(pixel, help->globalPos());
        return true;
    }
    return QWidget::event(event);
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    const QPoint pixel(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
    if (pixel != pointerPixel_) {
        pointerPixel_ = pixel;
        if (QToolTip::isVisible()) ShowHint(pixel, event->globalPosition().toPoint());
    }
    QWidget::mouseMoveEvent(event);
}

void TImage::ShowHint(QPoint pixel, QPoint global) {
    const QString text = PixelHint ? PixelHint(pixel) : QString();
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(global, text, this);
}

void TImage::paintEvent(QPaintEvent* event) {
    const QImage& image = picture_.Bitmap().Image();
    QPainter painter(this);
    const QRect area = event->rect();
    const QRect shown = area & image.rect();
    if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), image, shown);
    for (const QRect& uncovered : QRegion(area).subtracted(QRegion(image.rect())))
        painter.fillRect(uncovered, palette().window());
    Canvas().AcknowledgeChange();
}
