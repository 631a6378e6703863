#include "platform/FileReplacement.h"

#include "platform/TemporaryFiles.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The kernel's own limit on links followed in one path.
constexpr int kMaxLinks = 40;

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

// Whether the mode lets us write the file. Root may write anything, but a file
// nobody may write was made read-only on purpose and is kept.
bool mayWrite(const QString& path, const struct stat& st) {
    if (::geteuid() == 0) return (st.st_mode & 0222) != 0;
    return ::faccessat(AT_FDCWD, encoded(path).constData(), W_OK, AT_EACCESS) == 0;
}

} // namespace

QString FileReplacement::folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0) return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString FileReplacement::nameOf(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString FileReplacement::resolve(const QString& path) {
    // Joined by hand rather than cleaned: ".." after a linked folder must mean what
    // the kernel makes of it.
    QString p = path.startsWith(u'/') ? path : QDir::currentPath() + u'/' + path;
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        const QByteArray e = encoded(p);
        struct stat st {};
        if (::lstat(e.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(e.constData(), buf, sizeof buf);
        if (n <= 0 || n >= ssize_t(sizeof buf)) return p;
        const QString to = QFile::decodeName(QByteArray(buf, int(n)));
        p = to.startsWith(u'/') ? to : folderOf(p) + u'/' + to;
    }
    return QString();
}

void FileReplacement::tidyBeside(const QString& path) {
    const QString target = resolve(path);
    if (!target.isEmpty()) temporaryfiles::removeAbandoned(folderOf(target));
}

FileReplacement::Error FileReplacement::errorOf(int errnum) {
    switch (errnum) {
    case EACCES:
    case EPERM:
    case EROFS:
        return Error::ReadOnlyFolder;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Error::DiskFull;
    case ENAMETOOLONG:
        return Error::NameTooLong;
    default:
        return Error::Other;
    }
}

FileReplacement::FileReplacement(const QString& path) : target_(resolve(path)) {
    if (target_.isEmpty()) {
        fail(ELOOP);
        return;
    }
    const QString folder = folderOf(target_);
    temporaryfiles::removeAbandoned(folder);
    // The folder first: where nothing may be written, that is what the child hears.
    fd_ = temporaryfiles::create(folder, nameOf(target_), &temporary_);
    if (fd_ < 0) {
        fail(errno);
        return;
    }
    struct stat st {};
    if (::stat(encoded(target_).constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            fail(EISDIR);
            return;
        }
        if (!mayWrite(target_, st)) {
            error_ = Error::ReadOnlyFile;
            return;
        }
        identity_ = Identity{st.st_uid, st.st_gid, st.st_mode & 0777};
    }
}

FileReplacement::~FileReplacement() {
    close();
    if (!committed_ && !temporary_.isEmpty()) ::unlink(encoded(temporary_).constData());
}

void FileReplacement::fail(int errnum) {
    if (error_ == Error::None) error_ = errorOf(errnum);
}

void FileReplacement::takeIdentity() {
    if (!identity_) return;
    const QByteArray temp = encoded(temporary_);
    // The owner first: changing it may clear mode bits. Only root may give a file
    // away; a group we belong to can still be kept when the owner cannot. What
    // cannot be kept is not worth failing the save for.
    if (identity_->uid != ::geteuid() || identity_->gid != ::getegid()) {
        [[maybe_unused]] const bool kept =
            ::chown(temp.constData(), identity_->uid, identity_->gid) == 0 ||
            ::chown(temp.constData(), uid_t(-1), identity_->gid) == 0;
    }
    ::chmod(temp.constData(), identity_->mode);
}

bool FileReplacement::write(const QByteArray& bytes) {
    if (error_ != Error::None || fd_ < 0) return false;
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            fail(n < 0 ? errno : ENOSPC);
            return false;
        }
        done += n;
    }
    // On the disk before the rename makes it the file.
    if (::fsync(fd_) != 0) {
        fail(errno);
        return false;
    }
    return true;
}

void FileReplacement::close() {
    if (fd_ < 0) return;
    if (::close(fd_) != 0) fail(errno);
    fd_ = -1;
}

bool FileReplacement::commit() {
    close();
    if (error_ != Error::None || temporary_.isEmpty()) return false;
    // Last, so that whoever fills the temporary file can still open it.
    takeIdentity();
    if (::rename(encoded(temporary_).constData(), encoded(target_).constData()) != 0) {
        fail(errno);
        return false;
    }
    committed_ = true;
    return true;
}
