// Crafted and heavy picture files, made from valid ones the way an attacker would:
// metafiles whose single records cost minutes to draw, a progressive JPEG with
// thousands of scans, a large run-length BMP. Shared by the tests and benchmarks
// of the loaders; every file is built in memory, nothing is stored.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>

namespace hostilefiles {

struct Case {
    QString name;
    QByteArray bytes;
};

// The metafiles: one polygon or polyline of 65 535 points with a thin or wide pen,
// a PolyPolygon of 10 000 polygons, 64 KB of text drawn with zero spacing, 2 000
// such text records, a region of 4 096 scans of 64 rectangles, a 24-megapixel
// bitmap stretched 200 times and an 8000 x 8000 fill repeated 5 000 times.
QList<Case> metafiles();
// One of them by name.
QByteArray metafile(const QString& name);

// A progressive JPEG of the given width whose last scan is repeated until it has
// `scans` scans in all; libjpeg decodes each repeat as a pass over the picture.
QByteArray jpegScanBomb(int width, int height, int scans);
// A baseline or progressive JPEG of one colour.
QByteArray plainJpeg(QSize size, bool progressive, int quality = 80);
// A JPEG compressed by libjpeg from rows the function fills: 3 bytes a pixel (RGB)
// or 4 (CMYK, stored as image programs store it).
QByteArray libjpeg(QSize size, bool progressive, int quality, bool cmyk,
                   const std::function<void(int y, unsigned char* row)>& row);

// A valid 8-bit run-length BMP: diagonal bands of colour, runs of up to 255
// pixels, every row ended properly.
QByteArray rleBmp(QSize size);

// Writes the bytes to a file in folder: its path, empty when it could not be written.
QString write(const QString& folder, const QString& name, const QByteArray& bytes);
// Something that is not a plain file: "named pipe", "folder" or "link to a named
// pipe" made in folder under name; any other kind is a path taken as it is
// (/dev/zero, /proc/self/mem). Its path, empty when it could not be made.
QString notPlainFile(const QString& folder, const QString& kind, const QString& name);

} // namespace hostilefiles
