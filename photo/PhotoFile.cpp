#include "photo/PhotoFile.h"

#include "platform/PictureLimits.h"

#include <QImageReader>
#include <QPainter>

namespace photofile {

std::optional<QImage> load(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // The header's size is checked before decoding, so a huge file allocates nothing.
    const QSize header = reader.size();
    if (header.isValid() && !picturelimits::pictureAllowed(header)) return std::nullopt;
    const QImage img = reader.read();
    if (img.isNull() || !picturelimits::pictureAllowed(img.size())) return std::nullopt;
    if (!img.hasAlphaChannel()) return img.convertToFormat(QImage::Format_RGB32);
    QImage out(img.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, img);
    return out;
}

} // namespace photofile
