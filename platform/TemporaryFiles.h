// This program's temporary files: the short, unique names a file is written under
// before the rename that makes it the real file, and the removal of the ones a
// killed or crashed writer left behind.
//
// A name is ".<head>~potemachi-<computer>-<pid>-<6 letters or digits>.tmp": hidden,
// marked as ours, and telling which process on which computer writes it; <head>
// is the start of the real file's name (at most 32 bytes), so that every name the
// file system allows for the real file leaves room for its temporary file too.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace temporaryfiles {

// A new, empty temporary file in folder for the file named targetName there, made
// with O_EXCL and mode 0666 less the umask, open for writing. Its descriptor (the
// caller closes it) and path; -1 with errno set when it could not be made.
int create(const QString& folder, const QString& targetName, QString* path);

// A fresh temporary name for targetName in folder, not yet made (for a hard link
// that keeps a file aside; link(2) refuses a name that exists).
QString freshName(const QString& folder, const QString& targetName);

// Who writes a temporary file, read from its name.
struct Writer {
    QString computer; // six hex digits; empty in the names of earlier versions
    qint64 pid = 0;
};
// This computer's six hex digits (from its machine id, else its host name).
QString thisComputer();
// The writer when fileName is one of this program's temporary names, of this
// version or of the earlier ".<map>.bmp.<pid>-<serial>.tmp".
std::optional<Writer> writerOf(const QString& fileName);

// Whether nobody will finish a temporary file any more: its writer ran on this
// computer and is gone, or the file has not changed for a day (its writer may run
// elsewhere, its process id may belong to another process by now).
bool abandoned(const Writer& writer, const QDateTime& lastChange, const QDateTime& now);

// Removes the abandoned temporary files of this program in folder: plain files of
// our naming only, never a link, a folder or another program's file. A file's
// last change is its status change, which a hard link made to keep a file aside
// also renews. Returns how many were removed.
int removeAbandoned(const QString& folder, const QDateTime& now = QDateTime::currentDateTimeUtc());

} // namespace temporaryfiles
