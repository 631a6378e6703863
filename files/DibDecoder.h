// Decodes the bitmaps stored inside metafile records (device-independent bitmaps and the
// older device bitmaps) into opaque RGB32 images, through the program's BMP decoder. Every
// header field, colour-table length and pixel-data size is checked against the bytes given
// before any pixel is read; a palette index beyond the colour table reads as black.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <optional>

class LoadStop;

class DibDecoder {
public:
    struct Result {
        QImage image;         // Format_RGB32, top row first
        bool bottomUp = true; // rows were stored bottom row first (source y counts from below)
    };

    // The largest bitmap accepted, in pixels; bigger ones are refused.
    static constexpr qint64 maxPixels = 24'000'000;

    // A header (BITMAPCOREHEADER or BITMAPINFOHEADER and its later versions), colour table and
    // pixels. With `palette` set the colour table holds 16-bit indices into that palette.
    static std::optional<Result> decode(QByteArrayView bytes, const QList<QRgb>* palette = nullptr,
                                        const LoadStop* stop = nullptr);
    // Whether the bytes start with a bitmap header (as opposed to an old device bitmap).
    static bool isDib(QByteArrayView bytes);
    // The size a bitmap's header (either kind) declares, before anything is decoded;
    // empty when unknown.
    static QSize declaredSize(QByteArrayView bytes);

    // A device bitmap as in the old blit records: type, width, height, bytes per row, planes,
    // bits per pixel, then rows of word-aligned pixels, top row first.
    static std::optional<Result> decodeDeviceBitmap(QByteArrayView bytes);
};
