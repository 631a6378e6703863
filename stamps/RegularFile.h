// Reading a small file only when it is a regular file. A named pipe, a device or a
// folder under the expected name counts as missing: it is never waited on or read.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace regularfile {

// True when path names a regular file (after following links).
bool isRegular(const QString& path);

// The whole file, nullopt when it is missing, not a regular file, unreadable or
// longer than maxBytes.
std::optional<QByteArray> read(const QString& path, qint64 maxBytes);

} // namespace regularfile
