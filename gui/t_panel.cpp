#include "gui/t_panel.h"

#include <QPainter>

TPanel::TPanel(QWidget* parent, const QString& Caption) : QFrame(parent), caption_(Caption) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
}

void TPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter(this).drawText(contentsRect(), Qt::AlignCenter, caption_);
}
