// Opening a file a child chose, or one the program keeps, only when it is a plain
// file: a named pipe, a device, a folder, or a kernel interface dressed as a file
// (/proc, /sys) counts as missing and is never waited on or read. The kind is
// judged on the file actually opened, not on an earlier look at its name, and a
// file the program keeps in its data folder must really lie there (a link out of
// the folder is refused).
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class LoadStop;

namespace regularfile {

// An open plain file; closed when it goes. size is its length when opened.
class Handle {
public:
    Handle() = default;
    Handle(int fd, qint64 size) : fd_(fd), size_(size) {}
    Handle(Handle&& other) noexcept;
    Handle& operator=(Handle&& other) noexcept;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle();

    bool isOpen() const { return fd_ >= 0; }
    qint64 size() const { return size_; }
    // Up to n bytes from offset (never past the length it had when opened): the
    // count read, 0 at the end, -1 on an error.
    qint64 readAt(qint64 offset, char* out, qint64 n) const;
    // Where the open file lies, links followed; empty when it cannot be told.
    QString realPath() const;

private:
    int fd_ = -1;
    qint64 size_ = 0;
};

// The file opened for reading, or a closed handle when it is missing, unreadable
// or not a plain file.
Handle open(const QString& path);
// The same, and only when the file opened lies in folder (after following links).
Handle openInFolder(const QString& path, const QString& folder);

// The whole file, nullopt when it cannot be opened as above, is longer than
// maxBytes, or the stop was requested while reading.
std::optional<QByteArray> read(const QString& path, qint64 maxBytes,
                               const LoadStop* stop = nullptr);
std::optional<QByteArray> read(const Handle& file, qint64 maxBytes, const LoadStop* stop = nullptr);

} // namespace regularfile
