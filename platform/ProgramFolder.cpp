#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString findProgramFolder() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    if (QFileInfo(exeDir).isWritable()) return exeDir;
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (user.isEmpty() || !QDir().mkpath(user)) return exeDir;
    // A first start in the per-user folder begins with the installed list of empty slots.
    const QString list = QDir(user).filePath(QStringLiteral("userstamp.dat"));
    const QString installed = QDir(exeDir).filePath(QStringLiteral("userstamp.dat"));
    if (!QFile::exists(list) && QFile::exists(installed)) QFile::copy(installed, list);
    return user;
}
