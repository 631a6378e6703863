// The program's folder: where the executable lies, or a per-user data folder when
// that is not writable (an install for the whole school). userstamp.dat and the
// user stamp pictures live there.
#pragma once

#include <QString>

QString findProgramFolder();
