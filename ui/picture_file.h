#pragma once

#include <QImage>
#include <QString>

// Writes image to path as PNG, atomically: the file appears complete or
// not at all, and a file already there is replaced only by a complete one.
// Returns why it failed, or an empty string on success.
QString WritePng(const QImage& image, const QString& path);
