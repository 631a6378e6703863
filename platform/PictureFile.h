// Picture files: any picture Qt reads (BMP, GIF, JPEG, PNG, ICO) loaded as an
// opaque RGB32 picture, and maps written as uncompressed 24-bit BMP files through
// a temporary file and a rename, so a failed write never leaves a broken file.
// Loading never trusts the file: its header size is checked against the picture
// limits before anything is decoded, and every pixel of the result is defined
// (pixels a broken file does not set come out white).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

namespace picturefile {

// nullopt for a broken, empty, oversized or unreadable file; transparent parts
// come out white.
std::optional<QImage> load(const QString& path);
// The same from bytes already read.
std::optional<QImage> decode(const QByteArray& bytes);

// Metafiles (WMF) are recognised by their header and handed to this player; without
// one they fail like any unreadable file.
using MetafilePlayer = std::function<std::optional<QImage>(const QByteArray&)>;
void setMetafilePlayer(MetafilePlayer player);

// Why a write failed, in the terms a child's message can use.
enum class SaveError { None, EmptyPicture, ReadOnlyFile, ReadOnlyFolder, DiskFull, NameTooLong, Other };

// Writes the picture as a 24-bit BMP through a FileReplacement: a temporary file
// beside the target, flushed to disk, then renamed over it, the target keeping its
// links, mode and owner. beforeRename runs between the two (the point an
// interrupted save would stop at); the old file is untouched until the rename.
SaveError writeBmp(const QImage& image, const QString& path,
                   const std::function<void()>& beforeRename = {});
// false when the picture is empty or the file could not be written.
inline bool saveBmp(const QImage& image, const QString& path) {
    return writeBmp(image, path) == SaveError::None;
}
// The bytes of a 24-bit BMP of the picture.
QByteArray bmpBytes(const QImage& image);

} // namespace picturefile
