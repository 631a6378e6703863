// userstamp.dat: one line for each of the ten user-stamp slots, each line the
// quoted path of the stamp picture, a comma and the quoted path of its mask, ended
// by CR LF. Read line by line, so one broken line empties only its own slot; a
// line is read by its first two fields (more are ignored), a field being a quoted
// string (commas inside kept) or unquoted text up to the next comma. Written in
// UTF-8; lists written in Shift-JIS are still read, line by line.
//
// Rewriting never loses what the file held: a slot whose paths were not changed
// is written back as the very line it was read from, and a line that could not be
// read is kept even when a new stamp takes its slot.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <optional>

struct UserStampList {
    static constexpr int kSlots = 10;
    std::array<QString, kSlots> stampFile;
    std::array<QString, kSlots> blackFile;
    // Lines the file held, counted up to ten, broken ones included.
    int linesRead = 0;
    // The file had its ten lines.
    bool complete() const { return linesRead >= kSlots; }

    // A line of fewer than two fields, or one whose quotes are broken, leaves its
    // slot empty; slots after the last line stay empty.
    static UserStampList parse(const QByteArray& bytes);
    // Reads the file; a missing or unreadable file, or anything that is not a
    // regular file (a pipe, a device, a folder), gives no lines.
    static UserStampList read(const QString& path);

    // The format has no escape: a path holding a double quote or a line end
    // cannot be written.
    static bool representable(const QString& path);
    // True when every path serialize has to write anew can be written.
    bool representable() const;
    // Ten slot lines, then the kept lines. A slot whose paths are still those its
    // line gave is that line byte for byte (its further fields, spacing and
    // encoding too); any other slot is its two quoted paths. A line that could not
    // be read and whose slot now holds a new stamp moves after the ten slot lines,
    // where the non-blank lines past the tenth that the file held also stay; the
    // reader never takes those for slots.
    QByteArray serialize() const;

private:
    struct Line {
        QByteArray bytes;      // as in the file, without its line end
        QString stamp, black;  // the paths it gave, empty when it could not be read
        bool readable = false; // it held two fields or more
    };
    // Whether slot k is written as the line it was read from.
    bool keepsLine(int k) const;

    std::array<std::optional<Line>, kSlots> lines_;
    QList<QByteArray> kept_; // non-blank lines after the tenth
};
