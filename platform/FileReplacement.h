// Replacing one file as a whole, so that it is always either the old file or the
// new one: the bytes go to a temporary file beside it (this program's short name,
// see TemporaryFiles), flushed to the disk, then renamed over it. The replaced
// file keeps its identity: a symbolic link stays a link and the file at its end is
// replaced; the new file takes the old one's mode, and its owner and group as far
// as this user may give them. A file whose mode says it may not be written (even
// for root) is left alone. Abandoned temporary files beside it go first, so that
// they give back their space to this save.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/types.h>

class FileReplacement {
public:
    enum class Error { None, ReadOnlyFile, ReadOnlyFolder, DiskFull, NameTooLong, Other };

    // Makes the temporary file for path; error() tells when that failed.
    explicit FileReplacement(const QString& path);
    // The temporary file goes unless it was renamed into place.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    Error error() const { return error_; }
    // The file that is replaced: path with its symbolic links followed.
    const QString& target() const { return target_; }
    const QString& temporary() const { return temporary_; }

    // Writes every byte into the temporary file and flushes it to the disk.
    bool write(const QByteArray& bytes);
    // Closes the temporary file, for a writer that fills it by its path.
    void close();
    // Renames the temporary file over the target.
    bool commit();

    // path with its symbolic links followed to the file at their end (which need
    // not exist); empty when the links go round in a circle.
    static QString resolve(const QString& path);
    // The folder of a path and its file name, split at the last slash.
    static QString folderOf(const QString& path);
    static QString nameOf(const QString& path);
    // Removes the abandoned temporary files beside the file a save to path replaces
    // (done when a map is opened, and by every replacement).
    static void tidyBeside(const QString& path);
    static Error errorOf(int errnum);

private:
    void fail(int errnum);
    // Gives the temporary file the replaced file's mode, owner and group; a new
    // file keeps the mode the umask leaves.
    void takeIdentity();

    struct Identity {
        uid_t uid;
        gid_t gid;
        mode_t mode;
    };

    QString target_;
    QString temporary_;
    std::optional<Identity> identity_; // of the file replaced, when there is one
    int fd_ = -1;
    bool committed_ = false;
    Error error_ = Error::None;
};
