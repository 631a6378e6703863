// JPEG pictures decoded with libjpeg itself, so that a file is held to bounds while
// it is read: a progressive file of more than kMaxJpegScans scans is refused, checked
// at every step through libjpeg's progress hook (which also sees the stop request);
// libjpeg's own memory is held to kMaxDecoderBytes; and a picture larger than the
// part kept is cut to its top-left part or decoded at a reduced scale (down to 1/8)
// while it is read. The EXIF orientation turns the picture upright; a truncated file
// gives what was decoded. The result is opaque RGB32.
#pragma once

#include "platform/PictureSource.h"

#include <QImage>
#include <QSize>
#include <optional>

class JpegDecoder {
public:
    enum class Fit {
        Crop,  // the picture's top-left part, pixel for pixel
        Reduce // the whole picture, reduced until it fits
    };
    struct Options {
        QSize keep;
        Fit fit = Fit::Crop;
        // Pictures whose header declares more (upright) are refused before decoding.
        int maxSide = 65535;
        qint64 maxPixels = qint64(65535) * 65535;
    };
    struct Result {
        QImage image; // Format_RGB32, upright
        QSize size;   // the whole picture's size upright (reduced: the image's)
    };

    // The start-of-image marker.
    static bool isJpeg(QByteArrayView head);
    static std::optional<Result> decode(const PictureSource& source, const Options& options);

    // EXIF orientation (1..8) read from an APP1 block's bytes; 1 when it says none.
    static int exifOrientation(QByteArrayView app1);
    // A decoded picture turned by an EXIF orientation.
    static QImage upright(const QImage& stored, int orientation);
};
