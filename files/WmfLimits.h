// How much a metafile may ask of the player. A picture larger than maxSide or
// maxPixels is refused whole, like any picture that cannot be read; the work of
// drawing is held to a budget (records beyond it are drawn simplified or skipped)
// and to a deadline, at which the play stops with what was drawn so far.
#pragma once

#include <QSize>
#include <QtGlobal>

class LoadStop;

struct WmfLimits {
    int maxSide = 8192;            // pixels on either side of the picture
    qint64 maxPixels = 64'000'000; // pixels in the whole picture
    qint64 maxRecords = 1'000'000; // records played, known or not
    // Work units for the whole file (about a nanosecond of drawing each, see WmfBudget).
    qint64 budget = 3'000'000'000;
    qint64 maxMilliseconds = 4'000; // wall-clock time for playing
    // Only this top-left part of the picture is drawn (the canvas holds no more).
    QSize drawn{8192, 8192};
    const LoadStop* stop = nullptr; // asked between steps; the play then gives up
};
