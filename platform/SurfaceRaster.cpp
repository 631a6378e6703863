// Pixels, plain rectangle copies and stretched copies with raster operations.
#include "platform/Surface.h"

#include "platform/SurfacePaint.h"
#include "platform/vbmath.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using namespace surfacepaint;

// The colour comes back masked to its 24 bits, so a pixel inside the bitmap is never negative and
// -1 stands apart from every real colour.
int Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= img_.width() || y >= img_.height()) return -1;
    return int(reinterpret_cast<const QRgb*>(img_.constScanLine(y))[x] & 0xFFFFFF);
}

void Surface::setPixel(int x, int y, QRgb colour) {
    if (x < 0 || y < 0 || x >= img_.width() || y >= img_.height()) return;
    // Alpha is forced to opaque because the flood fill treats a pixel with alpha 0 as already
    // taken in its pass.
    reinterpret_cast<QRgb*>(img_.scanLine(y))[x] = colour | kOpaque;
    touch(QRect(x, y, 1, 1));
}

// A picture's cache key changes whenever its pixels are written, so an equal key
// means the picture is as it was at the last whole copy, and this bitmap differs
// from it only where it drew since.
bool Surface::copyBackWhole(const QImage& src) {
    // A copy is refused when sizes or format differ, when both images hold the same pixel buffer,
    // or when the bitmap is null; the caller then takes the ordinary clipped copy.
    if (src.size() != img_.size() || src.format() != QImage::Format_RGB32 ||
        src.constBits() == img_.constBits() || img_.isNull())
        return false;
    const qint64 key = src.cacheKey();
    // With the same key as the last whole copy, only the parts drawn since then differ from the
    // source; with any other key, the whole bitmap is copied.
    const QRegion need = key == copySource_ ? sinceCopy_ : QRegion(img_.rect());
    for (const QRect& part : need) {
        const size_t bytes = size_t(part.width()) * 4;
        uchar* to = img_.bits() + qsizetype(part.top()) * img_.bytesPerLine() + part.left() * 4;
        const uchar* from =
            src.constBits() + qsizetype(part.top()) * src.bytesPerLine() + part.left() * 4;
        for (int y = 0; y < part.height(); ++y)
            std::memcpy(to + qsizetype(y) * img_.bytesPerLine(),
                        from + qsizetype(y) * src.bytesPerLine(), bytes);
    }
    dirty_ |= need.boundingRect();
    addPart(dirtyParts_, need);
    // After the copy the bitmap equals this picture, so its key is remembered and the record of
    // drawing since the copy starts empty.
    copySource_ = key;
    sinceCopy_ = QRegion();
    return true;
}

void Surface::copyRect(const QImage& srcIn, const QRect& srcRect, QPoint dst) {
    // Only a whole picture copied to the origin may take the shortcut.
    if (dst == QPoint(0, 0) && srcRect == srcIn.rect() && copyBackWhole(srcIn)) return;
    const QImage src = (srcIn.format() == QImage::Format_RGB32 || srcIn.format() == QImage::Format_ARGB32)
                           ? srcIn
                           : srcIn.convertToFormat(QImage::Format_RGB32);
    QRect s = srcRect.intersected(src.rect());
    if (s.isEmpty()) return;
    // The clipped source's offset moves the destination alike. For example, srcRect at x -2 with
    // dst x 5 clips s to x 0, so d.x is 7.
    QPoint d = dst + (s.topLeft() - srcRect.topLeft());
    QRect target = QRect(d, s.size()).intersected(img_.rect());
    if (target.isEmpty()) return;
    // If the target was clipped on the top or left, the source moves by the same amount so that
    // both stay aligned.
    s.translate(target.topLeft() - d);
    s.setSize(target.size());
    touch(target);
    const int w = target.width();
    for (int y = 0; y < target.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(src.constScanLine(s.top() + y)) + s.left();
        auto* to = reinterpret_cast<QRgb*>(img_.scanLine(target.top() + y)) + target.left();
        // memmove allows the source and destination rows to overlap.
        std::memmove(to, from, size_t(w) * 4);
        // ARGB32 sources are copied unconverted, so their alpha is set opaque here.
        if (src.format() != QImage::Format_RGB32)
            for (int x = 0; x < w; ++x) to[x] |= kOpaque;
    }
}

void Surface::paintPicture(const QImage& srcIn, const QRectF& dstF, const QRectF& srcF, Rop rop) {
    const QImage src = srcIn.format() == QImage::Format_RGB32 ? srcIn
                                                             : srcIn.convertToFormat(QImage::Format_RGB32);
    const int dx0 = vbround(dstF.x()), dy0 = vbround(dstF.y());
    const int dw = vbround(dstF.width()), dh = vbround(dstF.height());
    const int sx0 = vbround(srcF.x()), sy0 = vbround(srcF.y());
    const int sw = vbround(srcF.width()), sh = vbround(srcF.height());
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || src.isNull() || img_.isNull()) return;

    // Nearest source pixel of each destination column, sampled at pixel centres.
    std::vector<int> colSrc(size_t(dw), -1);
    for (int i = 0; i < dw; ++i) {
        // Each column samples the source at its pixel centre in 64-bit arithmetic. For example, dw
        // 4 and sw 2 give columns 0, 0, 1 and 1.
        const int sx = sx0 + int((2LL * i + 1) * sw / (2LL * dw));
        colSrc[size_t(i)] = (sx >= 0 && sx < src.width()) ? sx : -1;
    }
    const int xBegin = std::max(0, -dx0), xEnd = std::min(dw, img_.width() - dx0);
    const int yBegin = std::max(0, -dy0), yEnd = std::min(dh, img_.height() - dy0);
    if (xBegin < xEnd && yBegin < yEnd)
        touch(QRect(QPoint(dx0 + xBegin, dy0 + yBegin), QPoint(dx0 + xEnd - 1, dy0 + yEnd - 1)));
    for (int j = yBegin; j < yEnd; ++j) {
        const int sy = sy0 + int((2LL * j + 1) * sh / (2LL * dh));
        // A row whose source pixel falls outside the source leaves the destination unchanged, like
        // a column marked -1.
        if (sy < 0 || sy >= src.height()) continue;
        const auto* from = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
        auto* to = reinterpret_cast<QRgb*>(img_.scanLine(dy0 + j)) + dx0;
        for (int i = xBegin; i < xEnd; ++i) {
            const int sx = colSrc[size_t(i)];
            if (sx < 0) continue;
            const QRgb s = from[sx] & 0xFFFFFF;
            const QRgb d = to[i] & 0xFFFFFF;
            QRgb v;
            switch (rop) {
            // SrcAndNotDest keeps the source bits that are clear in the destination, and
            // SrcXorDest flips the destination bits where the source has them.
            case Rop::SrcAndNotDest: v = s & ~d; break;
            case Rop::SrcXorDest: v = s ^ d; break;
            default: v = s; break;
            }
            to[i] = (v & 0xFFFFFF) | kOpaque;
        }
    }
}

