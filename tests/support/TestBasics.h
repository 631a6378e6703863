// What every test may use: Qt Test, temporary folders, counting the pixels of
// one colour, and a picture that does not compress.
#pragma once

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

inline int countPixels(const QImage& img, QRgb colour, QRect area = QRect()) {
    if (area.isNull()) area = img.rect();
    area = area.intersected(img.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
    return n;
}

// A picture whose every pixel says where it is.
inline QImage pattern(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x % 251, y % 241, (x + y) % 7 * 30));
    return img;
}

// Every pixel from a simple generator: its PNG is as large as its pixels.
inline QImage noisePicture(QSize s) {
    QImage img(s, QImage::Format_RGB32);
    quint32 v = 12345;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            v = v * 1103515245u + 12345u;
            img.setPixel(x, y, 0xFF000000u | (v >> 8));
        }
    return img;
}
