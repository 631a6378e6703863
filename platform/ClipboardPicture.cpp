#include "platform/ClipboardPicture.h"

#include "platform/PictureLimits.h"

#include <QBuffer>
#include <QImageReader>

ClipboardPicture ClipboardPicture::of(const QImage& picture) {
    if (picture.isNull()) return {};
    ClipboardPicture p{Result::Picture, picture.size(), QImage()};
    if (picturelimits::pictureAllowed(p.size)) p.image = picture;
    return p;
}

QSize ClipboardPicture::sizeFromHeader(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.size();
}

ClipboardPicture ClipboardPicture::read(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize header = reader.size();
    if (header.isValid() && !picturelimits::pictureAllowed(header))
        return {Result::Picture, header, QImage()};
    // A reader that tells no size before decoding is still held to Qt's own
    // allocation limit, and its picture to ours after.
    return of(reader.read());
}

QString ClipboardPicture::formatToFetch(const QStringList& formats) {
    // Lossless and widely sent first; Qt's own picture format is PNG underneath.
    static const QStringList preferred = {
        QStringLiteral("image/png"),   QStringLiteral("image/bmp"),
        QStringLiteral("image/x-bmp"), QStringLiteral("application/x-qt-image"),
        QStringLiteral("image/gif"),   QStringLiteral("image/jpeg"),
    };
    for (const QString& f : preferred)
        if (formats.contains(f)) return f;
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    for (const QString& f : formats)
        if (f.startsWith(QLatin1String("image/")) && readable.contains(f.toLatin1())) return f;
    return {};
}
