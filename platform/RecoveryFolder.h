// The folder of recovery copies: each running program keeps a copy of its unsaved
// map there under a name of its own, and holds that name's lock for as long as it
// runs; a copy whose lock can be taken was left by a program that has ended.
//
// The folder is the owner's alone (0700, its files 0600). A program's name is
// <pid>-<8 hex digits>, new for every start, so a process id used again never meets
// an old copy. A copy is a 24-bit BMP (<name>-<n>.bmp) and a small text file
// (<name>.txt) with the map's size, its picture's name, the time and the map's
// file. Each is written as every file of the program is (FileReplacement: a
// temporary file of our naming, flushed, renamed); the text file goes last and
// names its picture, so a copy is always whole: the old one until the new text
// file is in place. A copy that cannot be read is set aside as aside-<file>.
// Copies stay within the canvas limits; the folder keeps at most five left copies
// and five set aside.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

// What a recovery copy holds besides its pixels.
struct RecoveryInfo {
    QString mappath;           // the map's file; empty while it has none
    bool overwritable = false; // whether overwrite save may write that file
    QDateTime time;            // when the copy was taken

    // The same map file, whenever the copy was taken.
    bool sameFile(const RecoveryInfo& other) const {
        return mappath == other.mappath && overwritable == other.overwritable;
    }
};

// A copy read back: the map's picture (RGB32, the map's size) and what it said.
struct RecoveredMap {
    QImage picture;
    RecoveryInfo info;
};

class RecoveryFolder {
public:
    static constexpr int kKeptCopies = 5;

    // A copy left by a program that has ended, locked by this program until it is
    // discarded, set aside or let go (then the next start finds it again).
    class LeftCopy {
    public:
        LeftCopy(QString name, QDateTime time, int lockFd)
            : name_(std::move(name)), time_(std::move(time)), lockFd_(lockFd) {}
        LeftCopy(LeftCopy&& other) noexcept;
        LeftCopy& operator=(LeftCopy&& other) noexcept;
        ~LeftCopy();
        const QString& name() const { return name_; }
        // When its text file was last written: the copy's time.
        const QDateTime& time() const { return time_; }

    private:
        friend class RecoveryFolder;
        void letGo();
        QString name_;
        QDateTime time_;
        int lockFd_ = -1;
    };

    // Nothing happens on the disk until open().
    explicit RecoveryFolder(QString path);
    // Lets go of the lock; the copy stays.
    ~RecoveryFolder();
    RecoveryFolder(const RecoveryFolder&) = delete;
    RecoveryFolder& operator=(const RecoveryFolder&) = delete;

    // Makes the folder (owner only) and takes this program's name and lock. False
    // when there is no folder of this user's to keep copies in.
    bool open();
    bool isOpen() const { return lockFd_ >= 0; }
    const QString& path() const { return path_; }
    // This program's name in the folder; empty until open.
    const QString& name() const { return name_; }

    // This program's copy of the map, replacing the one before; false (the one
    // before kept) when it could not be written. Pictures beyond the canvas
    // limits are refused.
    bool write(const QImage& map, const RecoveryInfo& info);
    // This program's copy goes; the lock stays.
    void removeCopy();
    // The program ends cleanly: its copy and its lock go.
    void close();

    // The copies left by programs that have ended, newest first, each locked by
    // this program. What ended programs left besides goes first: abandoned
    // temporary files (TemporaryFiles), a lock or pictures without a copy, the left
    // copies beyond the five newest and the set-aside ones beyond five. A running
    // program's files are never touched.
    std::vector<LeftCopy> takeLeftCopies();
    // The copy's map, or nullopt when any part of it is missing, broken or beyond
    // the limits.
    std::optional<RecoveredMap> read(const LeftCopy& copy) const;
    // The copy goes.
    void discard(LeftCopy& copy);
    // The copy is renamed aside-..., never offered again, kept for a person to look at.
    void setAside(LeftCopy& copy);

private:
    // Every file of a program's name (its copy, pictures, lock).
    void removeAll(const QString& name);
    // Keeps the newest kKeptCopies of the set-aside copies.
    void boundSetAside();
    // The lock of a program's name when that program has ended, else -1.
    int lockIfEnded(const QString& name) const;
    bool writeAtomically(const QString& name, const QByteArray& bytes);
    QStringList namesInFolder() const;

    QString path_;
    int dirFd_ = -1;
    int lockFd_ = -1;
    QString name_;
    QString picture_; // the picture the copy's text file names now
    int serial_ = 0;
};
