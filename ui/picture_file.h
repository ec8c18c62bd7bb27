#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QPoint>
#include <QStringList>

#include <vector>

#include <cstdio>

// The lossless formats a picture is written in, by file-name suffix
// (lower-case, without the dot): png, bmp and ppm. Empty for any other
// name.
QByteArray PictureFormatFor(const QString& path);

// The picture scale times larger, each of its pixels a scale x scale block
// (nearest neighbour: no pixel is a blend).
QImage Enlarged(const QImage& image, int scale);

// The picture with the marks of a colour found over these pixels, as the
// window shows them: square rings of white, black and white 4, 5 and 6
// pixels out; every other pixel as it was.
QImage WithMarks(const QImage& image, const std::vector<QPoint>& marks);

// Writes bytes to path atomically: the file appears complete or not at all,
// and a file already there is replaced only by a complete one, keeping its
// mode. What is there and no regular file (a pipe, a device, a socket, a
// folder), and another user's symbolic link in a shared sticky folder, are
// refused and left alone. Returns why it failed, in the system's words, or
// an empty string on success.
QString WriteFileAtomically(const QByteArray& bytes, const QString& path);

// Writes image to path in format, atomically: the file appears complete or
// not at all, and a file already there is replaced only by a complete one.
// Returns why it failed, in the system's words, or an empty string on
// success.
QString WritePicture(const QImage& image, const QString& path, const QByteArray& format = "PNG");

// Writes image in format to an open stream, such as standard output.
QString WritePicture(const QImage& image, std::FILE* stream, const QByteArray& format = "PNG");
