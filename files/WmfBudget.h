// The work a metafile may ask of the player. Before a record is drawn its cost is
// estimated from what makes drawing slow, in units of roughly a nanosecond of drawing
// on a busy school computer; the estimates are upper bounds, measured on the raster
// painter with the worst shapes (many long crossing edges, wide pens, huge glyphs).
// The file has a budget of such units and one record may take only part of it: a
// record that would take more is drawn simplified (without antialiasing, with a
// one-pixel pen, with fewer points) or skipped by the player. The play also stops at
// a deadline, or as soon as the stop is requested.
#pragma once

#include <QElapsedTimer>
#include <QPainterPath>
#include <QRect>
#include <QRectF>

class LoadStop;

class WmfBudget {
public:
    // What the cost of a path depends on: its straight pieces (curves by their
    // control points), their length and their rise (the rows they cross, summed).
    struct Shape {
        qint64 segments = 0;
        double length = 0;
        double rise = 0;
        QRectF box;
    };
    static Shape measure(const QPainterPath& path);

    WmfBudget(qint64 units, qint64 milliseconds, const LoadStop* stop);

    // The stop was requested or the deadline passed.
    bool over() const;
    // Takes the cost from what is left and says yes, or says no and takes nothing
    // when it is more than one record may take.
    bool take(qint64 cost);
    // The most one record may take now.
    qint64 allowed() const;
    qint64 left() const { return left_; }

    // Estimates, for a picture whose drawn part is `picture` (device pixels).
    // Filling a shape, with or without antialiasing.
    static qint64 fillCost(const Shape& shape, bool antialiased, QRect picture);
    // Stroking a shape with a pen this wide (pixels), with or without antialiasing.
    static qint64 strokeCost(const Shape& shape, double width, bool antialiased, QRect picture);
    // Drawing this many glyphs at a pixel size.
    static qint64 glyphCost(qint64 glyphs, double pixelSize, QRect picture);
    // Decoding a bitmap of this many pixels and drawing it over dest.
    static qint64 blitCost(qint64 bitmapPixels, QRectF dest, QRect picture);
    // Filling dest with one colour or pattern.
    static qint64 areaCost(QRectF dest, QRect picture);

    // A path of straight lines with only every n-th point of each long part kept
    // (its first and last always) and only every n-th of its short parts: the shape
    // drawn simplified. Empty for a path with curves.
    static QPainterPath everyNth(const QPainterPath& path, int n);

private:
    QElapsedTimer clock_;
    qint64 left_;
    qint64 perRecord_;
    qint64 milliseconds_;
    const LoadStop* stop_;
};
