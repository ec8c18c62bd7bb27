#include "ui/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QSaveFile>

QString WritePng(const QImage& image, const QString& path) {
    // Encoded in memory first: a full disk or a failing device then shows
    // up as a file error, never in the middle of the encoder.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return "the picture could not be encoded as PNG";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(png) != png.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return {};
}
