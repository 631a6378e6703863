// userstamp.dat: one line for each of the ten user-stamp slots, each line the
// quoted path of the stamp picture, a comma and the quoted path of its mask, ended
// by CR LF. Read line by line, so one broken line empties only its own slot; a
// field is a quoted string (commas inside kept) or unquoted text up to the next
// comma. Written in UTF-8; lists written in Shift-JIS are still read.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>

struct UserStampList {
    static constexpr int kSlots = 10;
    std::array<QString, kSlots> stampFile;
    std::array<QString, kSlots> blackFile;
    // Lines the file held, counted up to ten, broken ones included.
    int linesRead = 0;
    // The file had its ten lines.
    bool complete() const { return linesRead >= kSlots; }

    // A line that is not exactly two fields leaves its slot empty; slots after the
    // last line stay empty.
    static UserStampList parse(const QByteArray& bytes);
    // Reads the file; a missing or unreadable file, or anything that is not a
    // regular file (a pipe, a device, a folder), gives no lines.
    static UserStampList read(const QString& path);

    // The format has no escape: a path holding a double quote or a line end
    // cannot be written.
    static bool representable(const QString& path);
    bool representable() const;
    QByteArray serialize() const;
};
