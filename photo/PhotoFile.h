// Photo files for the photo window: a JPEG (or any picture Qt reads) decoded in
// full into an opaque RGB32 picture, turned upright by its EXIF orientation (a
// phone photo taken sideways), and refused beyond the picture size limit before
// any pixel is decoded.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace photofile {

// nullopt for a missing, unreadable, empty or oversized file. A truncated file
// gives what the decoder recovered.
std::optional<QImage> load(const QString& path);

} // namespace photofile
