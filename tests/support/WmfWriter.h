// Builds small Windows metafiles for tests: the headers, any record by number and words, and
// helpers for the records the player knows. Also builds device-independent bitmaps.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <functional>

class WmfWriter {
public:
    // A file without a placeable header; the picture size then comes from setWindowExt.
    explicit WmfWriter(int objects = 16) : objects_(objects) {}
    // Adds a placeable header with this frame and units per inch.
    WmfWriter& placeable(QRect frame, int unitsPerInch);

    // Any record: function number and parameter words, as stored.
    WmfWriter& record(quint16 function, const QList<int>& words);
    WmfWriter& recordBytes(quint16 function, const QByteArray& params);
    // Any record with a size word that says what it likes.
    WmfWriter& rawRecord(quint32 sizeWords, quint16 function, const QByteArray& params);

    WmfWriter& setWindowOrg(int x, int y) { return record(0x020B, {y, x}); }
    WmfWriter& setWindowExt(int x, int y) { return record(0x020C, {y, x}); }
    WmfWriter& setViewportOrg(int x, int y) { return record(0x020D, {y, x}); }
    WmfWriter& setViewportExt(int x, int y) { return record(0x020E, {y, x}); }
    WmfWriter& offsetWindowOrg(int x, int y) { return record(0x020F, {y, x}); }
    WmfWriter& scaleWindowExt(int xNum, int xDen, int yNum, int yDen) {
        return record(0x0400, {yDen, yNum, xDen, xNum});
    }
    WmfWriter& scaleViewportExt(int xNum, int xDen, int yNum, int yDen) {
        return record(0x0412, {yDen, yNum, xDen, xNum});
    }
    WmfWriter& setMapMode(int mode) { return record(0x0103, {mode}); }
    WmfWriter& saveDc() { return record(0x001E, QList<int>{}); }
    WmfWriter& restoreDc(int n) { return record(0x0127, {n}); }

    WmfWriter& createPen(int style, int width, QRgb colour);
    WmfWriter& createBrush(int style, QRgb colour, int hatch = 0);
    WmfWriter& createPatternBrush(const QByteArray& dib);
    // Face bytes as the file stores them (in the font's character set).
    WmfWriter& createFont(int height, int escapement, int charset, const QByteArray& face,
                          int weight = 400);
    WmfWriter& createPalette(const QList<QRgb>& colours);
    WmfWriter& createRegion(QRect r); // one rectangle, right and bottom exclusive
    WmfWriter& selectObject(int index) { return record(0x012D, {index}); }
    WmfWriter& deleteObject(int index) { return record(0x01F0, {index}); }
    WmfWriter& selectPalette(int index) { return record(0x0234, {index}); }
    WmfWriter& realizePalette() { return record(0x0035, QList<int>{}); }

    WmfWriter& setTextColor(QRgb c) { return colourRecord(0x0209, c); }
    WmfWriter& setBkColor(QRgb c) { return colourRecord(0x0201, c); }
    WmfWriter& setBkMode(int mode) { return record(0x0102, {mode}); }
    WmfWriter& setTextAlign(int align) { return record(0x012E, {align}); }
    WmfWriter& setPolyFillMode(int mode) { return record(0x0106, {mode}); }
    WmfWriter& setRop2(int rop) { return record(0x0104, {rop}); }

    WmfWriter& moveTo(int x, int y) { return record(0x0214, {y, x}); }
    WmfWriter& lineTo(int x, int y) { return record(0x0213, {y, x}); }
    WmfWriter& polyline(const QList<QPoint>& points) { return pointsRecord(0x0325, points); }
    WmfWriter& polygon(const QList<QPoint>& points) { return pointsRecord(0x0324, points); }
    WmfWriter& polyPolygon(const QList<QList<QPoint>>& polygons);
    WmfWriter& rectangle(QRect r) { return boxRecord(0x041B, r, {}); } // right and bottom exclusive
    WmfWriter& ellipse(QRect r) { return boxRecord(0x0418, r, {}); }
    WmfWriter& roundRect(QRect r, int w, int h) { return boxRecord(0x061C, r, {h, w}); }
    WmfWriter& arc(QRect r, QPoint start, QPoint end) { return arcRecord(0x0817, r, start, end); }
    WmfWriter& pie(QRect r, QPoint start, QPoint end) { return arcRecord(0x081A, r, start, end); }
    WmfWriter& chord(QRect r, QPoint start, QPoint end) { return arcRecord(0x0830, r, start, end); }
    WmfWriter& setPixel(int x, int y, QRgb c);

    WmfWriter& textOut(int x, int y, const QByteArray& text);
    WmfWriter& extTextOut(int x, int y, const QByteArray& text, int options = 0, QRect rect = {},
                          const QList<int>& dx = {});

    WmfWriter& intersectClipRect(QRect r) { return boxRecord(0x0416, r, {}); }
    WmfWriter& excludeClipRect(QRect r) { return boxRecord(0x0415, r, {}); }
    WmfWriter& selectClipRegion(int index) { return record(0x012C, {index}); }

    // Bitmaps: destination in logical units, source in bitmap pixels.
    WmfWriter& stretchDib(QRect dest, QRect source, const QByteArray& dib,
                          quint32 rop = 0x00CC0020);
    WmfWriter& dibStretchBlt(QRect dest, QRect source, const QByteArray& dib,
                             quint32 rop = 0x00CC0020);
    WmfWriter& dibBitBlt(QPoint dest, QRect source, const QByteArray& dib,
                         quint32 rop = 0x00CC0020);
    WmfWriter& stretchBlt(QRect dest, QRect source, const QByteArray& bitmap,
                          quint32 rop = 0x00CC0020);
    WmfWriter& bitBlt(QPoint dest, QRect source, const QByteArray& bitmap,
                      quint32 rop = 0x00CC0020);

    // The whole file, ending with the end record.
    QByteArray bytes() const;

    static quint32 colorRef(QRgb c) { return quint32(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16); }
    // A bitmap with an info header: bits per pixel 1, 4, 8 (pixel gives the index) or 24
    // (pixel gives the colour); rows bottom first unless topDown.
    static QByteArray dib(int bpp, int width, int height, const QList<QRgb>& table,
                          const std::function<quint32(int x, int y)>& pixel, bool topDown = false);
    // An old device bitmap of one bit per pixel (1 white, 0 black), top row first.
    static QByteArray deviceBitmap(int width, int height,
                                   const std::function<bool(int x, int y)>& white);

private:
    WmfWriter& colourRecord(quint16 function, QRgb c);
    WmfWriter& pointsRecord(quint16 function, const QList<QPoint>& points);
    WmfWriter& boxRecord(quint16 function, QRect r, const QList<int>& before);
    WmfWriter& arcRecord(quint16 function, QRect r, QPoint start, QPoint end);

    int objects_;
    bool placeable_ = false;
    QRect frame_;
    int unitsPerInch_ = 0;
    QByteArray records_;
    int maxRecord_ = 0;
};
