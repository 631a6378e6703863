// How the window's repainted pixels reach an X11 display; called before the
// application object exists, it leaves a choice the user made in the environment.
#pragma once

// Repaints go to the X server over the connection rather than through shared
// memory. Nearly every repaint here is a small outline or stroke that overlaps
// the one before, and Qt makes a shared-memory repaint that overlaps the last
// one wait for a round trip to the server first: two thread wake-ups and a
// blocking wait per frame, more than sending a few kilobytes costs.
void preferSocketRepaints();
