// Fuzz entry for the metafile player: any bytes in, a picture or a refusal out; never a crash,
// a hang or a read outside the input. The input is used in place, so the address checks see
// any read past its end. The program's limits, with a shorter deadline: a run must end well
// within the fuzzer's five seconds even when it is stopped by the deadline.
#include "files/WmfPlayer.h"
#include "platform/PictureLimits.h"

#include <QGuiApplication>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv); // fonts for the text records
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WmfLimits limits;
    limits.drawn = picturelimits::kMaxCanvas;
    limits.maxMilliseconds = 2000;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto picture = playWmfPicture(bytes, 96, limits);
    if (picture && (picture->image.width() > limits.drawn.width() ||
                    picture->image.height() > limits.drawn.height()))
        std::abort();
    return 0;
}
