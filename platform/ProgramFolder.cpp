#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kList = QStringLiteral("userstamp.dat");

// Ten empty slots, as the installed template holds them.
QByteArray emptyList() {
    QByteArray bytes;
    for (int i = 0; i < 10; ++i) bytes += "\"\",\"\"\r\n";
    return bytes;
}

void seedList(const QString& folder, const QString& templ) {
    const QString list = QDir(folder).filePath(kList);
    if (QFileInfo::exists(list)) return;
    if (QFileInfo(templ).isFile() && QFile::copy(templ, list)) {
        // The copy keeps the template's read-only mode; the child's list is written later.
        QFile::setPermissions(list, QFile::permissions(list) | QFile::ReadOwner | QFile::WriteOwner);
        return;
    }
    QFile f(list);
    if (f.open(QIODevice::WriteOnly)) f.write(emptyList());
}

} // namespace

QString chooseProgramFolder(const QString& exeDir, const QString& userDir) {
    const QString installedTemplate =
        QDir::cleanPath(QDir(exeDir).filePath(QLatin1String(kInstalledDataDir)) + u'/' + kList);
    const bool installed = QFileInfo(installedTemplate).isFile();
    if (!installed && QFileInfo(exeDir).isWritable()) return exeDir;
    if (userDir.isEmpty() || !QDir().mkpath(userDir)) {
        // Nowhere to keep the list: an installed program still keeps out of its
        // own folder, and saving stamps then fails with a message.
        return installed ? userDir : exeDir;
    }
    seedList(userDir, installed ? installedTemplate : QDir(exeDir).filePath(kList));
    return userDir;
}

QString findProgramFolder() {
    return chooseProgramFolder(QCoreApplication::applicationDirPath(), findUserDataFolder());
}

QString findUserDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
