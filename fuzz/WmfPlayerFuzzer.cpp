// Fuzz entry for the metafile player: any bytes in, a picture or a refusal out; never a crash,
// a hang or a read outside the input. The input is used in place, so the address checks see
// any read past its end. Limits are smaller than the program's to keep each run quick.
#include "files/WmfPlayer.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv); // fonts for the text records
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WmfLimits limits;
    limits.maxSide = 2048;
    limits.maxPixels = 1'000'000;
    limits.maxMilliseconds = 3000;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    playWmf(bytes, 96, limits);
    return 0;
}
