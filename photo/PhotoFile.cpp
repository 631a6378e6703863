/*
 * Reads a photo through the shared picture loader, reduced while decoding to fit the largest
 * canvas, and returns only its image.
 */
#include "photo/PhotoFile.h"

#include "platform/PictureFile.h"
#include "platform/PictureLimits.h"

namespace photofile {

std::optional<QImage> load(const QString& path, const LoadStop* stop) {
    picturefile::Options options;
    options.keep = picturelimits::kMaxCanvas;
    options.fit = picturefile::Fit::Reduce;
    options.stop = stop;
    auto photo = picturefile::load(path, options);
    if (!photo) return std::nullopt;
    return std::move(photo->image);
}

} // namespace photofile
