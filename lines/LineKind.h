// The six line kinds of the menu "せんをかえる": solid, dotted and dashed, single
// or double. sentype counts solid, dotted, dashed; the surface's pen styles are
// solid, dash, dot.
#pragma once

#include "platform/Surface.h"

#include <array>

struct LineKind {
    bool twin; // in the double submenu
    int penStyle;
    int sentype;
};

inline constexpr std::array<LineKind, 6> kLineKinds{{
    {false, Surface::PenSolid, 0},
    {false, Surface::PenDot, 1},
    {false, Surface::PenDash, 2},
    {true, Surface::PenSolid, 0},
    {true, Surface::PenDot, 1},
    {true, Surface::PenDash, 2},
}};

// The kind the settings show now: sentype in the single or double submenu.
inline int currentLineKind(int sentype, int nijyuflag) {
    for (int i = 0; i < int(kLineKinds.size()); ++i)
        if (kLineKinds[size_t(i)].twin == (nijyuflag == -1) && kLineKinds[size_t(i)].sentype == sentype)
            return i;
    return -1;
}
