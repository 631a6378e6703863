#include "edit/UndoRing.h"

#include "platform/PixelCopy.h"

// Every slot keeps its own buffer: a store copies into it, so storing costs one
// copy and no allocation, and the canvas never shares its pixels with a slot.
void UndoRing::fillAtStart(const QImage& blank) {
    for (int i = 0; i < kSlots - 1; ++i)
        copyPixelsInto(imgyarinaosi[size_t(i)], blank);
    imgyarinaosi[kSlots - 1] = QImage();
    copied_ = {};
}

const QImage& UndoRing::storeAndAdvance(const QImage& canvas) {
    const QImage& stored = store(canvas);
    undoindex = (undoindex + 1) % kSlots;
    return stored;
}

// A picture's cache key changes whenever its pixels are written. When neither the
// canvas nor the slot has been written since the slot was copied from it, the slot
// still holds the map: a press right after the release that stored the same slot
// then costs no copy.
const QImage& UndoRing::store(const QImage& canvas) {
    QImage& slot = imgyarinaosi[size_t(undoindex)];
    Copied& c = copied_[size_t(undoindex)];
    if (slot.isNull() || canvas.isNull() || c.canvas != canvas.cacheKey() ||
        c.slot != slot.cacheKey()) {
        copyPixelsInto(slot, canvas);
        c = {canvas.cacheKey(), slot.cacheKey()};
    }
    return slot;
}

const QImage& UndoRing::stepBack() {
    undostep = (undostep + 1) % kSlots;
    int s = undoindex - undostep;
    if (s < 0) s += kSlots;
    return imgyarinaosi[size_t(s)];
}

namespace {
// The picture replaces the whole map, copied into the map's own buffer; a picture
// of another size (or none) is put at the top-left of a cleared map instead.
void putPicture(Surface& canvas, const QImage& picture) {
    if (!picture.isNull() && picture.size() == canvas.size())
        canvas.assign(picture);
    else
        canvas.setPicture(picture);
}
} // namespace

void UndoRing::restore(Surface& canvas, Surface& backup, bool pastePlacement) {
    if (pastePlacement) {
        putPicture(canvas, backup.image());
        return;
    }
    const QImage& picture = stepBack();
    putPicture(canvas, picture);
    // The backup only ever is read, so it may share the slot's pixels.
    if (!picture.isNull() && picture.size() == canvas.size() &&
        picture.format() == QImage::Format_RGB32)
        backup.adopt(picture);
    else
        backup.assign(canvas.image());
}
