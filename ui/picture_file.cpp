#include "ui/picture_file.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

struct Format {
    const char* suffix;
    const char* name;  // as Qt's image writers call it
};
constexpr Format kFormats[] = {{"png", "PNG"}, {"bmp", "BMP"}, {"ppm", "PPM"}};

// Encoded in memory first: a full disk or a failing device then shows up as
// a file error, never in the middle of the encoder.
bool Encode(const QImage& image, const QByteArray& format, QByteArray& bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, format.constData());
}

QString EncodingFailure(const QByteArray& format) {
    return QCoreApplication::translate("PictureFile", "the picture could not be encoded as %1").arg(QString::fromLatin1(format));
}

// Qt reports some failed writes, such as one cut short by a file size
// limit, as "Unknown error"; the system's own reason is in errno then.
QString Reason(const QFileDevice& file, int error) {
    const QString said = file.errorString();
    if (error != 0 && (said.isEmpty() || said == QLatin1String("Unknown error")))
        return QString::fromLocal8Bit(std::strerror(error));
    return said;
}

}  // namespace

QByteArray PictureFormatFor(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const Format& format : kFormats)
        if (suffix == QLatin1String(format.suffix)) return format.name;
    return {};
}

QImage Enlarged(const QImage& image, int scale) {
    if (scale == 1) return image;
    return image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QString WritePicture(const QImage& image, const QString& path, const QByteArray& format) {
    QByteArray bytes;
    if (!Encode(image, format, bytes)) return EncodingFailure(format);
    return WriteFileAtomically(bytes, path);
}

QString WriteFileAtomically(const QByteArray& bytes, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return Reason(file, errno);
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const QString reason = Reason(file, errno);
        file.cancelWriting();
        return reason;
    }
    errno = 0;
    if (!file.commit()) return Reason(file, errno);
    return {};
}

QString WritePicture(const QImage& image, std::FILE* stream, const QByteArray& format) {
    QByteArray bytes;
    if (!Encode(image, format, bytes)) return EncodingFailure(format);
    errno = 0;
    const std::size_t written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    if (written != static_cast<std::size_t>(bytes.size()) || std::fflush(stream) != 0)
        return QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EIO));
    return {};
}

QImage WithMarks(const QImage& image, const std::vector<QPoint>& marks) {
    QImage marked = image.convertToFormat(QImage::Format_RGB32);
    for (const QPoint& p : marks)
        for (const auto& [radius, colour] : {std::pair{6, 0xFFFFFFFFu}, std::pair{5, 0xFF000000u}, std::pair{4, 0xFFFFFFFFu}})
            for (int y = p.y() - radius; y <= p.y() + radius; ++y)
                for (int x = p.x() - radius; x <= p.x() + radius; ++x)
                    if (std::max(std::abs(x - p.x()), std::abs(y - p.y())) == radius && marked.rect().contains(x, y))
                        marked.setPixel(x, y, colour);
    return marked;
}
