// Copying a whole picture into another picture's existing pixel buffer, so that
// pictures rewritten again and again (snapshots, the canvas) keep one allocation.
#pragma once

#include <QImage>

// Makes `to` an RGB32 copy of `from`. Reuses the buffer of `to` when it has the
// size and format and is not shared; otherwise allocates once. Never shares.
void copyPixelsInto(QImage& to, const QImage& from);
