// The sizes the program keeps to, so that no file and no drag can make it
// allocate without bound: pictures read from outside (files, the clipboard) are
// refused beyond kMaxPictureSide or kMaxPicturePixels, and the canvas never grows
// past kMaxCanvas, which keeps the undo ring of six full copies in memory. Decoders
// keep only the part of a picture the canvas can hold where the format lets them;
// what can only be decoded whole is held to a budget of its own.
#pragma once

#include <QSize>

namespace picturelimits {

inline constexpr int kMaxPictureSide = 8192;
inline constexpr qint64 kMaxPicturePixels = 64LL * 1024 * 1024;
inline constexpr QSize kMaxCanvas{4096, 4096};
// The canvas is never smaller than this on a side.
inline constexpr int kMinCanvasSide = 25;

// A picture a decoder can only produce whole (GIF, PNG and the other formats Qt
// reads, a JPEG that must be turned upright first) is refused beyond this many
// pixels: 128 MB as RGB32, twice what the largest canvas holds.
inline constexpr qint64 kMaxWholeDecodePixels = 32LL * 1024 * 1024;
// The memory a JPEG decoder may take for itself (a progressive file keeps every
// coefficient of the picture until its last scan); beyond it the file is refused.
inline constexpr qint64 kMaxDecoderBytes = 192LL * 1024 * 1024;
// Every scan of a progressive JPEG is another pass over the whole picture; cameras
// and programs write at most a few dozen (libjpeg-turbo's own tools stop at 100).
inline constexpr int kMaxJpegScans = 100;
// A metafile is read whole before it is played.
inline constexpr qint64 kMaxMetafileBytes = 64LL * 1024 * 1024;

inline bool pictureAllowed(QSize s) {
    return s.width() > 0 && s.height() > 0 && s.width() <= kMaxPictureSide &&
           s.height() <= kMaxPictureSide && qint64(s.width()) * s.height() <= kMaxPicturePixels;
}

} // namespace picturelimits
