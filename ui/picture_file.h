#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdio>

// The lossless formats a picture is written in, by file-name suffix
// (lower-case, without the dot): png, bmp and ppm. Empty for any other
// name.
QByteArray PictureFormatFor(const QString& path);

// The picture scale times larger, each of its pixels a scale x scale block
// (nearest neighbour: no pixel is a blend).
QImage Enlarged(const QImage& image, int scale);

// Writes bytes to path atomically: the file appears complete or not at all,
// and a file already there is replaced only by a complete one. Returns why
// it failed, in the system's words, or an empty string on success.
QString WriteFileAtomically(const QByteArray& bytes, const QString& path);

// Writes image to path in format, atomically: the file appears complete or
// not at all, and a file already there is replaced only by a complete one.
// Returns why it failed, in the system's words, or an empty string on
// success.
QString WritePicture(const QImage& image, const QString& path, const QByteArray& format = "PNG");

// Writes image in format to an open stream, such as standard output.
QString WritePicture(const QImage& image, std::FILE* stream, const QByteArray& format = "PNG");
