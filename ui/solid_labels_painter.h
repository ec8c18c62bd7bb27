#pragma once

#include <QImage>
#include <QPainter>

#include "picture/solid_labels.h"

// Draws a solid's labels over its picture, in the picture's pixels (the
// painter's own scale enlarges them): black edges a pixel wide, the axis
// white with black dashes, each word in black on a white outline so that
// it reads on any colour, sized for the back of a room.
void PaintSolidLabels(QPainter& painter, const picture::SolidLabels& labels);

// The picture enlarged by scale (each pixel a scale x scale block) with
// the labels drawn into it at that size, the picture's pixels untouched
// where no label stands.
QImage WithSolidLabels(const QImage& picture, const picture::SolidLabels& labels, int scale);
