/*
 * Produces the stamp pictures: emoji SVGs from a folder set with setEmojiDir, drawn whole, inset,
 * fitted by their painted area or recoloured to one colour; text in IPAGothic; and shops and
 * buildings built from private helpers for awnings, roofs, doors, windows and signs. Most entry
 * points return a Draw, a callable later handed a painter and a target rectangle, so one recipe
 * serves any cell size. Shop and building recipes draw in a 64-unit square and add name boards
 * only when the target is at least 64 wide. setEmojiDir must run before the first emoji is drawn,
 * since each renderer is loaded once and kept.
 */
#include "draw.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QtMath>
#include <cstdio>
#include <cstdlib>

#include "drawkit.h"

using namespace drawkit;

namespace {
// Folder holding the <code>.svg emoji files; it stays empty until setEmojiDir and is read afresh
// by renderer and emojiExists on every call.
QString g_emojiDir;
} // namespace

namespace drawkit {
// Each code's renderer is loaded on first use and kept for the rest of the run, keyed by code
// alone, so changing the folder later does not reload codes already seen. A file that cannot be
// read prints the path and ends the whole program with status 1, so callers either get a valid
// renderer or never return.
QSvgRenderer *renderer(const QString &code) {
    static QHash<QString, QSvgRenderer *> cache;
    auto it = cache.find(code);
    if (it != cache.end())
        return *it;
    const QString path = g_emojiDir + "/" + code + ".svg";
    auto *r = new QSvgRenderer(path);
    if (!r->isValid()) {
        std::fprintf(stderr, "stampgen: cannot load emoji %s\n", qPrintable(path));
        std::exit(1);
    }
    cache.insert(code, r);
    return r;
}
} // namespace drawkit

void setEmojiDir(const QString &dir) { g_emojiDir = dir; }

bool emojiExists(const QString &code) { return QFile::exists(g_emojiDir + "/" + code + ".svg"); }

// The inset is a fraction of the rectangle's width taken off every side, height included: a 64 x
// 64 rectangle with inset 0.1 loses 6.4 on each side and the emoji fills 51.2 x 51.2.
Draw emoji(const QString &code, double inset) {
    return [code, inset](QPainter &p, const QRectF &r) {
        const double d = r.width() * inset;
        renderer(code)->render(&p, r.adjusted(d, d, -d, -d));
    };
}

// Draws an emoji so that its drawn part, not its whole canvas, fills room.
void drawFitted(QPainter &p, const QString &code, const QRectF &room) {
    // Find the drawn part of the emoji's canvas once, at a fine size.
    static QHash<QString, QRectF> boxes;
    // The painted part of the canvas is measured once per code by rendering at 360 px and taking
    // the bounding box of pixels with alpha above 8, so faint antialiasing fringes do not widen
    // it.
    if (!boxes.contains(code)) {
        const int n = 360;
        QImage img(n, n, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter q(&img);
            renderer(code)->render(&q, QRectF(0, 0, n, n));
        }
        int x0 = n, y0 = n, x1 = -1, y1 = -1;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (qAlpha(img.pixel(x, y)) > 8)
                    x0 = qMin(x0, x), x1 = qMax(x1, x), y0 = qMin(y0, y), y1 = qMax(y1, y);
        // Stored as fractions of the canvas so one measurement serves any size: painted pixels
        // from x 36 to 323 give x 0.1 and width 0.8.
        boxes.insert(code, QRectF(x0 / double(n), y0 / double(n), (x1 - x0 + 1) / double(n), (y1 - y0 + 1) / double(n)));
    }
    const QRectF b = boxes.value(code);
    // The whole canvas is scaled so the painted box fits the room on both axes; the canvas stays
    // square. With a box of 0.8 x 0.5 and a 40 x 40 room, side is min(50, 80) = 50, so the painted
    // part becomes 40 x 25.
    const double side = qMin(room.width() / b.width(), room.height() / b.height());
    // Shifts the canvas so the centre of the painted box, not of the canvas, lands on the room's
    // centre; with box x 0.1, width 0.8 and side 50, that centre sits 25 from the canvas's left
    // edge.
    const QPointF origin = room.center() - QPointF((b.x() + b.width() / 2) * side, (b.y() + b.height() / 2) * side);
    renderer(code)->render(&p, QRectF(origin, QSizeF(side, side)));
}

// The margin, like emoji's inset, is a fraction of the width removed from every side before the
// painted part is fitted into what remains.
Draw emojiFit(const QString &code, double margin) {
    return [code, margin](QPainter &p, const QRectF &r) {
        const double m = r.width() * margin;
        drawFitted(p, code, r.adjusted(m, m, -m, -m));
    };
}

// Renders the emoji off screen at four times the target size, optionally mirrored, then recolours
// it into a single flat shape and scales it back into r with smooth filtering.
void silhouette(QPainter &p, const QString &code, const QRectF &r, const QColor &c, bool mirror) {
    // Rounded up so a fractional target never loses its last pixel: a 20.3-wide rectangle gives an
    // 82-pixel image.
    const int w = qCeil(r.width() * 4), h = qCeil(r.height() * 4);
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter q(&img);
        q.setRenderHint(QPainter::Antialiasing);
        if (mirror) {
            // Translating by the width and then scaling x by -1 maps each x to w - x, flipping the
            // image about its vertical centre line within the same bounds.
            q.translate(w, 0);
            q.scale(-1, 1);
        }
        renderer(code)->render(&q, QRectF(0, 0, w, h));
        // SourceIn keeps the emoji's alpha but replaces every colour with c, so the fill only
        // lands where the emoji is drawn.
        q.setCompositionMode(QPainter::CompositionMode_SourceIn);
        q.fillRect(img.rect(), c);
    }
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(r, img);
    p.restore();
}

// Pixel size is rounded and never below 1, since 0.4 would round to 0. Plain text uses drawText
// centred in r; bold text is laid out by hand and filled and stroked as a path.
void glyph(QPainter &p, const QString &text, const QRectF &r, double px, const QColor &c, bool bold) {
    QFont f("IPAGothic");
    f.setPixelSize(qMax(1, qRound(px)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    p.save();
    p.setFont(f);
    if (bold) {
        // IPA Gothic has no bold face; thicken by drawing the outline too.
        QPainterPath path;
        QFontMetricsF fm(f);
        const double tw = fm.horizontalAdvance(text);
        // Centred by hand because a path has no alignment: the advance width gives the left edge,
        // and the baseline sits half of ascent minus descent below the centre, e.g. ascent 16 and
        // descent 4 put it 6 below.
        const QPointF o(r.center().x() - tw / 2, r.center().y() + (fm.ascent() - fm.descent()) / 2);
        path.addText(o, f, text);
        // The outline stroke is 6 % of the pixel size, so a 20 px glyph gains a 1.2-wide
        // round-jointed edge that thickens every stroke.
        p.setPen(QPen(c, px * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(c);
        p.drawPath(path);
    } else {
        p.setPen(c);
        p.drawText(r, Qt::AlignCenter, text);
    }
    p.restore();
}

// The glyph's pixel size follows the target height, so the same stamp scales with its cell; it is
// always drawn bold.
Draw glyphStamp(const QString &text, const QColor &c, double scale) {
    return [=](QPainter &p, const QRectF &r) { glyph(p, text, r, r.height() * scale, c, true); };
}

// ---------------------------------------------------------------- buildings

namespace {

void awning(QPainter &p, double x0, double x1, double y0, double y1, const QColor &c) {
    const int n = 7;
    const double w = (x1 - x0) / n;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        p.setBrush(i % 2 ? kCream : c);
        QPainterPath s;
        s.moveTo(x0 + i * w, y0);
        s.lineTo(x0 + (i + 1) * w, y0);
        s.lineTo(x0 + (i + 1) * w, y1);
        s.arcTo(QRectF(x0 + i * w, y1 - w / 2, w, w), 0, -180);
        s.closeSubpath();
        p.drawPath(s);
    }
    p.setPen(pen(c.darker(150), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(x0, y0), QPointF(x1, y0));
}

// The knob's radius is 12 % of the door's width, centred a quarter of the width in from the right
// edge at half height.
void door(QPainter &p, const QRectF &d) {
    p.setPen(pen(QColor(90, 50, 20), 1.2));
    p.setBrush(QColor(150, 90, 40));
    p.drawRect(d);
    p.setBrush(QColor(250, 210, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(d.right() - d.width() * 0.25, d.center().y()), d.width() * 0.12, d.width() * 0.12);
}

// The area is cut into cols x rows cells, each holding a pane 64 % of the cell in both directions
// with an 18 % margin on every side; a 48-wide strip of 4 columns has 12-wide cells with 7.68-wide
// panes starting 2.16 in.
void windows(QPainter &p, const QRectF &area, int cols, int rows, const QColor &frame) {
    const double cw = area.width() / cols, rh = area.height() / rows;
    p.setPen(pen(frame, 1));
    p.setBrush(kGlass);
    for (int i = 0; i < cols; ++i)
        for (int j = 0; j < rows; ++j)
            p.drawRect(QRectF(area.x() + i * cw + cw * 0.18, area.y() + j * rh + rh * 0.18, cw * 0.64, rh * 0.64));
}

// The text starts at 78 % of the board's height and shrinks by half a pixel until it fits within
// the width less 3, stopping at 6 px whether or not it fits; a 14-high board starts at 10.92.
// Empty text leaves just the board.
void sign(QPainter &p, const QRectF &r, const QColor &bg, const QString &text, const QColor &fg = kBlack) {
    p.setPen(pen(bg.darker(160), 1.2));
    p.setBrush(bg);
    p.drawRoundedRect(r, 2, 2);
    if (!text.isEmpty()) {
        double px = r.height() * 0.78;
        QFont f("IPAGothic");
        f.setPixelSize(qRound(px));
        while (QFontMetricsF(f).horizontalAdvance(text) > r.width() - 3 && px > 6) {
            px -= 0.5;
            f.setPixelSize(qRound(px));
        }
        glyph(p, text, r, px, fg, true);
    }
}

} // namespace

// A shop front: a striped awning, the goods shown in the window, a door.
// At 32 px a shop is its goods: they fill the cell under a short awning,
// as a child spots a shop by what lies in it, and the name board and door
// would not be readable anyway. The goods are a list of emoji, drawn side
// by side, for shops that sell more than one kind of thing.
Draw shop(QColor awn, QColor wall, const QString &code, const QString &signText) {
    // Widths of 64 or more draw the big layout with the name board; smaller cells draw a taller
    // awning and larger goods. The goods string is split on commas; one code fills the front, and
    // otherwise only the first two are drawn, overlapping.
    return [=](QPainter &p, const QRectF &r) {
        const bool big = r.width() >= 64;
        const QStringList goods = code.split(',');
        Local l(p, r, 64);
        if (big) {
            // The name board, a short awning, and the goods filling the front.
            sign(p, QRectF(3, 2, 58, 14), QColor(255, 255, 200), signText);
            p.setPen(pen(wall.darker(170), 1.5));
            p.setBrush(wall);
            p.drawRect(QRectF(5, 22, 54, 40));
            awning(p, 3, 61, 17, 24, awn);
            if (goods.size() == 1) {
                drawFitted(p, goods[0], QRectF(9, 28, 46, 34));
            } else {
                drawFitted(p, goods[0], QRectF(7, 27, 30, 30));
                drawFitted(p, goods[1], QRectF(28, 34, 30, 28));
            }
        } else {
            p.setPen(pen(wall.darker(170), 2));
            p.setBrush(wall);
            p.drawRect(QRectF(3, 10, 58, 52));
            awning(p, 1, 63, 1, 10, awn);
            if (goods.size() == 1) {
                drawFitted(p, goods[0], QRectF(5, 15, 54, 48));
            } else { // two kinds, the second in front and lower right
                drawFitted(p, goods[0], QRectF(3, 13, 38, 38));
                drawFitted(p, goods[1], QRectF(25, 27, 37, 36));
            }
        }
    };
}

namespace {

void gableRoof(QPainter &p, double x0, double x1, double yTop, double yBase, const QColor &c) {
    QPolygonF roof{{x0, yBase}, {(x0 + x1) / 2, yTop}, {x1, yBase}};
    p.setPen(pen(c.darker(150), 1.5));
    p.setBrush(c);
    p.drawPolygon(roof);
}

// The flat ridge runs 22 % of the width either side of the middle, and each eave curves up through
// a control point 2 above the base, a fifth of the width in from its end.
void templeRoof(QPainter &p, double x0, double x1, double yTop, double yBase, const QColor &c) {
    const double mid = (x0 + x1) / 2, w = x1 - x0;
    QPainterPath s;
    s.moveTo(x0, yBase);
    s.quadTo(x0 + w * 0.2, yBase - 2, mid - w * 0.22, yTop);
    s.lineTo(mid + w * 0.22, yTop);
    s.quadTo(x1 - w * 0.2, yBase - 2, x1, yBase);
    s.closeSubpath();
    p.setPen(pen(c.darker(150), 1.5));
    p.setBrush(c);
    p.drawPath(s);
}

void body(QPainter &p, const QRectF &r, const QColor &c) {
    p.setPen(pen(c.darker(170), 1.5));
    p.setBrush(c);
    p.drawRect(r);
}

} // namespace

// Public buildings and homes, each drawn from simple parts in a 64-unit square.
Draw building(const QString &kind, const QString &signText, const QString &code) {
    // Any kind not listed draws nothing. pic draws the emoji only when a code is given, and label
    // draws the name board only in the big layout with non-empty text, so small cells give the
    // picture more room instead.
    return [=](QPainter &p, const QRectF &r) {
        const bool big = r.width() >= 64;
        Local l(p, r, 64);
        auto pic = [&](const QRectF &at) {
            if (!code.isEmpty())
                renderer(code)->render(&p, at);
        };
        auto label = [&](const QRectF &at, const QColor &bg, const QColor &fg = kBlack) {
            if (big && !signText.isEmpty())
                sign(p, at, bg, signText, fg);
        };
        if (kind == "koban") { // police box: small block, red lamp on top
            body(p, QRectF(8, 18, 48, 44), QColor(235, 235, 225));
            p.setPen(pen(QColor(60, 60, 60), 1.5));
            p.setBrush(QColor(70, 80, 110));
            p.drawRect(QRectF(4, 12, 56, 8));
            p.setBrush(QColor(230, 30, 30));
            p.drawEllipse(QPointF(32, 8), 5, 5);
            label(QRectF(12, 22, 40, 10), QColor(255, 255, 255));
            pic(big ? QRectF(18, 33, 28, 28) : QRectF(12, 22, 40, 40));
        } else if (kind == "fire") { // fire station: red building, garage, tower
            body(p, QRectF(40, 4, 12, 20), QColor(200, 200, 200));
            body(p, QRectF(4, 16, 56, 46), QColor(220, 50, 40));
            label(QRectF(3, 18, 58, 14), QColor(255, 255, 255));
            p.setPen(pen(QColor(60, 60, 60), 1));
            p.setBrush(QColor(200, 200, 200));
            // In the big layout the garage starts lower, leaving room for the name board from y 18
            // to 32.
            p.drawRect(QRectF(8, big ? 32 : 24, 48, big ? 30 : 38));
            pic(big ? QRectF(16, 30, 32, 32) : QRectF(8, 20, 46, 46));
        } else if (kind == "temple") { // Buddhist temple: big curved roof
            templeRoof(p, 1, 63, 8, 26, QColor(80, 80, 90));
            body(p, QRectF(10, 26, 44, 30), QColor(160, 90, 50));
            p.setPen(pen(QColor(90, 50, 20), 1.5));
            for (double x : {20.0, 32.0, 44.0})
                p.drawLine(QPointF(x, 26), QPointF(x, 56));
            body(p, QRectF(4, 56, 56, 6), QColor(170, 170, 160));
            // An empty text makes sign draw only the dark board, onto which the symbol is then
            // drawn plain in gold at 9 px.
            if (big) {
                sign(p, QRectF(22, 14, 20, 10), QColor(60, 40, 20), QString(), kBlack);
                glyph(p, QStringLiteral("卍"), QRectF(22, 14, 20, 10), 9, QColor(250, 210, 80));
            }
        } else if (kind == "library" || kind == "hall" || kind == "cityhall") {
            const QColor wall = kind == "library" ? QColor(200, 170, 140)
                                : kind == "hall"  ? QColor(180, 210, 180)
                                                  : QColor(225, 225, 235);
            // Only the city hall has the clock tower; the library gets a blue gable roof and the
            // hall an orange one.
            if (kind == "cityhall") { // clock tower and flag
                body(p, QRectF(24, 4, 16, 20), wall);
                p.setPen(pen(kInk, 1));
                p.setBrush(QColor(255, 255, 220));
                p.drawEllipse(QPointF(32, 13), 5, 5);
                p.drawLine(QPointF(32, 13), QPointF(32, 9.5));
                p.drawLine(QPointF(32, 13), QPointF(34.5, 13));
            } else {
                gableRoof(p, 2, 62, 6, 22, kind == "library" ? QColor(60, 110, 170) : QColor(200, 120, 60));
            }
            body(p, QRectF(6, 22, 52, 40), wall);
            // The big layout moves the windows and door down under a full-width board; the small
            // layout uses larger windows and door higher up.
            if (big) {
                // The name runs across the whole front: five or six kana
                // on a narrower board shrink past reading.
                label(QRectF(2, 24, 60, 15), QColor(255, 255, 240));
                windows(p, QRectF(8, 39, 48, 11), 4, 1, kInk);
                door(p, QRectF(27, 50, 10, 12));
            } else {
                windows(p, QRectF(8, 25, 48, 14), 4, 1, kInk);
                door(p, QRectF(26, 44, 12, 18));
            }
            if (!code.isEmpty())
                pic(big ? QRectF(8, 48, 14, 14) : QRectF(4, 40, 22, 22));
        } else if (kind == "mansion") { // tall block of flats
            body(p, QRectF(12, 2, 40, 60), QColor(235, 225, 200));
            windows(p, QRectF(14, 5, 36, 48), 3, 7, QColor(120, 110, 90));
            door(p, QRectF(27, 53, 10, 9));
        } else if (kind == "apart") { // two-storey flats with an outside stair
            p.setPen(pen(QColor(90, 60, 40), 1.5));
            p.setBrush(QColor(150, 80, 50));
            p.drawRect(QRectF(2, 14, 60, 5));
            body(p, QRectF(4, 19, 56, 43), QColor(250, 230, 200));
            p.setPen(pen(QColor(120, 120, 120), 2));
            p.drawLine(QPointF(4, 40), QPointF(60, 40));
            for (int i = 0; i < 4; ++i) {
                door(p, QRectF(8 + i * 13, 24, 7, 14));
                door(p, QRectF(8 + i * 13, 46, 7, 16));
            }
            p.setPen(pen(QColor(90, 90, 90), 2));
            p.drawLine(QPointF(60, 40), QPointF(62, 62));
        } else if (kind == "sento") { // public bath: chimney and the bath mark
            body(p, QRectF(46, 2, 8, 24), QColor(150, 120, 100));
            templeRoof(p, 2, 62, 14, 28, QColor(60, 90, 140));
            body(p, QRectF(8, 28, 48, 34), QColor(240, 230, 210));
            if (big)
                sign(p, QRectF(14, 30, 36, 12), QColor(30, 60, 130), signText, QColor(255, 255, 255));
            pic(big ? QRectF(20, 42, 20, 20) : QRectF(14, 28, 34, 34));
        } else if (kind == "kinder") { // kindergarten: pastel walls, round windows
            gableRoof(p, 2, 62, 8, 26, QColor(250, 150, 180));
            body(p, QRectF(6, 26, 52, 36), QColor(255, 240, 150));
            label(QRectF(10, 28, 44, 10), QColor(255, 255, 255));
            pic(big ? QRectF(6, 38, 24, 24) : QRectF(4, 26, 36, 36));
            p.setPen(pen(kInk, 1));
            p.setBrush(kGlass);
            p.drawEllipse(QPointF(48, big ? 48 : 40), 6, 6);
        } else if (kind == "gym") { // gymnasium: rounded roof
            QPainterPath roof;
            roof.moveTo(2, 30);
            roof.cubicTo(10, 6, 54, 6, 62, 30);
            roof.closeSubpath();
            p.setPen(pen(QColor(40, 90, 60), 1.5));
            p.setBrush(QColor(70, 150, 100));
            p.drawPath(roof);
            body(p, QRectF(6, 28, 52, 34), QColor(230, 220, 200));
            label(QRectF(2, 29, 60, 15), QColor(255, 255, 255));
            pic(big ? QRectF(22, 45, 17, 17) : QRectF(14, 28, 36, 36));
        } else if (kind == "parking") { // car park: P board and a car
            p.setPen(pen(QColor(80, 80, 80), 1.5));
            p.setBrush(QColor(160, 160, 165));
            p.drawRect(QRectF(2, 20, 60, 42));
            p.setPen(pen(QColor(250, 250, 250), 1.5));
            for (double x : {22.0, 42.0})
                p.drawLine(QPointF(x, 24), QPointF(x, 60));
            p.setPen(pen(QColor(20, 60, 160), 1));
            p.setBrush(QColor(30, 80, 200));
            p.drawRect(QRectF(4, 2, 22, 22));
            glyph(p, "P", QRectF(4, 2, 22, 22), 20, QColor(255, 255, 255), true);
            // Fixed emoji codes like this must exist in the emoji folder, or renderer ends the
            // program.
            renderer("1f697")->render(&p, QRectF(26, 26, 34, 34));
        } else if (kind == "station") { // station: long roof, clock, train
            p.setPen(pen(QColor(60, 60, 60), 1.5));
            p.setBrush(QColor(120, 60, 40));
            p.drawPolygon(QPolygonF{{2, 22}, {10, 10}, {54, 10}, {62, 22}});
            body(p, QRectF(6, 22, 52, 40), QColor(240, 220, 180));
            p.setBrush(QColor(255, 255, 230));
            p.setPen(pen(kInk, 1));
            p.drawEllipse(QPointF(32, 8), 6, 6);
            p.drawLine(QPointF(32, 8), QPointF(32, 4));
            p.drawLine(QPointF(32, 8), QPointF(35, 8));
            label(QRectF(12, 24, 40, 11), QColor(255, 255, 255));
            pic(big ? QRectF(18, 36, 28, 26) : QRectF(12, 24, 40, 38));
        } else if (kind == "gas") { // petrol station: canopy on posts, pump
            p.setPen(pen(QColor(150, 20, 20), 1.5));
            p.setBrush(QColor(230, 40, 40));
            p.drawRect(QRectF(2, 8, 60, 10));
            label(QRectF(8, 9, 48, 8), QColor(255, 255, 255));
            body(p, QRectF(6, 18, 4, 44), QColor(200, 200, 200));
            body(p, QRectF(54, 18, 4, 44), QColor(200, 200, 200));
            pic(QRectF(16, 26, 34, 36));
        } else if (kind == "park") { // park: trees, bench and a slide
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(130, 200, 100));
            p.drawRoundedRect(QRectF(2, 44, 60, 18), 6, 6);
            renderer("1f333")->render(&p, QRectF(0, 4, 34, 42));
            renderer("1f6dd")->render(&p, QRectF(28, 20, 34, 34));
            label(QRectF(36, 6, 26, 12), QColor(255, 255, 255));
        } else if (kind == "house2") { // two-storey family house
            gableRoof(p, 2, 62, 4, 26, QColor(60, 120, 200));
            body(p, QRectF(8, 26, 48, 36), QColor(250, 245, 225));
            windows(p, QRectF(10, 28, 44, 14), 3, 1, kInk);
            door(p, QRectF(28, 44, 10, 18));
            windows(p, QRectF(10, 44, 14, 14), 1, 1, kInk);
            windows(p, QRectF(40, 44, 14, 14), 1, 1, kInk);
        } else if (kind == "gardenhouse") { // a small house behind a lawn, a tree and a fence
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(110, 190, 80));
            p.drawRoundedRect(QRectF(1, 34, 62, 28), 5, 5);
            gableRoof(p, 28, 63, 6, 24, QColor(210, 70, 50));
            body(p, QRectF(32, 24, 27, 20), QColor(255, 240, 200));
            door(p, QRectF(41, 31, 9, 13));
            renderer("1f333")->render(&p, QRectF(-2, 2, 34, 42));
            p.setPen(pen(QColor(150, 120, 90), 1.2));
            p.setBrush(kCream);
            // Pickets start every 7 units from x 3, giving nine, each 5 wide with a point rising
            // to y 47, joined by two rails.
            for (double x = 3; x < 62; x += 7)
                p.drawPolygon(QPolygonF{{x, 62}, {x, 50}, {x + 2.5, 47}, {x + 5, 50}, {x + 5, 62}});
            p.drawLine(QPointF(2, 53), QPointF(62, 53));
            p.drawLine(QPointF(2, 59), QPointF(62, 59));
        } else if (kind == "street") { // houses along a street
            struct Home {
                double x, y, w;
                QColor roof, wall;
            };
            // Two houses in a back row at y 2 and three in front at y 20; each roof is 11 high
            // over a 16-high wall, and the front row's 21-wide houses at 0, 21.5 and 43 span the
            // full 64.
            const Home homes[] = {{6, 2, 24, QColor(230, 160, 40), QColor(250, 250, 240)},
                                  {34, 2, 24, QColor(150, 90, 170), QColor(255, 235, 200)},
                                  {0, 20, 21, QColor(210, 60, 50), QColor(255, 245, 220)},
                                  {21.5, 20, 21, QColor(50, 110, 200), QColor(255, 230, 150)},
                                  {43, 20, 21, QColor(60, 150, 80), QColor(250, 215, 215)}};
            for (const Home &h : homes) {
                gableRoof(p, h.x, h.x + h.w, h.y, h.y + 11, h.roof);
                body(p, QRectF(h.x + 2.5, h.y + 11, h.w - 5, 16), h.wall);
                windows(p, QRectF(h.x + 3, h.y + 12, h.w * 0.45, 10), 1, 1, kInk);
            }
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(120, 120, 125));
            p.drawRect(QRectF(0, 48, 64, 15));
            p.setPen(pen(QColor(250, 250, 250), 2));
            // Centre-line dashes 7 long every 14 units from x 2, five in all.
            for (double x = 2; x < 64; x += 14)
                p.drawLine(QPointF(x, 55.5), QPointF(x + 7, 55.5));
        } else if (kind == "farmhouse") { // old farmhouse with thatched roof
            QPolygonF roof{{2, 32}, {18, 6}, {46, 6}, {62, 32}};
            p.setPen(pen(QColor(140, 110, 50), 1.5));
            p.setBrush(QColor(200, 170, 90));
            p.drawPolygon(roof);
            body(p, QRectF(8, 32, 48, 30), QColor(150, 100, 60));
            p.setBrush(QColor(240, 230, 200));
            p.drawRect(QRectF(14, 38, 14, 18));
            p.drawRect(QRectF(36, 38, 14, 18));
        } else if (kind == "tower") { // office tower of glass
            body(p, QRectF(14, 2, 36, 60), QColor(120, 160, 200));
            // A 4 x 9 grid of panes over the glass front; in the big layout the name board covers
            // the lowest rows.
            windows(p, QRectF(16, 4, 32, 54), 4, 9, QColor(60, 90, 130));
            label(QRectF(16, 50, 32, 10), QColor(255, 255, 255));
        }
    };
}

// -------------------------------------------------------------- map symbols
