// BMP files, and the bitmaps metafiles carry (device-independent bitmaps), decoded
// in one pass into an opaque RGB32 picture. Every header field, colour-table length
// and pixel offset is checked against the bytes there are; only the top-left part a
// caller can use is kept, and of uncompressed data only the rows of that part are
// read. Pixels the data never sets (run-length data that skips or stops early, rows
// a short file lacks) come out white; an index past the colour table reads as black;
// channels narrower than 8 bits are widened by repeating their top bits, so full
// intensity stays 255; an alpha channel lays the picture on white.
#pragma once

#include "platform/PictureLimits.h"
#include "platform/PictureSource.h"

#include <QImage>
#include <QList>
#include <climits>
#include <optional>

class BmpDecoder {
public:
    struct Options {
        QSize keep{INT_MAX, INT_MAX}; // the top-left part of the picture kept
        int maxSide = picturelimits::kMaxPictureSide;
        qint64 maxPixels = picturelimits::kMaxPicturePixels; // larger declared sizes are refused
        // A metafile's bitmap whose colour table holds 16-bit indices into this palette.
        const QList<QRgb>* paletteIndices = nullptr;
        // Refused when uncompressed pixel data is shorter than the picture needs.
        bool needAllRows = false;
        // Pixels run-length data never sets take the table's first colour (as a
        // metafile's bitmap is made), not white.
        bool unsetIsFirstColour = false;
    };
    struct Result {
        QImage image;         // Format_RGB32: the kept part, top row first
        QSize size;           // the whole picture's size
        bool bottomUp = true; // rows were stored bottom row first
    };

    // A BMP file: the file header, then the bitmap at the offset it names.
    static std::optional<Result> decodeFile(const PictureSource& source, const Options& options);
    // A bitmap alone: its header, colour table and pixels one after another.
    static std::optional<Result> decodeDib(const PictureSource& source, const Options& options);

    // A channel value of `bits` bits as 8 bits: the top bits repeated below it
    // (5 bits 11111 give 255), wider values cut to their top 8 bits.
    static int widen(quint32 value, int bits);
};
