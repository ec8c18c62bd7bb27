#include "ui/picture_file.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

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

// What would keep a file at path from being replaced by a regular file of
// ours: something that is not a regular file (a named pipe, a device, a
// socket or a folder, which a rename would replace or a write would feed),
// or a symbolic link that the kernel's protected-symlinks rule would not
// follow (another user's link in a sticky folder that everyone may write
// to, owned by neither the user nor the folder's owner). Empty where
// nothing is there yet, or where it may be replaced.
QString Refusal(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    if (::lstat(name.constData(), &link) != 0) return {};
    if (S_ISLNK(link.st_mode)) {
        const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
        struct stat shared {};
        const bool sticky = ::stat(folder.constData(), &shared) == 0 && (shared.st_mode & S_ISVTX) != 0 && (shared.st_mode & S_IWOTH) != 0;
        if (sticky && link.st_uid != ::geteuid() && link.st_uid != shared.st_uid)
            return QCoreApplication::translate("PictureFile",
                                               "it is a symbolic link that another user made in a folder everyone may write to; it is not followed");
        struct stat target {};
        if (::stat(name.constData(), &target) != 0) return {};  // a link to where nothing is yet
        link = target;
    }
    if (!S_ISREG(link.st_mode))
        return QCoreApplication::translate("PictureFile",
                                           "it is not a regular file (it is a named pipe, a device, a socket or a folder), which is left as it is");
    return {};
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
    if (const QString refused = Refusal(path); !refused.isEmpty()) return refused;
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
