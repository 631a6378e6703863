/*
 * Picks the folder a file dialog starts in: the last used folder first, then the program's own
 * folder when it runs from there, then the maps folder, and, when opening before that folder
 * exists, the Pictures folder or home.
 */
#include "platform/DialogPlaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
bool isFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}
} // namespace

QString DialogPlaces::mapsFolder() const {
    return QDir(isFolder(pictures) ? pictures : home).filePath(QStringLiteral("ちず"));
}

QString DialogPlaces::startFolder(const QString& lastUsed, bool forSaving) const {
    if (isFolder(lastUsed)) return lastUsed;
    if (ownFolder) return programFolder;
    const QString maps = mapsFolder();
    // Saving may start in a maps folder that is not there yet.
    if (forSaving || isFolder(maps)) return maps;
    return isFolder(pictures) ? pictures : home;
}

DialogPlaces DialogPlaces::ofThisProgram(const QString& programFolder) {
    DialogPlaces p;
    p.programFolder = programFolder;
    const QString exeDir = QCoreApplication::applicationDirPath();
    // Canonical paths, so a linked or relative path to the executable's folder still counts as its
    // own; an empty programFolder never does.
    p.ownFolder = !programFolder.isEmpty() && QFileInfo(programFolder).canonicalFilePath() ==
                                                  QFileInfo(exeDir).canonicalFilePath();
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    p.pictures = isFolder(pictures) ? pictures : QString();
    p.home = QDir::homePath();
    return p;
}
