#pragma once

#include <QImage>

#include "render/solid.h"

// A view of a colour model's solid as a picture, kSolidPictureSize square,
// drawn by the core: what the command line exports and the solids'
// window shows.
QImage SolidPicture(const render::SolidView& view);
