// A picture surface: a persistent RGB32 bitmap with a pen, a fill, a font and a
// current point. Every drawing of the program goes through one. Lines and shapes
// are never antialiased, so every stroked pixel has exactly the pen colour (the
// flood fill and the railway cells depend on that). Colours are 0xRRGGBB.
// The surface keeps the rectangle its drawing touched until a viewer takes it,
// and never shares its pixels once it has drawn, so drawing costs no copy.
#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <optional>
#include <vector>

class Surface {
public:
    enum PenStyle { PenSolid = 0, PenDash = 1, PenDot = 2 };
    enum FillStyle { FillSolid = 0, FillTransparent = 1 };
    enum class Rop { Copy, SrcAndNotDest, SrcXorDest };

    explicit Surface(int width = 0, int height = 0, QRgb background = 0xFFFFFF);

    int width() const { return img_.width(); }
    int height() const { return img_.height(); }
    QSize size() const { return img_.size(); }

    // Bitmap as a whole.
    void clear();
    void setPicture(const QImage& picture, bool autoSize = false);
    const QImage& image() const { return img_; }
    // Takes the picture as the bitmap, size and all, sharing its pixels until
    // either side draws (for a backup that is only read).
    void adopt(const QImage& picture);
    // Copies the picture, size and all, into the bitmap's own buffer: no
    // allocation when the size is unchanged, and no pixels shared afterwards.
    void assign(const QImage& picture);
    void resize(int width, int height);
    QRgb backColor() const { return back_; }
    void setBackColor(QRgb c) { back_ = c & 0xFFFFFF; }

    // Pen, fill, font and current point.
    QRgb penColor = 0x000000;
    int penWidth = 1;
    int penStyle = PenSolid;
    int fillStyle = FillTransparent;
    QRgb fillColor = 0x000000;
    QFont font;
    QPointF current;

    // Lines and shapes (coordinates in pixels, single precision as the callers hold them).
    void line(QPointF a, QPointF b);
    void line(QPointF a, QPointF b, QRgb colour);
    void lineTo(QPointF b);
    void box(QPointF a, QPointF b);
    void box(QPointF a, QPointF b, QRgb colour);
    void filledBox(QPointF a, QPointF b, QRgb colour);
    void circle(QPointF centre, double radius);
    void circle(QPointF centre, double radius, QRgb colour);
    // Arc of the axis-aligned ellipse; angles in radians counter-clockwise from the right.
    void arc(QPointF centre, double rx, double ry, double startAngle, double endAngle);

    // Text in pen colour and font at the current point (its top-left); glyphs only.
    void print(const QString& text, bool endLine = false);
    int textWidth(const QString& text) const;
    int textHeight(const QString& text) const;

    // Pixels: read gives -1 outside the bitmap.
    int pixel(int x, int y) const;
    void setPixel(int x, int y, QRgb colour);

    // Plain pixel copy of a rectangle of another bitmap to (dx, dy). Copying a
    // whole same-sized picture again, unchanged since the last such copy, copies
    // only what this bitmap drew since (putting a preview's backup back).
    void copyRect(const QImage& src, const QRect& srcRect, QPoint dst);
    // Source rectangle of a picture into a destination rectangle, stretched by nearest
    // pixel, with an exact bitwise raster operation on the 24-bit values.
    void paintPicture(const QImage& src, const QRectF& dst, const QRectF& srcRect,
                      Rop rop = Rop::Copy);

    // Fill colour into every pixel 4-connected to the seed without crossing a pixel of
    // the border colour. A seed outside the bitmap or on the border colour fills nothing.
    void floodFill(QPoint seed, QRgb border);

    // The part of the bitmap drawn on since the last take (empty: nothing). Every
    // drawing above adds what it may have touched; whole-bitmap changes add all.
    QRect dirty() const { return dirty_; }
    QRect takeDirty();
    // The same take as the parts drawn on, within that rectangle: a large circle
    // gives its ring.
    QRegion takeDirtyRegion();

private:
    void touch(const QRect& r) {
        const QRect c = r & img_.rect();
        dirty_ |= c;
        addPart(dirtyParts_, c);
        addPart(sinceCopy_, c);
    }
    void touchAll() {
        dirty_ = img_.rect();
        dirtyParts_ = sinceCopy_ = dirty_;
    }
    // A drawing that may touch only these parts of the rectangle it reports.
    void touchParts(const QRect& whole, const std::vector<QRect>& parts);
    static void addPart(QRegion& record, const QRegion& part);
    bool copyBackWhole(const QImage& src);
    void stroke(QPointF a, QPointF b, QRgb colour);
    void fillRectInclusive(int l, int t, int r, int b, QRgb colour);
    QImage img_;
    QRgb back_;
    QRect dirty_;
    // The parts drawn on since the last take, and since the bitmap last equalled
    // copySource_; each becomes its bounding rectangle once it grows many parts.
    QRegion dirtyParts_;
    QRegion sinceCopy_;
    qint64 copySource_ = 0; // cache key of that picture (0: none)
};
