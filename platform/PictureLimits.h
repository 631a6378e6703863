// The sizes the program keeps to, so that no file and no drag can make it
// allocate without bound: pictures read from outside (files, the clipboard) are
// refused beyond kMaxPictureSide or kMaxPicturePixels, and the canvas never grows
// past kMaxCanvas, which keeps the undo ring of six full copies in memory.
#pragma once

#include <QSize>

namespace picturelimits {

inline constexpr int kMaxPictureSide = 8192;
inline constexpr qint64 kMaxPicturePixels = 64LL * 1024 * 1024;
inline constexpr QSize kMaxCanvas{4096, 4096};
// The canvas is never smaller than this on a side.
inline constexpr int kMinCanvasSide = 25;

inline bool pictureAllowed(QSize s) {
    return s.width() > 0 && s.height() > 0 && s.width() <= kMaxPictureSide &&
           s.height() <= kMaxPictureSide && qint64(s.width()) * s.height() <= kMaxPicturePixels;
}

} // namespace picturelimits
