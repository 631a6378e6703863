// Where the file dialogs start. Run from its own writable folder (a build), the
// program keeps its maps beside itself. Installed, its folder is the hidden
// per-user data folder, where nobody would look for a map in a file manager: the
// dialogs then start in a "ちず" folder in the user's Pictures folder (the home
// folder when there is none), which the first save makes; opening starts in the
// Pictures folder itself while that folder is not there yet. Once a dialog of this
// session gave a file, the next one starts in that file's folder.
#pragma once

#include <QString>

struct DialogPlaces {
    QString programFolder;
    // The program runs from its own writable folder rather than installed.
    bool ownFolder = true;
    // The desktop's Pictures folder; empty when there is none.
    QString pictures;
    QString home;

    // The folder the maps are kept in when installed.
    QString mapsFolder() const;
    // The folder a dialog starts in, given the folder of the last file a dialog of
    // this session gave (empty: none yet). Reads only whether folders exist.
    QString startFolder(const QString& lastUsed, bool forSaving) const;

    // The places of this program, whose folder is programFolder.
    static DialogPlaces ofThisProgram(const QString& programFolder);
};
