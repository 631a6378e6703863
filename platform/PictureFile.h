// Picture files: any picture Qt reads (BMP, GIF, JPEG, PNG, ICO) loaded as an
// opaque RGB32 picture, and maps written as uncompressed 24-bit BMP files through
// a temporary file and a rename, so a failed write never leaves a broken file.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace picturefile {

// nullopt for a broken, empty or unreadable file; transparent parts come out white.
std::optional<QImage> load(const QString& path);
// false when the picture is empty or the file could not be written.
bool saveBmp(const QImage& image, const QString& path);

} // namespace picturefile
