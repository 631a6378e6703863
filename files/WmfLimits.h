// How much a metafile may ask of the player. A file over any of them is refused whole, like
// any picture that cannot be read.
#pragma once

#include <QtGlobal>

struct WmfLimits {
    int maxSide = 8192;              // pixels on either side of the picture
    qint64 maxPixels = 64'000'000;   // pixels in the whole picture
    qint64 maxRecords = 1'000'000;   // records played, known or not
    qint64 maxMilliseconds = 20'000; // wall-clock time for playing
};
