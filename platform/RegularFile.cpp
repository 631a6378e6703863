/*
 * Opens a path read-only and without blocking, and keeps the descriptor only when fstat finds a
 * regular file and fstatfs finds a file system outside the kernel-interface list. A Handle then
 * owns that descriptor along with the length it had at open, and that length caps every readAt.
 * read takes a whole file in pieces of one megabyte, asking the LoadStop before each piece.
 * openInFolder compares the opened file's resolved parent with the folder's canonical path.
 */
#include "platform/RegularFile.h"

#include "platform/LoadStop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace regularfile {

namespace {

// File systems whose "files" are the kernel's interfaces: sizes that lie, reads
// that never end or touch memory and devices.
bool kernelInterface(int fd) {
    struct statfs fs {};
    // A file system that cannot be asked counts as a kernel interface, so open refuses the file.
    if (::fstatfs(fd, &fs) != 0) return true;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case BPF_FS_MAGIC:
    case EFIVARFS_MAGIC:
    case PSTOREFS_MAGIC:
        return true;
    default:
        return false;
    }
}

} // namespace

Handle::Handle(Handle&& other) noexcept : fd_(other.fd_), size_(other.size_) {
    // The moved-from handle gives up the descriptor, so only one destructor closes it.
    other.fd_ = -1;
}

Handle& Handle::operator=(Handle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        size_ = other.size_;
        other.fd_ = -1;
    }
    return *this;
}

Handle::~Handle() {
    if (fd_ >= 0) ::close(fd_);
}

qint64 Handle::readAt(qint64 offset, char* out, qint64 n) const {
    if (fd_ < 0 || offset < 0 || n < 0) return -1;
    // Clamped to the length at open: with size 100, offset 90 and n 50 it reads 10; an offset of
    // 120 gives -20 and so returns 0.
    n = std::min(n, size_ - offset);
    if (n <= 0) return 0;
    for (;;) {
        const ssize_t got = ::pread(fd_, out, size_t(n), off_t(offset));
        // Interrupted reads are retried; any other failure comes back as pread's -1.
        if (got < 0 && errno == EINTR) continue;
        return got;
    }
}

QString Handle::realPath() const {
    if (fd_ < 0) return {};
    // Asked of the descriptor, so a link swapped in after the open changes nothing.
    const QString target = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd_)).symLinkTarget();
    return target.isEmpty() ? QString() : QDir::cleanPath(target);
}

Handle open(const QString& path) {
    if (path.isEmpty()) return {};
    // Opened without blocking, so a pipe with no writer cannot hold us up.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || kernelInterface(fd)) {
        ::close(fd);
        return {};
    }
    return Handle(fd, qint64(st.st_size));
}

Handle openInFolder(const QString& path, const QString& folder) {
    Handle file = open(path);
    const QString inside = QFileInfo(folder).canonicalFilePath();
    if (!file.isOpen() || inside.isEmpty()) return {};
    QString real = file.realPath();
    // When the descriptor's path cannot be told, the name's canonical path stands in.
    if (real.isEmpty()) real = QFileInfo(path).canonicalFilePath();
    // The parent must be the folder itself: a file at folder/sub/x has the parent folder/sub and
    // is refused.
    if (real.isEmpty() || QFileInfo(real).absolutePath() != inside) return {};
    return file;
}

std::optional<QByteArray> read(const Handle& file, qint64 maxBytes, const LoadStop* stop) {
    // The size is checked against maxBytes before the buffer is allocated.
    if (!file.isOpen() || file.size() > maxBytes) return std::nullopt;
    QByteArray bytes(qsizetype(file.size()), Qt::Uninitialized);
    qint64 done = 0;
    constexpr qint64 kPiece = 1 << 20;
    while (done < file.size()) {
        if (LoadStop::requested(stop)) return std::nullopt;
        const qint64 n =
            file.readAt(done, bytes.data() + done, std::min(kPiece, file.size() - done));
        if (n < 0) return std::nullopt;
        if (n == 0) break; // the file became shorter since it was opened
        done += n;
    }
    bytes.truncate(qsizetype(done));
    return bytes;
}

std::optional<QByteArray> read(const QString& path, qint64 maxBytes, const LoadStop* stop) {
    return read(open(path), maxBytes, stop);
}

} // namespace regularfile
