// userstamp.dat: ten lines of two quoted paths, the picture and the mask of each
// user stamp. Reading takes the first 20 fields in order; a field is a quoted
// string (commas inside kept) or unquoted text up to the next comma or line end.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>

struct UserStampList {
    static constexpr int kSlots = 10;
    std::array<QString, kSlots> stampFile;
    std::array<QString, kSlots> blackFile;
    int fieldsRead = 0;
    // All 20 fields were there.
    bool complete() const { return fieldsRead >= 2 * kSlots; }

    // Fields read before the text ran out keep their values; the rest stay empty.
    static UserStampList parse(const QByteArray& bytes);
    // Reads the file; a missing or unreadable file gives no fields.
    static UserStampList read(const QString& path);
    QByteArray serialize() const;
    // Rewrites the whole file atomically; false when it could not be written.
    bool write(const QString& path) const;
};
