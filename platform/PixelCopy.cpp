#include "platform/PixelCopy.h"

#include <algorithm>
#include <cstring>

void copyPixelsInto(QImage& to, const QImage& from) {
    if (from.isNull()) {
        to = QImage();
        return;
    }
    const QImage src =
        from.format() == QImage::Format_RGB32 ? from : from.convertToFormat(QImage::Format_RGB32);
    if (to.constBits() == src.constBits()) {
        // Already the same pixels: only stop sharing them.
        to.detach();
        return;
    }
    // A shared buffer would be copied on the first write only to be overwritten.
    if (to.size() != src.size() || to.format() != QImage::Format_RGB32 || !to.isDetached())
        to = QImage(src.size(), QImage::Format_RGB32);
    const qsizetype rowBytes = qsizetype(src.width()) * 4;
    if (to.bytesPerLine() == src.bytesPerLine()) {
        std::memcpy(to.bits(), src.constBits(), size_t(src.sizeInBytes()));
    } else {
        for (int y = 0; y < src.height(); ++y)
            std::memcpy(to.scanLine(y), src.constScanLine(y), size_t(rowBytes));
    }
}
