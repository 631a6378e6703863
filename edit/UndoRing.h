// The six-picture undo ring. Every left press on the canvas stores the map and
// advances; every left release stores without advancing; each restore goes one
// picture further back and the sixth in a row comes back to the newest. Each
// slot keeps its buffer: storing and restoring copy into existing memory.
#pragma once

#include "platform/Surface.h"

#include <QImage>
#include <array>

class UndoRing {
public:
    static constexpr int kSlots = 6;

    // Slots 0..4 receive the blank canvas at start; slot 5 stays empty.
    void fillAtStart(const QImage& blank);
    // Left press: store into slot undoindex, then advance; gives the stored picture.
    const QImage& storeAndAdvance(const QImage& canvas);
    // Left release: store into slot undoindex without advancing; gives the stored picture.
    const QImage& store(const QImage& canvas);
    // One more step back; the picture to put on the canvas (null: an empty slot).
    const QImage& stepBack();

    // "やりなおす": during paste placement the map before the paste comes back and
    // the ring is untouched; otherwise one more step back, and the backup follows
    // the restored map.
    void restore(Surface& canvas, Surface& backup, bool pastePlacement);

    std::array<QImage, kSlots> imgyarinaosi;
    int undoindex = 0;
    int undostep = 0;

private:
    // The cache keys of the canvas a slot was last copied from and of the slot after it.
    struct Copied {
        qint64 canvas = 0;
        qint64 slot = 0;
    };
    std::array<Copied, kSlots> copied_{};
};
