#include "ui/solid_pictures.h"

#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "gui/t_image.h"
#include "render/solid.h"

SolidPictures::SolidPictures(QWidget* parent, TImage* first, TImage* second) : QWidget(parent), pictures_{first, second} {
    for (TImage* picture : pictures_) picture->setParent(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SolidPictures::Changed() {
    updateGeometry();
    Arrange();
}

QSize SolidPictures::sizeHint() const {
    const double side = render::kSolidPictureSize * std::max(1.0, std::round(Ratio())) / Ratio();
    return QSize(static_cast<int>(std::ceil(side * Count())), static_cast<int>(std::ceil(side)));
}

QSize SolidPictures::minimumSizeHint() const {
    const double side = render::kSolidPictureSize / Ratio();
    return QSize(static_cast<int>(std::ceil(side)), static_cast<int>(std::ceil(side * Count())));
}

void SolidPictures::resizeEvent(QResizeEvent*) { Arrange(); }

int SolidPictures::Count() const { return pictures_[1]->isVisibleTo(this) ? 2 : 1; }

double SolidPictures::Ratio() const { return std::max(1.0, devicePixelRatioF()); }

void SolidPictures::Arrange() {
    const int count = Count();
    const double ratio = Ratio(), size = render::kSolidPictureSize;
    // The whole zoom each arrangement holds (0 where not even one screen pixel a picture pixel fits).
    const auto zoomFor = [&](int columns, int rows) {
        return std::floor(std::min(width() * ratio / (columns * size), height() * ratio / (rows * size)));
    };
    const double across = zoomFor(count, 1), down = zoomFor(1, count);
    // Side by side where that holds at least as large a zoom; where neither holds one, one above
    // the other where the width is the shorter.
    const bool sideBySide = count == 1 || (across >= 1 || down >= 1 ? across >= down : width() >= height());
    const double scale = std::max(1.0, sideBySide ? across : down) / ratio;  // layout pixels a picture pixel
    const int side = static_cast<int>(std::lround(size * scale));
    for (int k = 0; k < count; ++k) {
        pictures_[k]->SetPictureScale(scale);
        pictures_[k]->setGeometry(sideBySide ? k * side : 0, sideBySide ? 0 : k * side, side, side);
    }
}

QSize FittingScrollArea::sizeHint() const {
    const QSize content = widget() ? widget()->sizeHint() : QSize();
    return content + QSize(verticalScrollBar()->sizeHint().width(), 0);
}
