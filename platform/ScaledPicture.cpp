/*
 * Holds a picture and an optional double-size rendering of it, and chooses which of the two to
 * scale for a given layout scale and pixel ratio. The scaled pixmap is kept until the product of
 * scale and ratio changes.
 */
#include "platform/ScaledPicture.h"

#include <QPainter>
#include <cmath>

void ScaledPicture::set(const QImage& picture, const QImage& sharper) {
    picture_ = picture;
    // Kept only at exactly twice the size: a 100×50 picture needs a 200×100 one.
    sharper_ = sharper.size() == picture.size() * 2 ? sharper : QImage();
    cache_ = QPixmap();
    cacheFactor_ = 0;
}

QImage ScaledPicture::shown(double scale, double pixelRatio) const {
    const double factor = scale * pixelRatio;
    // A picture 100 wide at scale 1.5 and ratio 2 has factor 3, so it is 300 screen pixels wide.
    const QSize size(int(std::lround(picture_.width() * factor)),
                     int(std::lround(picture_.height() * factor)));
    if (picture_.isNull() || size.isEmpty() || size == picture_.size()) return picture_;
    if (!sharper_.isNull() && factor > 1) {
        if (size == sharper_.size()) return sharper_;
        return sharper_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Without a sharper source the pixels are enlarged whole, never blurred.
    return picture_.scaled(size, Qt::IgnoreAspectRatio,
                           factor > 1 ? Qt::FastTransformation : Qt::SmoothTransformation);
}

void ScaledPicture::paint(QPainter& p, QPointF at, double scale, double pixelRatio) const {
    if (picture_.isNull()) return;
    const double factor = scale * pixelRatio;
    if (factor != cacheFactor_) {
        cache_ = QPixmap::fromImage(shown(scale, pixelRatio));
        // The ratio makes the painter draw the pixmap at its size in the painter's coordinates,
        // not in device pixels.
        cache_.setDevicePixelRatio(pixelRatio);
        cacheFactor_ = factor;
    }
    p.drawPixmap(at, cache_);
}
