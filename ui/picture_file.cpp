#include "ui/picture_file.h"

#include <QSaveFile>

QString WritePng(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (!image.save(&file, "PNG")) {
        // A write error is the likelier cause; the encoder fails only on a null image.
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : "the image could not be encoded";
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return {};
}
