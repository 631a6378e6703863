// Photo files for the photo window: a JPEG (or any other picture the map opens)
// read into an opaque RGB32 picture, turned upright by its EXIF orientation (a
// phone photo taken sideways). A photo larger than the largest canvas is reduced
// while it is decoded (a JPEG by libjpeg's own scaling, 1/2 to 1/8) until it fits:
// it is pasted onto the map, which holds no more. Safe on a worker thread.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

class LoadStop;

namespace photofile {

// nullopt for a missing, unreadable, empty or oversized file and anything but a
// plain file, and once the stop is requested. A truncated file gives what the
// decoder recovered.
std::optional<QImage> load(const QString& path, const LoadStop* stop = nullptr);

} // namespace photofile
