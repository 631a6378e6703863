/*
 * Makes and recognises the hidden names a file is written under, and removes those whose writer is
 * gone. randomName builds each name from a cut head of the target name, this computer's tag, the
 * process id and six random letters or digits. create opens such a name exclusively and retries on
 * collisions, while freshName only returns one. writerOf reads the computer and process back from
 * a name of the current or the earlier form, and removeAbandoned applies it across a folder,
 * deleting the plain files that abandoned judges finished with.
 */
#include "platform/TemporaryFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace temporaryfiles {

namespace {

constexpr int kHeadBytes = 32;
// A day in seconds: past this age a file counts as forgotten, whoever its writer is.
constexpr qint64 kForgottenSeconds = 24 * 60 * 60;

// The start of a file name, cut at a character boundary within kHeadBytes.
QByteArray head(const QString& targetName) {
    QByteArray bytes = QFile::encodeName(targetName);
    if (bytes.size() <= kHeadBytes) return bytes;
    // This is reached only when bytes holds more than kHeadBytes bytes, so bytes[32] exists.
    // Cutting before a lead byte keeps whole characters: with a 3-byte character at bytes 31 to
    // 33, n steps back to 31 and 31 bytes remain.
    int n = kHeadBytes;
    // A UTF-8 continuation byte is 10xxxxxx: step back to the start of its character.
    while (n > 0 && (uchar(bytes[n]) & 0xC0) == 0x80)
        --n;
    return bytes.left(n);
}

QByteArray randomName(const QString& targetName) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray tag(6, '0');
    for (char& c : tag)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return '.' + head(targetName) + "~potemachi-" + thisComputer().toLatin1() + '-' +
           QByteArray::number(qint64(::getpid())) + '-' + tag + ".tmp";
}

QByteArray pathIn(const QString& folder, const QByteArray& name) {
    QByteArray dir = QFile::encodeName(folder);
    if (!dir.endsWith('/')) dir += '/';
    return dir + name;
}

// Whether a process with this id runs here. One we may not signal still runs.
bool running(qint64 pid) {
    // Ids outside pid_t's positive range are taken as no process here; zero or a negative id would
    // make kill address a process group.
    if (pid <= 0 || pid > 0x7fffffff) return false;
    // Signal 0 only checks the process; any error other than ESRCH, EPERM among them, counts as
    // running.
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

} // namespace

QString thisComputer() {
    // Worked out once per process: the first six hex digits of the SHA-1 of the id, which is the
    // lowercase form writerOf's pattern expects.
    static const QString tag = [] {
        QByteArray id = QSysInfo::machineUniqueId();
        if (id.isEmpty()) id = QSysInfo::machineHostName().toUtf8();
        return QString::fromLatin1(
            QCryptographicHash::hash(id, QCryptographicHash::Sha1).toHex().left(6));
    }();
    return tag;
}

int create(const QString& folder, const QString& targetName, QString* path) {
    // Up to 100 random names are tried. Only a name that already exists leads to another try; any
    // other open error returns at once with open's errno.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray p = pathIn(folder, randomName(targetName));
        const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (path) *path = QFile::decodeName(p);
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    // After 100 collisions the caller sees EEXIST.
    errno = EEXIST;
    return -1;
}

QString freshName(const QString& folder, const QString& targetName) {
    return QFile::decodeName(pathIn(folder, randomName(targetName)));
}

std::optional<Writer> writerOf(const QString& fileName) {
    static const QRegularExpression ours(
        QStringLiteral("^\\..*~potemachi-([0-9a-f]{6})-([0-9]{1,10})-[A-Za-z0-9]{6}\\.tmp$"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression earlier(
        QStringLiteral("^\\..+\\.bmp\\.([0-9]{1,10})-[0-9]{1,10}\\.tmp$"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    // The current form is tried first. The earlier form carries no computer, so abandoned can
    // judge such a file only by its age.
    QRegularExpressionMatch m = ours.match(fileName);
    if (m.hasMatch()) return Writer{m.captured(1), m.captured(2).toLongLong()};
    m = earlier.match(fileName);
    if (m.hasMatch()) return Writer{QString(), m.captured(1).toLongLong()};
    return std::nullopt;
}

bool abandoned(const Writer& writer, const QDateTime& lastChange, const QDateTime& now) {
    // Only process ids of this computer can be checked; a file from elsewhere, or with no computer
    // in its name, waits out the day.
    if (writer.computer == thisComputer() && !running(writer.pid)) return true;
    return lastChange.secsTo(now) >= kForgottenSeconds;
}

int removeAbandoned(const QString& folder, const QDateTime& now) {
    if (folder.isEmpty()) return 0;
    int removed = 0;
    // The name filter only narrows the list, and writerOf below decides which files are ours.
    // Hidden must be asked for because every name starts with a dot.
    const QStringList names = QDir(folder).entryList(
        {QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString& name : names) {
        const auto writer = writerOf(name);
        if (!writer) continue;
        const QByteArray p = pathIn(folder, QFile::encodeName(name));
        struct stat st {};
        // lstat does not follow links, so a symbolic link fails S_ISREG and is left alone, as is a
        // file that vanished in the meantime.
        if (::lstat(p.constData(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        const QDateTime changed = QDateTime::fromSecsSinceEpoch(st.st_ctim.tv_sec, Qt::UTC);
        // A file counts only when unlink succeeds, so one that another process removed first is
        // not counted.
        if (abandoned(*writer, changed, now) && ::unlink(p.constData()) == 0) ++removed;
    }
    return removed;
}

} // namespace temporaryfiles
