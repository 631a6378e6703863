#include "edit/UndoRing.h"

void UndoRing::fillAtStart(const QImage& blank) {
    for (int i = 0; i < kSlots - 1; ++i) imgyarinaosi[size_t(i)] = blank;
    imgyarinaosi[kSlots - 1] = QImage();
}

void UndoRing::storeAndAdvance(const QImage& canvas) {
    store(canvas);
    undoindex = (undoindex + 1) % kSlots;
}

// Pictures share their pixels until the canvas draws again, so a store costs no copy.
void UndoRing::store(const QImage& canvas) { imgyarinaosi[size_t(undoindex)] = canvas; }

const QImage& UndoRing::stepBack() {
    undostep = (undostep + 1) % kSlots;
    int s = undoindex - undostep;
    if (s < 0) s += kSlots;
    return imgyarinaosi[size_t(s)];
}

namespace {
// The picture replaces the whole map; an equal-sized picture is taken as it is
// (its pixels are copied only when the map is drawn on again).
void putPicture(Surface& canvas, const QImage& picture) {
    if (!picture.isNull() && picture.size() == canvas.size() &&
        picture.format() == QImage::Format_RGB32)
        canvas.adopt(picture);
    else
        canvas.setPicture(picture);
}
} // namespace

void UndoRing::restore(Surface& canvas, Surface& backup, bool pastePlacement) {
    if (pastePlacement) {
        putPicture(canvas, backup.image());
        return;
    }
    putPicture(canvas, stepBack());
    backup.adopt(canvas.image());
}
