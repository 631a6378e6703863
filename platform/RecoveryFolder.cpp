#include "platform/RecoveryFolder.h"

#include "platform/FileReplacement.h"
#include "platform/PictureFile.h"
#include "platform/PictureLimits.h"
#include "platform/TemporaryFiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <map>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kFirstLine = "potemachi recovery copy 1";
// No text file of ours comes near this; a larger one is not ours.
constexpr qint64 kMaxInfoBytes = 64 * 1024;

// A file of a copy, read from its name: whose it is and what it holds. Temporary
// files have names of their own (TemporaryFiles) and are none of these.
struct FolderFile {
    QString owner; // the program's name, <pid>-<8 hex digits>
    bool aside;    // part of a copy set aside
    QString kind;  // ".lock", ".txt" or "-<n>.bmp"
};

std::optional<FolderFile> folderFile(const QString& fileName) {
    static const QRegularExpression re(QStringLiteral(
        "^(aside-)?([0-9]{1,10}-[0-9a-f]{8})(\\.lock|\\.txt|-[0-9]{1,10}\\.bmp)$"));
    const QRegularExpressionMatch m = re.match(fileName);
    if (!m.hasMatch()) return std::nullopt;
    return FolderFile{m.captured(2), !m.captured(1).isEmpty(), m.captured(3)};
}

QByteArray bytesOf(const QString& name) {
    return QFile::encodeName(name);
}

qint64 pidOf(const QString& owner) {
    return owner.section(u'-', 0, 0).toLongLong();
}

// Whether a process with this id runs now. One this user may not signal runs too.
bool running(qint64 pid) {
    if (pid <= 0 || pid > 0x7fffffff) return false;
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

// The map's file on one line: per cent, line ends and other control characters
// escaped, everything else (Japanese names too) as it is.
QByteArray escaped(const QString& text) {
    QByteArray out;
    for (const char c : text.toUtf8()) {
        const auto u = uchar(c);
        if (u < 0x20 || u == 0x7f || c == '%')
            out += '%' + QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
        else
            out += c;
    }
    return out;
}

QByteArray infoText(QSize size, const QString& picture, const RecoveryInfo& info) {
    QByteArray t = kFirstLine + '\n';
    t += "width " + QByteArray::number(size.width()) + '\n';
    t += "height " + QByteArray::number(size.height()) + '\n';
    t += "picture " + picture.toUtf8() + '\n';
    t += "time " + info.time.toUTC().toString(Qt::ISODateWithMs).toUtf8() + '\n';
    t += "overwritable " + QByteArray(info.overwritable ? "1" : "0") + '\n';
    t += "mappath " + escaped(info.mappath) + '\n';
    return t;
}

// The fields of a text file, or nullopt when it is not one of ours.
struct InfoFields {
    QSize size;
    QString picture;
    RecoveryInfo info;
};
std::optional<InfoFields> parseInfo(const QByteArray& text) {
    const QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || lines.first() != kFirstLine) return std::nullopt;
    std::map<QByteArray, QByteArray> fields;
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype space = line.indexOf(' ');
        if (space > 0) fields[line.left(space)] = line.mid(space + 1);
    }
    for (const char* need : {"width", "height", "picture", "time", "overwritable", "mappath"})
        if (!fields.count(need)) return std::nullopt;
    bool okW = false, okH = false;
    InfoFields f;
    f.size = QSize(fields["width"].toInt(&okW), fields["height"].toInt(&okH));
    if (!okW || !okH) return std::nullopt;
    f.picture = QString::fromUtf8(fields["picture"]);
    f.info.time = QDateTime::fromString(QString::fromUtf8(fields["time"]), Qt::ISODateWithMs);
    f.info.overwritable = fields["overwritable"] == "1";
    f.info.mappath = QString::fromUtf8(QByteArray::fromPercentEncoding(fields["mappath"]));
    if (!f.info.time.isValid()) return std::nullopt;
    return f;
}

bool withinLimits(QSize s) {
    return s.width() > 0 && s.height() > 0 && s.width() <= picturelimits::kMaxCanvas.width() &&
           s.height() <= picturelimits::kMaxCanvas.height();
}

} // namespace

RecoveryFolder::LeftCopy::LeftCopy(LeftCopy&& other) noexcept
    : name_(std::move(other.name_)), time_(std::move(other.time_)), lockFd_(other.lockFd_) {
    other.lockFd_ = -1;
}

RecoveryFolder::LeftCopy& RecoveryFolder::LeftCopy::operator=(LeftCopy&& other) noexcept {
    if (this != &other) {
        letGo();
        name_ = std::move(other.name_);
        time_ = std::move(other.time_);
        lockFd_ = other.lockFd_;
        other.lockFd_ = -1;
    }
    return *this;
}

RecoveryFolder::LeftCopy::~LeftCopy() {
    letGo();
}

void RecoveryFolder::LeftCopy::letGo() {
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
}

RecoveryFolder::RecoveryFolder(QString path) : path_(std::move(path)) {}

RecoveryFolder::~RecoveryFolder() {
    if (lockFd_ >= 0) ::close(lockFd_);
    if (dirFd_ >= 0) ::close(dirFd_);
}

bool RecoveryFolder::open() {
    if (isOpen()) return true;
    if (path_.isEmpty()) return false;
    const QByteArray dir = bytesOf(path_);
    QDir().mkpath(QFileInfo(path_).absolutePath());
    if (::mkdir(dir.constData(), 0700) != 0 && errno != EEXIST) return false;
    // Never a link, and never a folder another user could read or put files into.
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid() ||
        ((st.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0)) {
        ::close(fd);
        return false;
    }
    dirFd_ = fd;
    for (int attempt = 0; attempt < 16 && lockFd_ < 0; ++attempt) {
        const QString name =
            QStringLiteral("%1-%2")
                .arg(qint64(::getpid()))
                .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
        const int lock = ::openat(dirFd_, bytesOf(name + QStringLiteral(".lock")).constData(),
                                  O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (lock < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
            ::close(lock);
            return false;
        }
        lockFd_ = lock;
        name_ = name;
    }
    return isOpen();
}

bool RecoveryFolder::writeAtomically(const QString& name, const QByteArray& bytes) {
    FileReplacement file(path_ + u'/' + name);
    // The owner's alone from the start, whatever the umask leaves other files.
    if (!file.temporary().isEmpty()) ::chmod(bytesOf(file.temporary()).constData(), 0600);
    return file.write(bytes) && file.commit();
}

bool RecoveryFolder::write(const QImage& map, const RecoveryInfo& info) {
    if (!isOpen() || map.isNull() || !withinLimits(map.size())) return false;
    const QString picture = QStringLiteral("%1-%2.bmp").arg(name_).arg(++serial_);
    if (!writeAtomically(picture, picturefile::bmpBytes(map))) return false;
    if (!writeAtomically(name_ + QStringLiteral(".txt"), infoText(map.size(), picture, info))) {
        ::unlinkat(dirFd_, bytesOf(picture).constData(), 0);
        return false;
    }
    // The renames reach the disk too: a computer switched off keeps the new copy.
    ::fsync(dirFd_);
    if (!picture_.isEmpty()) ::unlinkat(dirFd_, bytesOf(picture_).constData(), 0);
    picture_ = picture;
    return true;
}

void RecoveryFolder::removeCopy() {
    if (!isOpen()) return;
    // The text file first: without it there is no copy, whatever else remains.
    ::unlinkat(dirFd_, bytesOf(name_ + QStringLiteral(".txt")).constData(), 0);
    if (!picture_.isEmpty()) ::unlinkat(dirFd_, bytesOf(picture_).constData(), 0);
    picture_.clear();
}

void RecoveryFolder::close() {
    if (!isOpen()) return;
    removeCopy();
    ::unlinkat(dirFd_, bytesOf(name_ + QStringLiteral(".lock")).constData(), 0);
    ::close(lockFd_);
    lockFd_ = -1;
}

QStringList RecoveryFolder::namesInFolder() const {
    return QDir(path_).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
}

int RecoveryFolder::lockIfEnded(const QString& name) const {
    const QByteArray lockName = bytesOf(name + QStringLiteral(".lock"));
    int fd = ::openat(dirFd_, lockName.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        // A copy without its lock file: its program has ended unless its process
        // still runs (only the lock tells the two apart while it does).
        if (running(pidOf(name))) return -1;
        fd =
            ::openat(dirFd_, lockName.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    }
    if (fd < 0) return -1;
    struct stat held {
    }, now{};
    // The lock counts only while its file is still the one in the folder: another
    // starting program may have cleaned this copy up and removed it meanwhile.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &held) != 0 ||
        ::fstatat(dirFd_, lockName.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 ||
        held.st_ino != now.st_ino || held.st_dev != now.st_dev) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void RecoveryFolder::removeAll(const QString& name) {
    for (const QString& file : namesInFolder()) {
        const auto f = folderFile(file);
        if (f && f->owner == name && !f->aside && f->kind != QStringLiteral(".lock"))
            ::unlinkat(dirFd_, bytesOf(file).constData(), 0);
    }
    // The lock last, while this program still holds it.
    ::unlinkat(dirFd_, bytesOf(name + QStringLiteral(".lock")).constData(), 0);
}

std::vector<RecoveryFolder::LeftCopy> RecoveryFolder::takeLeftCopies() {
    std::vector<LeftCopy> left;
    if (!isOpen()) return left;
    // Writes that never reached their rename, by programs no longer running.
    temporaryfiles::removeAbandoned(path_);
    QStringList owners;
    for (const QString& file : namesInFolder()) {
        const auto f = folderFile(file);
        if (f && !f->aside && f->owner != name_ && !owners.contains(f->owner)) owners << f->owner;
    }
    for (const QString& owner : owners) {
        const int lock = lockIfEnded(owner);
        if (lock < 0) continue;
        LeftCopy copy(owner, QDateTime(), lock);
        struct stat st {};
        const QByteArray info = bytesOf(owner + QStringLiteral(".txt"));
        if (::fstatat(dirFd_, info.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            // Nothing whole was ever written: what is left are pieces.
            discard(copy);
            continue;
        }
        copy.time_ = QDateTime::fromMSecsSinceEpoch(
            qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000, Qt::UTC);
        left.push_back(std::move(copy));
    }
    std::stable_sort(left.begin(), left.end(),
                     [](const LeftCopy& a, const LeftCopy& b) { return a.time() > b.time(); });
    while (left.size() > size_t(kKeptCopies)) {
        discard(left.back());
        left.pop_back();
    }
    boundSetAside();
    return left;
}

std::optional<RecoveredMap> RecoveryFolder::read(const LeftCopy& copy) const {
    if (!isOpen() || copy.lockFd_ < 0) return std::nullopt;
    const int fd = ::openat(dirFd_, bytesOf(copy.name() + QStringLiteral(".txt")).constData(),
                            O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    QFile file;
    struct stat st {};
    QByteArray text;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxInfoBytes &&
        file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        text = file.read(kMaxInfoBytes + 1);
    else
        ::close(fd);
    const auto fields = parseInfo(text);
    // The picture must be this copy's own, in this folder.
    static const QRegularExpression pictureName(QStringLiteral("^(.+)-[0-9]{1,10}\\.bmp$"));
    const QRegularExpressionMatch m = pictureName.match(fields ? fields->picture : QString());
    if (!fields || !m.hasMatch() || m.captured(1) != copy.name() || !withinLimits(fields->size))
        return std::nullopt;
    // Exactly the 24-bit BMP this program writes for that size: the loader would
    // make a file cut short whole with white.
    const QString picturePath = QDir(path_).filePath(fields->picture);
    const QFileInfo pictureFile(picturePath);
    const qint64 rowBytes = (qint64(fields->size.width()) * 3 + 3) & ~qint64(3);
    if (pictureFile.isSymLink() || pictureFile.size() != 54 + rowBytes * fields->size.height())
        return std::nullopt;
    std::optional<QImage> picture = picturefile::load(picturePath);
    if (!picture || picture->size() != fields->size) return std::nullopt;
    return RecoveredMap{std::move(*picture), fields->info};
}

void RecoveryFolder::discard(LeftCopy& copy) {
    if (isOpen() && copy.lockFd_ >= 0) removeAll(copy.name());
    copy.letGo();
}

void RecoveryFolder::setAside(LeftCopy& copy) {
    if (!isOpen() || copy.lockFd_ < 0) return;
    for (const QString& file : namesInFolder()) {
        const auto f = folderFile(file);
        if (f && f->owner == copy.name() && !f->aside && f->kind != QStringLiteral(".lock"))
            ::renameat(dirFd_, bytesOf(file).constData(), dirFd_,
                       bytesOf(QStringLiteral("aside-") + file).constData());
    }
    removeAll(copy.name());
    copy.letGo();
    boundSetAside();
}

void RecoveryFolder::boundSetAside() {
    // The newest file of each set-aside copy dates it.
    std::map<QString, qint64> newest;
    for (const QString& file : namesInFolder()) {
        const auto f = folderFile(file);
        struct stat st {};
        if (!f || !f->aside ||
            ::fstatat(dirFd_, bytesOf(file).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        qint64& t = newest[f->owner];
        t = std::max<qint64>(t, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec);
    }
    std::vector<std::pair<qint64, QString>> byTime;
    for (const auto& [owner, t] : newest)
        byTime.emplace_back(t, owner);
    std::sort(byTime.begin(), byTime.end(), std::greater<>());
    for (size_t i = size_t(kKeptCopies); i < byTime.size(); ++i)
        for (const QString& file : namesInFolder()) {
            const auto f = folderFile(file);
            if (f && f->aside && f->owner == byTime[i].second)
                ::unlinkat(dirFd_, bytesOf(file).constData(), 0);
        }
}
