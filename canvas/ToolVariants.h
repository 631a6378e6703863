// The tool variants the right button on the palette toggles.
#pragma once

struct ToolVariants {
    int roadmassugu = -1;   // -1: straight roads, 0: freehand ("massugu", straight)
    int kawamassugu = 0;    // -1: straight rivers, 0: freehand ("kawa", river)
    int kesigomusikaku = 0; // -1: square eraser that stamps a square ("kesigomu", eraser; "sikaku", square)
};
