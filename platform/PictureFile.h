// Picture files: any picture Qt reads (BMP, GIF, JPEG, PNG, ICO) loaded as an
// opaque RGB32 picture, and maps written as uncompressed 24-bit BMP files through
// a temporary file and a rename, so a failed write never leaves a broken file.
// Loading never trusts the file: only a plain file is opened, its header size is
// checked against the picture limits before anything is decoded, every pixel of the
// result is defined (pixels a broken file does not set come out white), and memory
// stays bounded by the part of the picture kept: BMP and JPEG files are cut or
// reduced while they are read, other formats are refused beyond a budget. Loading
// may run on a worker thread and stops soon after a stop is requested.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

class LoadStop;

namespace picturefile {

// How a picture larger than the part kept is brought down to it.
enum class Fit {
    Crop,  // its top-left part, pixel for pixel (a map shows a picture from its top-left)
    Reduce // the whole picture, smaller (a photo)
};

struct Options {
    QSize keep{8192, 8192};
    Fit fit = Fit::Crop;
    double metafileDpi = 96; // pixels per inch a metafile is drawn at
    const LoadStop* stop = nullptr;
};

struct Picture {
    QImage image; // opaque RGB32, at most keep
    QSize size;   // the whole picture's size; larger than the image only when cut
};

// nullopt for a broken, empty, oversized or unreadable file, for anything but a
// plain file (a pipe, a device, a folder, /proc), and once the stop is requested.
std::optional<Picture> load(const QString& path, const Options& options);
std::optional<Picture> decode(const QByteArray& bytes, const Options& options);
// The whole picture within the limits; transparent parts come out white.
std::optional<QImage> load(const QString& path);
std::optional<QImage> decode(const QByteArray& bytes);

// Metafiles (WMF) are recognised by their header and handed to this player; without
// one they fail like any unreadable file. It may be called on a worker thread.
using MetafilePlayer = std::function<std::optional<Picture>(const QByteArray&, const Options&)>;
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
