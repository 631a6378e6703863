// The program's folder: where userstamp.dat and the user stamp pictures live.
// Run from its build folder, that is the executable's own folder. Installed (the
// package, or `cmake --install` under any prefix) it is always the per-user data
// folder, even for root who could write next to the executable: a school's copy
// is shared and must stay untouched. A build folder that is not writable also
// falls back to the per-user folder.
#pragma once

#include <QString>

// The installed template list, relative to the executable's folder. Its presence
// is what marks a program as installed.
inline constexpr const char* kInstalledDataDir = "../share/potemachi";

// Picks the folder for a program in exeDir, with userDir as its per-user data
// folder, and gives a per-user folder its userstamp.dat on first use (the
// installed template, or ten empty slots when there is none). Never overwrites
// a list that is already there.
QString chooseProgramFolder(const QString& exeDir, const QString& userDir);

// chooseProgramFolder for this process.
QString findProgramFolder();

// The per-user data folder ($XDG_DATA_HOME/potemachi, usually
// ~/.local/share/potemachi), wherever the program runs from; empty when the user
// has none.
QString findUserDataFolder();
