// Our own map symbols, road signs and arrows.
#include "draw.h"
#include "drawkit.h"

#include <QHash>
#include <QPainterPath>
#include <QtMath>

using namespace drawkit;

namespace {

// Builds Draw callables for three families of icons (map symbols, road signs and arrows), each
// chosen by a string key that the returned lambda captures by value and tests only when it is
// later called to paint. Every lambda starts by constructing a Local from the painter, the target
// rect and 32, then draws in a 32-unit square with fixed coordinates. The helpers in the anonymous
// namespaces (cross, gear, stele, diamond, roundSign, stopTriangle) draw shapes that several keys
// share. Some helpers set their own pen and brush, while others use whatever the calling branch
// left on the painter. A key that matches no branch paints nothing past the Local setup. A
// road-sign key that starts with "speed" is special: the rest of the key becomes the sign's text.
void cross(QPainter &p, double c, double arm, double half) {
    // Twelve corners trace a plus centred on (c, c): each arm reaches arm units from the centre
    // and is 2*half wide. For example, cross(p, 16, 7.5, 2.3) spans 8.5 to 23.5 with bars 4.6
    // wide. The fill comes from the caller's brush.
    QPolygonF plus{{c - half, c - arm}, {c + half, c - arm}, {c + half, c - half}, {c + arm, c - half},
                   {c + arm, c + half}, {c + half, c + half}, {c + half, c + arm}, {c - half, c + arm},
                   {c - half, c + half}, {c - arm, c + half}, {c - arm, c - half}, {c - half, c - half}};
    p.drawPolygon(plus);
}

void gear(QPainter &p, QPointF c, double r, int teeth, bool hub = true) {
    QPainterPath g;
    // Steps teeth*4 times evenly round the circle. Steps with i%4 of 0 or 1 sit at radius r and
    // steps 2 and 3 sit at 0.72r, so each tooth is one step of outer edge followed by one step of
    // gap. With 8 teeth, each step is 11.25 degrees, and r = 13 gives an inner radius of 9.36.
    for (int i = 0; i < teeth * 4; ++i) {
        // The half-step offset puts the first tooth's outer edge at -0.5 and +0.5 steps, which
        // centres it on angle 0 (pointing right).
        const double a = (i - 0.5) * M_PI * 2 / (teeth * 4);
        const double rr = (i % 4 < 2) ? r : r * 0.72;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (i == 0)
            g.moveTo(pt);
        else
            g.lineTo(pt);
    }
    g.closeSubpath();
    p.drawPath(g);
    // The optional hub is a circle of 0.3r, which is 3.9 for the r = 13 used by the factory and
    // power symbols.
    if (hub)
        p.drawEllipse(c, r * 0.3, r * 0.3);
}

void stele(QPainter &p) {
    // A stone with a pointed top at (16, 5) standing on a ground line that reaches 5 units past it
    // on each side. The monument branch fills its right half over this outline.
    QPolygonF s{{11, 27}, {11, 9}, {16, 5}, {21, 9}, {21, 27}};
    p.drawPolygon(s);
    p.drawLine(QPointF(6, 27), QPointF(26, 27));
}

} // namespace

// The map symbols children learn at school, black lines on white, drawn
// in a 32-unit square after the national survey's published shapes.
Draw mapSymbol(const QString &k) {
    // The key is compared only when the Draw is invoked, so a misspelt key fails quietly by
    // drawing nothing.
    return [k](QPainter &p, const QRectF &r) {
        Local l(p, r, 32);
        symPen(p);
        const QPointF c(16, 16);
        // Branches are tested in order, and each one leaves its pen, brush and transform changes
        // in place for the rest of this call only.
        if (k == "elementary") {
            // Fills the whole square at 27 px. The high-school branch reuses the same character at
            // 18 px so that it fits inside its 13.5-radius ring.
            glyph(p, QStringLiteral("文"), QRectF(0, 0, 32, 32), 27, kBlack);
        } else if (k == "highschool") {
            p.drawEllipse(c, 13.5, 13.5);
            glyph(p, QStringLiteral("文"), QRectF(0, 0, 32, 32), 18, kBlack);
        } else if (k == "post") {
            p.drawEllipse(c, 13.5, 13.5);
            p.drawLine(QPointF(10, 10), QPointF(22, 10));
            p.drawLine(QPointF(10, 15), QPointF(22, 15));
            p.drawLine(QPointF(16, 15), QPointF(16, 25));
        } else if (k == "shrine") {
            p.setPen(pen(kBlack, 2.6));
            p.drawLine(QPointF(4, 8), QPointF(28, 8));
            p.drawLine(QPointF(8, 14), QPointF(24, 14));
            p.drawLine(QPointF(10, 8), QPointF(10, 27));
            p.drawLine(QPointF(22, 8), QPointF(22, 27));
        } else if (k == "temple") {
            p.setPen(pen(kBlack, 2.6));
            p.drawLine(QPointF(16, 6), QPointF(16, 26));
            p.drawLine(QPointF(6, 16), QPointF(26, 16));
            p.drawLine(QPointF(16, 6), QPointF(6, 6)); // top arm turns left
            p.drawLine(QPointF(26, 16), QPointF(26, 6));
            p.drawLine(QPointF(16, 26), QPointF(26, 26));
            p.drawLine(QPointF(6, 16), QPointF(6, 26));
        } else if (k == "koban") {
            p.setPen(pen(kBlack, 2.6));
            p.drawLine(QPointF(8, 8), QPointF(24, 24));
            p.drawLine(QPointF(24, 8), QPointF(8, 24));
        } else if (k == "police") {
            p.drawEllipse(c, 13.5, 13.5);
            p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
            p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
        } else if (k == "firestation") { // the old fire hook
            p.setPen(pen(kBlack, 2.6));
            // Angles are in sixteenths of a degree. Starting at 180 and sweeping +180 runs from
            // the left through the bottom, so with centre (16, 8) and radius 9 the hook ends at y
            // 17, exactly where the shaft starts.
            p.drawArc(QRectF(7, -1, 18, 18), 180 * 16, 180 * 16);
            p.drawLine(QPointF(16, 17), QPointF(16, 28));
        } else if (k == "hospital") { // the army medical corps badge: a cross in a shield
            QPainterPath shield;
            shield.moveTo(4, 4);
            shield.lineTo(28, 4);
            shield.lineTo(28, 16);
            shield.cubicTo(28, 23, 21, 27, 16, 29.5);
            shield.cubicTo(11, 27, 4, 23, 4, 16);
            shield.closeSubpath();
            p.drawPath(shield);
            // The shield is outlined with the symbol pen first. The cross is then filled solid
            // with no outline.
            p.setBrush(kBlack);
            p.setPen(Qt::NoPen);
            // Raises the cross one unit so that it sits higher in the shield, whose point reaches
            // down to 29.5.
            p.translate(0, -1);
            cross(p, 16, 7.5, 2.3);
        } else if (k == "healthcentre") {
            // Has no outline of its own, so it uses whatever pen and brush symPen left, at twice
            // the hospital cross's size (from 4 to 28).
            cross(p, 16, 12, 4);
        } else if (k == "cityhall") {
            p.setPen(pen(kBlack, 3));
            p.drawEllipse(c, 12.5, 12.5);
            p.setPen(pen(kBlack, 1.8));
            p.drawEllipse(c, 6, 6);
        } else if (k == "townhall") {
            p.setPen(pen(kBlack, 3.5));
            p.drawEllipse(c, 11, 11);
        } else if (k == "office") { // government office
            // The circle's top is at y 10, which is where the stem above it begins.
            p.drawEllipse(QPointF(16, 19), 9, 9);
            p.drawLine(QPointF(16, 10), QPointF(16, 3));
            // Only the two small dots drawn after this are filled; the circle and stem above were
            // already drawn.
            p.setBrush(kBlack);
            p.drawEllipse(QPointF(9.5, 5), 1.3, 1.3);
            p.drawEllipse(QPointF(22.5, 5), 1.3, 1.3);
        } else if (k == "factory") {
            gear(p, c, 13, 8);
        } else if (k == "power") { // a gear whose spokes are the wires of a circuit
            // Drawn without a hub so that the small circle and the spokes below take its place.
            gear(p, c, 13, 8, false);
            for (int i = 0; i < 4; ++i) {
                const double a = M_PI / 4 + i * M_PI / 2;
                // The spokes run diagonally from the small circle (radius 2.5) out to 9.4, just
                // past the gear's 9.36 inner radius, so they touch the teeth.
                p.drawLine(QPointF(16 + 2.5 * std::cos(a), 16 + 2.5 * std::sin(a)),
                           QPointF(16 + 9.4 * std::cos(a), 16 + 9.4 * std::sin(a)));
            }
            p.drawEllipse(c, 2.5, 2.5);
        } else if (k == "library") {
            QPainterPath b;
            b.moveTo(16, 10);
            b.quadTo(10, 6, 4, 8);
            b.lineTo(4, 24);
            b.quadTo(10, 22, 16, 26);
            b.quadTo(22, 22, 28, 24);
            b.lineTo(28, 8);
            b.quadTo(22, 6, 16, 10);
            b.lineTo(16, 26);
            p.drawPath(b);
        } else if (k == "museum") {
            p.drawPolygon(QPolygonF{{4, 12}, {16, 4}, {28, 12}});
            p.drawRect(QRectF(6, 12, 20, 15));
            p.drawLine(QPointF(11, 15), QPointF(11, 24));
            p.drawLine(QPointF(16, 15), QPointF(16, 24));
            p.drawLine(QPointF(21, 15), QPointF(21, 24));
        } else if (k == "oldfolks") { // house and a walking stick
            p.drawPolygon(QPolygonF{{5, 14}, {16, 4}, {27, 14}, {27, 28}, {5, 28}});
            QPainterPath cane;
            cane.moveTo(18, 25);
            cane.lineTo(18, 15);
            // arcTo starts at angle 0 of its rect, which is (18, 15), the current point. It sweeps
            // 180 degrees anticlockwise over the top to (12, 15), forming the cane's handle.
            cane.arcTo(QRectF(12, 12, 6, 6), 0, 180);
            p.drawPath(cane);
        } else if (k == "onsen") {
            p.drawEllipse(QRectF(5, 19, 22, 9));
            // Three wavy strokes rise from y 20, just inside the top of the basin ellipse at y 19,
            // to y 3.
            for (double x : {10.0, 16.0, 22.0}) {
                QPainterPath s;
                s.moveTo(x, 20);
                s.cubicTo(x - 3, 16, x + 3, 12, x, 8);
                s.cubicTo(x - 2, 6, x, 4, x, 3);
                p.drawPath(s);
            }
        } else if (k == "paddy") {
            p.setPen(pen(kBlack, 2.6));
            p.drawLine(QPointF(12, 9), QPointF(12, 23));
            p.drawLine(QPointF(20, 9), QPointF(20, 23));
            p.drawLine(QPointF(7, 23), QPointF(25, 23));
        } else if (k == "field") { // two seed leaves
            QPainterPath v;
            v.moveTo(5, 9);
            v.quadTo(13, 12, 16, 26);
            v.quadTo(19, 12, 27, 9);
            p.drawPath(v);
        } else if (k == "orchard") {
            p.drawEllipse(QPointF(16, 19), 8, 8);
            p.drawLine(QPointF(16, 11), QPointF(16, 4));
        } else if (k == "tea") {
            for (QPointF d : {QPointF(16, 9), QPointF(9, 22), QPointF(23, 22)})
                p.drawEllipse(d, 4.5, 4.5);
        } else if (k == "broadleaf") {
            p.drawEllipse(QPointF(16, 13), 9, 9);
            p.drawLine(QPointF(16, 22), QPointF(16, 29));
        } else if (k == "conifer") {
            // A roof-like caret over a trunk that goes through its apex.
            p.drawPolyline(QPolygonF{{7, 20}, {16, 5}, {25, 20}});
            p.drawLine(QPointF(16, 5), QPointF(16, 28));
        } else if (k == "bamboo") { // a stalk, its leaves and its shadow
            p.drawLine(QPointF(14, 5), QPointF(14, 25));
            p.drawLine(QPointF(14, 25), QPointF(25, 25));
            QPainterPath lv;
            lv.moveTo(14, 10);
            lv.quadTo(8, 8, 5, 13);
            lv.moveTo(14, 10);
            lv.quadTo(20, 7, 24, 11);
            lv.moveTo(14, 16);
            lv.quadTo(20, 14, 23, 18);
            p.drawPath(lv);
        } else if (k == "wasteland") {
            p.drawLine(QPointF(16, 6), QPointF(16, 25));
            p.drawLine(QPointF(8, 14), QPointF(10, 25));
            p.drawLine(QPointF(24, 14), QPointF(22, 25));
            p.drawLine(QPointF(5, 25), QPointF(27, 25));
        } else if (k == "castle") { // the rope plan laid out for building a castle: an open-bottomed 凸
            p.setPen(pen(kBlack, 2.6));
            // A polyline rather than a polygon, so the bottom stays open.
            p.drawPolyline(QPolygonF{{5, 26}, {5, 15}, {11, 15}, {11, 7}, {21, 7}, {21, 15}, {27, 15}, {27, 26}});
        } else if (k == "historic") {
            // The same three positions as the tea symbol, but as smaller filled dots instead of
            // rings.
            p.setBrush(kBlack);
            for (QPointF d : {QPointF(16, 9), QPointF(9, 22), QPointF(23, 22)})
                p.drawEllipse(d, 3.5, 3.5);
        } else if (k == "monument") { // stone and its shadow
            stele(p);
            p.setBrush(kBlack);
            // Fills only the right half of the stele from its apex, giving the shaded side.
            p.drawPolygon(QPolygonF{{16, 5}, {21, 9}, {21, 27}, {16, 27}});
        } else if (k == "disaster") { // the monument's stone with one line of inscription
            stele(p);
            p.drawLine(QPointF(16, 11), QPointF(16, 23));
        } else if (k == "lighthouse") {
            p.setBrush(kBlack);
            // A filled light with 8 rays at 45-degree steps, each running from radius 8 to 13.5.
            p.drawEllipse(c, 4, 4);
            for (int i = 0; i < 8; ++i) {
                const double a = i * M_PI / 4;
                p.drawLine(QPointF(16 + 8 * std::cos(a), 16 + 8 * std::sin(a)),
                           QPointF(16 + 13.5 * std::cos(a), 16 + 13.5 * std::sin(a)));
            }
        } else if (k == "port") {
            p.drawEllipse(QPointF(16, 6), 2.8, 2.8);
            p.drawLine(QPointF(16, 9), QPointF(16, 27));
            p.drawLine(QPointF(10, 13), QPointF(22, 13));
            // The rect is centred on (16, 18.5). Sweeping from 200 to 340 degrees passes through
            // the bottom, which draws the anchor's curved flukes.
            p.drawArc(QRectF(6, 10, 20, 17), 200 * 16, 140 * 16);
        } else if (k == "airport") {
            QPainterPath pl;
            pl.moveTo(16, 3);
            pl.quadTo(18.5, 4, 18.5, 9);
            pl.lineTo(18.5, 13);
            pl.lineTo(29, 19);
            pl.lineTo(29, 22);
            pl.lineTo(18.5, 19);
            pl.lineTo(18, 25);
            pl.lineTo(22, 28);
            pl.lineTo(22, 30);
            pl.lineTo(16, 28.5);
            pl.lineTo(10, 30);
            pl.lineTo(10, 28);
            pl.lineTo(14, 25);
            pl.lineTo(13.5, 19);
            pl.lineTo(3, 22);
            pl.lineTo(3, 19);
            pl.lineTo(13.5, 13);
            pl.lineTo(13.5, 9);
            pl.quadTo(13.5, 4, 16, 3);
            // A thinner pen than symPen's default is set just for the plane outline.
            p.setPen(pen(kBlack, 1.8));
            p.drawPath(pl);
        } else if (k == "bank") { // a balance weight
            QPainterPath w;
            w.moveTo(6, 8);
            w.lineTo(26, 8);
            w.quadTo(20, 16, 26, 24);
            w.lineTo(6, 24);
            w.quadTo(12, 16, 6, 8);
            p.drawPath(w);
        } else if (k == "court") { // a notice board on posts
            p.drawRect(QRectF(6, 8, 20, 10));
            p.drawLine(QPointF(4, 6), QPointF(28, 6));
            p.drawLine(QPointF(11, 18), QPointF(11, 28));
            p.drawLine(QPointF(21, 18), QPointF(21, 28));
        } else if (k == "tax") { // an abacus bead on its rod
            p.drawPolygon(QPolygonF{{5, 16}, {11, 10}, {21, 10}, {27, 16}, {21, 22}, {11, 22}});
            p.drawLine(QPointF(16, 3), QPointF(16, 10));
            p.drawLine(QPointF(16, 22), QPointF(16, 29));
        } else if (k == "cemetery") {
            QPainterPath t;
            t.moveTo(13, 24);
            t.lineTo(13, 10);
            // Starts at the rect's left point (13, 10), which is the current point. The negative
            // sweep goes clockwise over the top (16, 7) to (19, 10), rounding the stone's head.
            t.arcTo(QRectF(13, 7, 6, 6), 180, -180);
            t.lineTo(19, 24);
            p.drawPath(t);
            p.drawLine(QPointF(6, 24), QPointF(26, 24));
        } else if (k == "radio") {
            p.drawLine(QPointF(16, 12), QPointF(16, 28));
            p.drawLine(QPointF(11, 28), QPointF(21, 28));
            p.setBrush(kBlack);
            p.drawEllipse(QPointF(16, 10), 2.2, 2.2);
            p.setBrush(Qt::NoBrush);
            // Both arc rects are centred on the ball at (16, 10), with radii 7 and 12. Each size
            // has a 100-degree arc facing right (centred on 0) and a 100-degree arc facing left
            // (centred on 180).
            p.drawArc(QRectF(9, 3, 14, 14), -50 * 16, 100 * 16);
            p.drawArc(QRectF(9, 3, 14, 14), 130 * 16, 100 * 16);
            p.drawArc(QRectF(4, -2, 24, 24), -45 * 16, 90 * 16);
            p.drawArc(QRectF(4, -2, 24, 24), 135 * 16, 90 * 16);
        } else if (k == "windmill") {
            const QPointF hub(16, 12);
            p.drawLine(hub, QPointF(16, 29));
            for (int i = 0; i < 3; ++i) {
                // The first blade points straight up (-pi/2) and the other two follow at
                // 120-degree steps, each 10 units long from the hub.
                const double a = -M_PI / 2 + i * 2 * M_PI / 3;
                p.drawLine(hub, QPointF(16 + 10 * std::cos(a), 12 + 10 * std::sin(a)));
            }
            p.drawLine(QPointF(11, 29), QPointF(21, 29));
        }
    };
}

// --------------------------------------------------------------- road signs

namespace {

const QColor kSignRed(215, 30, 40);
const QColor kSignBlue(20, 80, 180);
const QColor kSignYellow(255, 205, 0);

// Yellow warning diamond with its corners 1 unit inside the square. Every branch that uses it
// draws its black picture on top.
void diamond(QPainter &p) {
    p.setPen(pen(kBlack, 1.6));
    p.setBrush(kSignYellow);
    p.drawPolygon(QPolygonF{{16, 1}, {31, 16}, {16, 31}, {1, 16}});
}

void roundSign(QPainter &p, const QColor &face, const QColor &ring, double ringW = 3.2) {
    p.setPen(pen(ring, ringW));
    p.setBrush(face);
    // The radius shrinks by half the ring width, so the ring's outer edge always sits at 15.5:
    // width 3.2 gives 13.9 + 1.6, and width 3.6 gives 13.7 + 1.8.
    p.drawEllipse(QPointF(16, 16), 14.5 - ringW / 2 + 1, 14.5 - ringW / 2 + 1);
}

void stopTriangle(QPainter &p, const QString &text, double px, const QRectF &at) {
    // The filled triangle points down, with its wide edge at the top where the text box goes.
    p.setPen(pen(kSignRed, 1));
    p.setBrush(kSignRed);
    p.drawPolygon(QPolygonF{{1, 4}, {31, 4}, {16, 30}});
    p.setPen(pen(QColor(255, 255, 255), 1));
    p.setBrush(Qt::NoBrush);
    // A thin white inner outline inset from the red edge, drawn with no fill so the red shows
    // through.
    p.drawPolygon(QPolygonF{{4.5, 6}, {27.5, 6}, {16, 26}});
    glyph(p, text, at, px, QColor(255, 255, 255), true);
}

} // namespace

Draw roadSign(const QString &k) {
    return [k](QPainter &p, const QRectF &r) {
        Local l(p, r, 32);
        const QColor white(255, 255, 255);
        if (k == "stop") {
            // The text rect sits in the wide upper band of the triangle. Its size is passed in, so
            // the three-character and two-character texts can each get their own box and pixel
            // size.
            stopTriangle(p, QStringLiteral("止まれ"), 6.5, QRectF(7, 7, 18, 8));
        } else if (k == "slow") {
            stopTriangle(p, QStringLiteral("徐行"), 8, QRectF(8, 7, 16, 9));
        } else if (k == "noentry") {
            // A red disc with no outline crossed by a white horizontal bar.
            p.setPen(Qt::NoPen);
            p.setBrush(kSignRed);
            p.drawEllipse(QPointF(16, 16), 15, 15);
            p.setBrush(white);
            p.drawRect(QRectF(5, 13, 22, 6));
        } else if (k == "closed") {
            roundSign(p, white, kSignRed);
            glyph(p, QStringLiteral("通行止"), QRectF(3, 9, 26, 14), 8, kSignBlue, true);
        } else if (k == "oneway") {
            p.setPen(pen(white, 1));
            p.setBrush(kSignBlue);
            p.drawRect(QRectF(1, 8, 30, 16));
            p.setPen(Qt::NoPen);
            p.setBrush(white);
            // A seven-point arrow: shaft from x 4 to 19, then a head that widens to 10.5 to 21.5
            // and ends at a tip at 28.
            p.drawPolygon(QPolygonF{{4, 14}, {19, 14}, {19, 10.5}, {28, 16}, {19, 21.5}, {19, 18}, {4, 18}});
        } else if (k == "crossing") {
            p.setPen(Qt::NoPen);
            p.setBrush(kSignBlue);
            p.drawRect(QRectF(1, 1, 30, 30));
            p.setBrush(white);
            p.drawPolygon(QPolygonF{{3, 28}, {16, 3}, {29, 28}});
            p.setBrush(kBlack);
            // Four black bars at x 8, 12.5, 17 and 21.5, each 2.5 wide, along the base of the
            // white triangle.
            for (int i = 0; i < 4; ++i)
                p.drawRect(QRectF(8 + i * 4.5, 24, 2.5, 3));
            silhouette(p, "1f6b6", QRectF(10, 9, 14, 15), kBlack);
        } else if (k == "schoolroute") {
            p.setPen(Qt::NoPen);
            p.setBrush(kSignBlue);
            p.drawRect(QRectF(2, 1, 28, 21));
            silhouette(p, "1f6b6", QRectF(4, 3, 14, 17), white);
            // The second, smaller silhouette is offset lower and to the right of the first so that
            // the two overlap.
            silhouette(p, "1f6b6", QRectF(15, 8, 11, 12), white);
            p.setPen(pen(kBlack, 0.8));
            p.setBrush(white);
            p.drawRect(QRectF(2, 23, 28, 8));
            glyph(p, QStringLiteral("通学路"), QRectF(2, 23, 28, 8), 7, kBlack, true);
        } else if (k == "noparking" || k == "nostopping") {
            roundSign(p, kSignBlue, kSignRed, 3.6);
            p.setPen(pen(kSignRed, 3.2));
            p.drawLine(QPointF(7.5, 7.5), QPointF(24.5, 24.5));
            if (k == "nostopping")
                p.drawLine(QPointF(24.5, 7.5), QPointF(7.5, 24.5));
        } else if (k == "pedestrian") {
            p.setPen(pen(white, 1));
            p.setBrush(kSignBlue);
            p.drawEllipse(QPointF(16, 16), 15, 15);
            silhouette(p, "1f6b6", QRectF(5, 6, 15, 20), white);
            silhouette(p, "1f6b6", QRectF(16, 12, 11, 14), white);
        } else if (k == "bicycle") {
            p.setPen(pen(white, 1));
            p.setBrush(kSignBlue);
            p.drawEllipse(QPointF(16, 16), 15, 15);
            silhouette(p, "1f6b2", QRectF(5, 6, 22, 22), white);
        } else if (k.startsWith("speed")) {
            roundSign(p, white, kSignRed);
            // mid(5) drops the five letters of "speed", so "speed40" shows "40".
            glyph(p, k.mid(5), QRectF(3, 6, 26, 20), 16, kSignBlue, true);
        } else if (k == "railway") {
            diamond(p);
            silhouette(p, "1f682", QRectF(7, 8, 18, 16), kBlack);
        } else if (k == "school") {
            diamond(p);
            silhouette(p, "1f6b6", QRectF(8, 8, 11, 15), kBlack);
            silhouette(p, "1f6b6", QRectF(15, 12, 9, 11), kBlack);
        } else if (k == "signals") {
            diamond(p);
            p.setPen(Qt::NoPen);
            p.setBrush(kBlack);
            // A dark housing from x 7 to 25 holds three lamps centred at 10.5, 16 and 21.5.
            p.drawRoundedRect(QRectF(7, 12.5, 18, 7), 2, 2);
            p.setBrush(QColor(0, 170, 80));
            p.drawEllipse(QPointF(10.5, 16), 2, 2);
            p.setBrush(QColor(250, 190, 0));
            p.drawEllipse(QPointF(16, 16), 2, 2);
            p.setBrush(QColor(230, 30, 30));
            p.drawEllipse(QPointF(21.5, 16), 2, 2);
        } else if (k == "rocks") {
            diamond(p);
            p.setPen(pen(kBlack, 1.6));
            p.drawLine(QPointF(8, 8), QPointF(13, 24));
            p.setPen(Qt::NoPen);
            p.setBrush(kBlack);
            // The filled triangle hangs off the left of the slope line, and the three stones lie
            // to its right.
            p.drawPolygon(QPolygonF{{8, 8}, {13, 24}, {5.5, 16.5}});
            p.drawEllipse(QPointF(17, 11), 2.6, 2.2);
            p.drawEllipse(QPointF(20, 17), 2.2, 2);
            p.drawEllipse(QPointF(19, 23), 3, 2.4);
        } else if (k == "animals") {
            diamond(p);
            silhouette(p, "1f98c", QRectF(7, 7, 18, 18), kBlack);
        } else if (k == "parking") {
            p.setPen(Qt::NoPen);
            p.setBrush(kSignBlue);
            p.drawRoundedRect(QRectF(3, 3, 26, 26), 3, 3);
            glyph(p, "P", QRectF(3, 3, 26, 26), 24, white, true);
        } else if (k == "roadworks") {
            diamond(p);
            silhouette(p, "1f477", QRectF(9, 8, 14, 14), kBlack);
            p.setPen(pen(kBlack, 1.6));
            p.drawLine(QPointF(9, 23), QPointF(23, 23));
        }
    };
}

// ------------------------------------------------------------------- arrows

Draw arrow(const QString &k) {
    return [k](QPainter &p, const QRectF &r) {
        Local l(p, r, 32);
        // Angles grow clockwise on screen because y points down, so "down" is 90. The table is
        // rebuilt on every draw.
        const QHash<QString, double> dirs{{"right", 0},      {"downright", 45}, {"down", 90},  {"downleft", 135},
                                          {"left", 180},     {"upleft", 225},   {"up", 270},   {"upright", 315}};
        if (dirs.contains(k)) {
            // Rotating about the centre turns one right-pointing polygon into all eight
            // directions. Its tail is at -13 and its tip at +14.
            p.translate(16, 16);
            p.rotate(dirs[k]);
            p.setPen(pen(QColor(150, 10, 20), 1.2));
            p.setBrush(QColor(230, 40, 50));
            p.drawPolygon(QPolygonF{{-13, -4.5}, {2, -4.5}, {2, -11}, {14, 0}, {2, 11}, {2, 4.5}, {-13, 4.5}});
            // Leaves before the head helper and the other keys, so a direction key never reaches
            // them.
            return;
        }
        // Captures the painter by reference and brackets its work with save and restore, so the
        // caller's transform, pen and brush survive. The triangle's tip is at the given point and
        // its base lies 1.3s behind it along the rotated -x axis, with half-width s.
        auto head = [&](QPointF tip, double angleDeg, const QColor &c, double s = 6) {
            p.save();
            p.translate(tip);
            p.rotate(angleDeg);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawPolygon(QPolygonF{{0, 0}, {-s * 1.3, -s}, {-s * 1.3, s}});
            p.restore();
        };
        if (k == "leftright" || k == "updown") {
            if (k == "updown") {
                // Rotates the whole horizontal drawing 90 degrees about (16, 16) by moving the
                // origin there and back.
                p.translate(16, 16);
                p.rotate(90);
                p.translate(-16, -16);
            }
            const QColor c(30, 100, 220);
            p.setPen(pen(c, 5));
            p.drawLine(QPointF(9, 16), QPointF(23, 16));
            // With size 7 the bases fall 9.1 in from the tips, at x 21.9 and 10.1, so they cover
            // the ends of the line from 9 to 23.
            head(QPointF(31, 16), 0, c, 7);
            head(QPointF(1, 16), 180, c, 7);
        } else if (k == "turnright" || k == "turnleft") {
            const QColor c(20, 150, 60);
            if (k == "turnleft") {
                // Maps x to 32 - x, so turnleft is the mirror image of turnright, head included.
                p.translate(32, 0);
                p.scale(-1, 1);
            }
            QPainterPath s;
            s.moveTo(8, 30);
            s.lineTo(8, 18);
            s.quadTo(8, 11, 15, 11);
            s.lineTo(21, 11);
            p.setPen(pen(c, 5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(s);
            head(QPointF(31, 11), 0, c, 7);
        } else if (k == "uturn") {
            const QColor c(240, 130, 0);
            QPainterPath s;
            s.moveTo(22, 30);
            s.lineTo(22, 14);
            // The rect is centred on (15, 13) with radius 7. arcTo first joins (22, 14) to the
            // arc's start at (22, 13), then sweeps anticlockwise over the top to (8, 13).
            s.arcTo(QRectF(8, 6, 14, 14), 0, 180);
            s.lineTo(8, 19);
            p.setPen(pen(c, 4.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(s);
            // A rotation of 90 points the head down, at the foot of the left leg.
            head(QPointF(8, 30), 90, c, 6);
        } else if (k == "clockwise" || k == "anticlockwise") {
            const QColor c(140, 60, 200);
            if (k == "anticlockwise") {
                p.translate(32, 0);
                p.scale(-1, 1);
            }
            // From the top round by the right to the left side; the head
            // carries on clockwise, pointing up.
            p.setPen(pen(c, 4.5));
            p.setBrush(Qt::NoBrush);
            // The rect is centred on (16, 17) with radius 11. The arc starts at the top (90) and
            // sweeps -270, which on screen runs through the right and the bottom to end on the
            // left at (5, 17).
            p.drawArc(QRectF(5, 6, 22, 22), 90 * 16, -270 * 16);
            head(QPointF(5.5, 7), -90, c, 6);
        } else if (k == "fourway") {
            const QColor c(30, 30, 30);
            p.setPen(pen(c, 4));
            p.drawLine(QPointF(7, 16), QPointF(25, 16));
            p.drawLine(QPointF(16, 7), QPointF(16, 25));
            // Size 5 puts each base 6.5 behind its tip, for example at x 24.5 for the tip at 31,
            // which meets the ends of the cross running from 7 to 25.
            head(QPointF(31, 16), 0, c, 5);
            head(QPointF(1, 16), 180, c, 5);
            head(QPointF(16, 31), 90, c, 5);
            head(QPointF(16, 1), 270, c, 5);
        } else if (k == "chevrons") {
            const QColor c(250, 160, 0);
            p.setPen(pen(c, 4.5));
            p.setBrush(Qt::NoBrush);
            for (double x : {5.0, 15.0})
                p.drawPolyline(QPolygonF{{x, 6}, {x + 10, 16}, {x, 26}});
        } else if (k == "dashed") {
            const QColor c(230, 40, 140);
            QPen dp = pen(c, 3.5);
            // Qt measures dash patterns in pen widths, so with width 3.5 this gives dashes about
            // 4.2 long and gaps about 4.55 long.
            dp.setDashPattern({1.2, 1.3});
            p.setPen(dp);
            QPainterPath s;
            s.moveTo(3, 28);
            s.cubicTo(8, 6, 16, 28, 22, 10);
            p.drawPath(s);
            // Rotated -60 so the head points up and to the right, beyond where the curve ends at
            // (22, 10).
            head(QPointF(28, 3), -60, c, 6);
        } else if (k == "fork") { // the way splits in two
            const QColor c(20, 60, 160);
            p.setPen(pen(c, 4.5));
            p.setBrush(Qt::NoBrush);
            QPainterPath s;
            s.moveTo(16, 31);
            s.lineTo(16, 19);
            // Each branch restarts one unit inside the stem, which ends at y 19, so the strokes
            // overlap where they join.
            s.moveTo(16, 20);
            s.quadTo(16, 14, 9, 9);
            s.moveTo(16, 20);
            s.quadTo(16, 14, 23, 9);
            p.drawPath(s);
            // The heads sit in the top corners, rotated -135 and -45 to point up-left and
            // up-right.
            head(QPointF(3, 3), -135, c, 5.5);
            head(QPointF(29, 3), -45, c, 5.5);
        } else if (k == "curve") {
            const QColor c(0, 160, 180);
            QPainterPath s;
            s.moveTo(4, 26);
            s.cubicTo(12, 26, 8, 8, 22, 8);
            p.setPen(pen(c, 4.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(s);
            // The size-6 head's base falls at x 23.2, just past where the curve ends at (22, 8).
            head(QPointF(31, 8), 0, c, 6);
        }
    };
}

// ------------------------------------------------------------------ flowers
