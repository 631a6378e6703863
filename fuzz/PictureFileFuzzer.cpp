// Fuzz entry for the picture loader, the way the program opens a map: any bytes in,
// an opaque picture within the canvas's size or a refusal out; never a crash, a hang
// or an allocation beyond the limits.
#include "platform/PictureFile.h"
#include "platform/PictureLimits.h"

#include <QGuiApplication>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv); // the image-format plugins
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    picturefile::Options options;
    options.keep = picturelimits::kMaxCanvas;
    const auto picture = picturefile::decode(bytes, options);
    if (!picture) return 0;
    // What the canvas relies on: within the limits, opaque RGB32, no more than it holds.
    if (!picturelimits::pictureAllowed(picture->size)) std::abort();
    if (picture->image.format() != QImage::Format_RGB32) std::abort();
    if (picture->image.width() > options.keep.width() ||
        picture->image.height() > options.keep.height())
        std::abort();
    return 0;
}
