/*
 * Paints small, user and big stamps into the map through the masked paint, each centred on the
 * point. A stamp with quarter turns is first drawn into the rotation's scratch pictures and
 * painted from there. Sheet and user placements remember the point in startx/starty, which
 * placeAgain uses to put the stamp back at a new scale.
 */
#include "canvas/StampPlacement.h"

#include "canvas/ToolContext.h"
#include "stamps/MaskedPaint.h"

namespace {
// A picture that has not been handed over yet paints nothing, rather than half a stamp.
void paintMasked(Surface& canvas, const QImage& mask, const QImage& stamp, const QRectF& dst,
                 const QRectF& src) {
    if (mask.isNull() || stamp.isNull()) return;
    maskedPaint(canvas, mask, stamp, dst, src);
}
} // namespace

QRectF stampSquare(QPointF at, double bairitu) {
    const double half = 16 * bairitu;
    // Example: at (100, 50) with bairitu 2, half is 32 and the square is (68, 18, 64, 64).
    return QRectF(at.x() - half, at.y() - half, 2 * half, 2 * half);
}

void placeSheetStamp(ToolContext& c, QPointF at) {
    c.stroke().startx = float(at.x());
    c.stroke().starty = float(at.y());
    // Any sheet number other than 1 reads sheet 0, so the index stays within the two sheets.
    const size_t sheet = c.stamps().stampdaibango == 1 ? 1 : 0;
    const QRectF dst = stampSquare(at, c.map().bairitu);
    if (c.stamps().kaiten != 0) {
        // The rotation's scratch pictures Pickaiten2 and Pickaiten3 then serve as the stamp and
        // its mask.
        c.stamps().rotation.rotate(c.stamps().picstamp[sheet], QPoint(int(c.map().stampleft), int(c.map().stamptop)),
                          c.stamps().kaiten);
        // The turned picture is 33 pixels square: it turns about the centre pixel.
        paintMasked(c.picmain(), c.stamps().rotation.Pickaiten3.image(), c.stamps().rotation.Pickaiten2.image(), dst,
                    QRectF(0, 0, 33, 33));
    } else {
        paintMasked(c.picmain(), c.stamps().picstampm[sheet], c.stamps().picstamp[sheet], dst,
                    QRectF(c.map().stampleft, c.map().stamptop, 32, 32));
    }
}

void placeUserStamp(ToolContext& c, QPointF at) {
    const int slot = c.map().userbango;
    // A rejected slot returns before the point is stored, so a later placeAgain still uses the
    // earlier point.
    if (slot < 0 || slot >= int(c.map().userstampfile.size())) return;
    if (c.map().userstampfile[size_t(slot)].isEmpty()) return;
    c.stroke().startx = float(at.x());
    c.stroke().starty = float(at.y());
    const QImage& stamp = c.stamps().userpic[size_t(slot)];
    const QRectF dst = stampSquare(at, c.map().bairitu);
    const QRectF src(0, 0, 32, 32);
    if (c.stamps().kaiten != 0) {
        c.stamps().rotation.rotate(stamp, QPoint(0, 0), c.stamps().kaiten);
        paintMasked(c.picmain(), c.stamps().rotation.Pickaiten3.image(), c.stamps().rotation.Pickaiten2.image(), dst,
                    src);
    } else {
        paintMasked(c.picmain(), c.stamps().userblack[size_t(slot)], stamp, dst, src);
    }
}

// Unlike the other placements, this one leaves startx/starty untouched.
void placeBigStamp(ToolContext& c, QPointF at) {
    const QImage& atlas = c.stamps().bigstamp;
    const QRectF cell(c.map().bigleft, c.map().bigtop, 64, 64);
    // Only the part of the cell inside the atlas is painted, where it belongs.
    const QRectF src = cell.intersected(QRectF(atlas.rect()));
    if (src.isEmpty()) return;
    // Example: cell (60, 0) in a 100 x 100 atlas gives src (60, 0, 40, 64); at (200, 200) the
    // shift is (108, 168), so dst is (168, 168, 40, 64), the clipped part's place in the square.
    const QRectF dst = src.translated(at.x() - 32 - cell.left(), at.y() - 32 - cell.top());
    paintMasked(c.picmain(), c.stamps().bigstampm, atlas, dst, src);
}
