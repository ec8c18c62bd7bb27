#include "gui/t_image.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

TImage::TImage(QWidget* parent) : QWidget(parent) {
    // The picture covers what it covers; nothing behind it needs erasing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    picture_.SetOnChange([this] {
        WatchCanvas();
        update();
    });
    WatchCanvas();
}

void TImage::WatchCanvas() {
    Canvas().SetOnChange([this] { update(); });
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
