// The pictures stamps are painted from: the two small-stamp sheets with their
// masks, the turned-stamp scratch pictures, the big-stamp atlas and the ten user
// stamps, with the current sheet and turn.
#pragma once

#include "stamps/StampRotation.h"

#include <QImage>
#include <array>

struct StampPictures {
    std::array<QImage, 2> picstamp, picstampm; // sheets and their masks
    StampRotation rotation;
    QImage bigstamp, bigstampm;
    std::array<QImage, 10> userpic, userblack;
    int kaiten = 0;        // quarter turns 0..3 ("kaiten", rotation)
    int stampdaibango = 0; // current sheet 0 or 1 ("daibango", sheet number)
};
