// Our own flowers, scenes and tiling patterns.
#include "draw.h"
#include "drawkit.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QtMath>

using namespace drawkit;

namespace {

// Draws a stem from (16, top) down to (16, 30) in the flower's 32-unit grid. When leaves is set,
// both leaves go into one path as two closed loops, so a single drawPath fills them both. Cosmos
// and dandelion pass top 14 without leaves, chrysanthemum passes 14 with leaves, and violet passes
// 16.
void stem(QPainter &p, double top, bool leaves = true) {
    p.setPen(pen(QColor(40, 140, 50), 2.2));
    p.drawLine(QPointF(16, top), QPointF(16, 30));
    if (leaves) {
        p.setPen(pen(QColor(30, 120, 40), 1));
        p.setBrush(QColor(70, 170, 70));
        QPainterPath lf;
        lf.moveTo(16, 29);
        lf.quadTo(8, 27, 6, 20);
        lf.quadTo(13, 21, 16, 29);
        lf.moveTo(16, 26);
        lf.quadTo(24, 24, 26, 18);
        lf.quadTo(19, 19, 16, 26);
        p.drawPath(lf);
    }
}

// Paints n ellipses, each len long and wid wide, running outward from c along the local x axis.
// Each one is turned by rot plus i·360/n degrees; with n = 8 and rot = 10 they point at 10, 55,
// 100 … 325°. save/restore around each petal makes every rotation start from the caller's
// transform rather than piling up.
void petals(QPainter &p, QPointF c, int n, double len, double wid, const QColor &col, double rot = 0) {
    p.setPen(pen(col.darker(140), 0.8));
    p.setBrush(col);
    for (int i = 0; i < n; ++i) {
        p.save();
        p.translate(c);
        p.rotate(rot + i * 360.0 / n);
        p.drawEllipse(QRectF(0, -wid / 2, len, wid));
        p.restore();
    }
}

// Draws a filled disc with an outline 140% darker than its fill. Callers draw it after petals() so
// it covers the petals' inner ends, which all meet at the centre point.
void centre(QPainter &p, QPointF c, double r, const QColor &col) {
    p.setPen(pen(col.darker(140), 0.8));
    p.setBrush(col);
    p.drawEllipse(c, r, r);
}

} // namespace

// The lambda keeps its own copy of k, so the returned Draw can outlive the caller's string. A kind
// that matches no branch draws nothing. Each branch sets its own pen and brush because the painter
// keeps whatever the previous step left on it.
Draw flower(const QString &k) {
    return [k](QPainter &p, const QRectF &r) {
        // Every coordinate below lies on a 32-by-32 grid, the size passed to Local. head (16, 11)
        // is the flower centre shared by cosmos, dandelion and chrysanthemum.
        Local l(p, r, 32);
        const QPointF head(16, 11);
        if (k == "tulips") { // red, white and yellow in a row, as the song goes
            const QColor cols[] = {QColor(230, 40, 40), QColor(255, 248, 225), QColor(250, 200, 0)};
            for (int i = 0; i < 3; ++i) {
                // The heads stand at x = 6, 16 and 26. The middle one has top 3 and the outer two
                // have top 7, so the middle tulip stands tallest. Each stem runs from top + 8,
                // inside the head, down to y = 31.
                const double x = 6 + i * 10, top = i == 1 ? 3 : 7;
                p.setPen(pen(QColor(40, 140, 50), 1.8));
                p.drawLine(QPointF(x, top + 8), QPointF(x, 31));
                p.setPen(pen(QColor(30, 120, 40), 0.8));
                p.setBrush(QColor(70, 170, 70));
                QPainterPath lf;
                lf.moveTo(x, 31);
                lf.quadTo(x - 5, 26, x - 4, 20);
                lf.quadTo(x - 1, 25, x, 31);
                p.drawPath(lf);
                QPainterPath t;
                // The head outline has three points along its top: outer corners at top, two dips
                // at top + 2.5 and a middle tip at top − 0.5. Two quadratic curves then close it
                // into a rounded cup whose bottom is at top + 9.5.
                t.moveTo(x - 4.5, top);
                t.lineTo(x - 2.2, top + 2.5);
                t.lineTo(x, top - 0.5);
                t.lineTo(x + 2.2, top + 2.5);
                t.lineTo(x + 4.5, top);
                t.quadTo(x + 5, top + 9, x, top + 9.5);
                t.quadTo(x - 5, top + 9, x - 4.5, top);
                // The white middle tulip (i == 1) gets a fixed warm grey outline instead of a
                // darkened copy of its fill.
                p.setPen(pen(i == 1 ? QColor(170, 160, 120) : cols[i].darker(150), 1));
                p.setBrush(cols[i]);
                p.drawPath(t);
            }
        } else if (k == "lilyofthevalley") { // white bells on an arching stem between two broad leaves
            p.setPen(pen(QColor(30, 110, 40), 1));
            p.setBrush(QColor(60, 160, 70));
            QPainterPath lf;
            lf.moveTo(14, 31);
            // Both broad leaves are built in one path, left then right, each a closed pair of
            // cubic curves rising from the base near x = 16.
            lf.cubicTo(2, 26, 2, 12, 6, 6);
            lf.cubicTo(12, 14, 15, 24, 14, 31);
            lf.moveTo(18, 31);
            lf.cubicTo(30, 26, 31, 14, 27, 8);
            lf.cubicTo(21, 15, 17, 24, 18, 31);
            p.drawPath(lf);
            p.setPen(pen(QColor(50, 140, 50), 1.4));
            p.setBrush(Qt::NoBrush);
            QPainterPath st;
            // The flower stem arches up and to the right, ending at (28, 7). NoBrush is set before
            // it so the open path is stroked as a line and not filled.
            st.moveTo(16, 31);
            st.cubicTo(15, 12, 20, 4, 28, 7);
            p.drawPath(st);
            p.setPen(pen(QColor(150, 160, 130), 0.8));
            p.setBrush(QColor(255, 255, 245));
            // Each point is the top of a bell. The bell is a dome dropping 4.5 units from there,
            // closed by a three-step scalloped lip. All four bells share the pen and brush set
            // just above.
            for (QPointF b : {QPointF(17.5, 12), QPointF(21, 8.5), QPointF(25, 8.2), QPointF(16.4, 17)}) {
                QPainterPath bell;
                bell.moveTo(b.x() - 2.6, b.y() + 4.5);
                bell.quadTo(b.x() - 2.8, b.y(), b.x(), b.y());
                bell.quadTo(b.x() + 2.8, b.y(), b.x() + 2.6, b.y() + 4.5);
                bell.lineTo(b.x() + 1.3, b.y() + 3.8);
                bell.lineTo(b.x(), b.y() + 4.6);
                bell.lineTo(b.x() - 1.3, b.y() + 3.8);
                bell.closeSubpath();
                p.drawPath(bell);
            }
        } else if (k == "carnation") { // a frilled red head on a calyx
            p.setPen(pen(QColor(60, 140, 80), 1.8));
            p.drawLine(QPointF(16, 18), QPointF(16, 31));
            p.setPen(pen(QColor(60, 140, 80), 1.4));
            p.drawLine(QPointF(16, 26), QPointF(9, 21));
            p.drawLine(QPointF(16, 23), QPointF(23, 19));
            p.setPen(pen(QColor(40, 110, 60), 0.8));
            p.setBrush(QColor(90, 160, 100));
            // A green calyx trapezoid sits under the frilled head, drawn first so the frills
            // overlap its top.
            p.drawPolygon(QPolygonF{{12.5, 13}, {19.5, 13}, {18, 20}, {14, 20}});
            for (int layer = 0; layer < 3; ++layer) {
                QPolygonF frill;
                // Each layer is smaller and a little lower than the one before. Layer 0 has rx 12,
                // ry 8 and cy 9; layer 1 has rx 9, ry 5.8 and cy 9.8; layer 2 has rx 6, ry 3.6 and
                // cy 10.6. The layers are painted back to front.
                const double rx = 12 - layer * 3, ry = 8 - layer * 2.2, cy = 9 + layer * 0.8;
                for (int i = 0; i <= 24; ++i) {
                    // Angle a runs from π to 2π, which is the upper half of an ellipse centred at
                    // cy + 4 since sin is negative there. The radius alternates between 0.82 and
                    // 1.0 over the 25 points, which gives the toothed frill edge.
                    const double a = M_PI + i * M_PI / 24, rr = i % 2 ? 1.0 : 0.82;
                    frill << QPointF(16 + rx * rr * std::cos(a), cy + 4 + ry * rr * std::sin(a));
                }
                // Two closing points at cy + 6 pull the bottom in to 60% of rx, so each layer
                // closes as a fan rather than a half-ellipse.
                frill << QPointF(16 + rx * 0.6, cy + 6) << QPointF(16 - rx * 0.6, cy + 6);
                // Only the middle layer is the lighter red, so it stands out between the darker
                // outer and inner layers.
                const QColor c = layer == 1 ? QColor(245, 80, 100) : QColor(220, 30, 60);
                p.setPen(pen(c.darker(150), 0.8));
                p.setBrush(c);
                p.drawPolygon(frill);
            }
        } else if (k == "pansy") { // two purple petals above, three yellow with a dark face
            p.setPen(pen(QColor(60, 20, 90), 0.8));
            p.setBrush(QColor(110, 50, 170));
            // The order gives the overlap: purple upper petals first, then the three yellow petals
            // over them, then the dark face, then the small yellow eye.
            p.drawEllipse(QRectF(3, 1, 14, 15));
            p.drawEllipse(QRectF(15, 1, 14, 15));
            p.setPen(pen(QColor(190, 140, 0), 0.8));
            p.setBrush(QColor(255, 215, 20));
            p.drawEllipse(QRectF(1, 10, 14, 13));
            p.drawEllipse(QRectF(17, 10, 14, 13));
            p.drawEllipse(QRectF(8, 14, 16, 16));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(70, 20, 90));
            QPainterPath face;
            face.moveTo(16, 14);
            face.cubicTo(8, 13, 6, 20, 10, 21);
            face.cubicTo(13, 23, 14, 26, 16, 27);
            face.cubicTo(18, 26, 19, 23, 22, 21);
            face.cubicTo(26, 20, 24, 13, 16, 14);
            p.drawPath(face);
            centre(p, QPointF(16, 16.5), 1.6, QColor(255, 245, 120));
        } else if (k == "morningglory") {
            p.setPen(pen(QColor(40, 140, 50), 1.6));
            p.setBrush(Qt::NoBrush);
            QPainterPath vine;
            vine.moveTo(26, 30);
            vine.cubicTo(30, 22, 22, 22, 26, 14);
            p.drawPath(vine);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(70, 170, 70));
            p.drawEllipse(QRectF(21, 18, 8, 6));
            p.setPen(pen(QColor(60, 40, 160), 1));
            p.setBrush(QColor(90, 90, 230));
            // A flower disc of radius 12 centred at (14, 14), beside the vine drawn on the right.
            p.drawEllipse(QPointF(14, 14), 12, 12);
            p.setPen(pen(QColor(220, 220, 255), 1.2));
            for (int i = 0; i < 5; ++i) {
                // Five pale ribs start straight up (−π/2) and are 72° apart. Their length of 11
                // keeps them just inside the rim of radius 12.
                const double a = -M_PI / 2 + i * 2 * M_PI / 5;
                p.drawLine(QPointF(14, 14), QPointF(14 + 11 * std::cos(a), 14 + 11 * std::sin(a)));
            }
            centre(p, QPointF(14, 14), 3, QColor(250, 250, 255));
        } else if (k == "lily") { // a big six-pointed star of long curled petals, pink at the heart, long stamens
            p.setPen(pen(QColor(40, 140, 50), 2.2));
            p.drawLine(QPointF(16, 20), QPointF(16, 31));
            p.setPen(pen(QColor(30, 120, 40), 0.8));
            p.setBrush(QColor(70, 160, 60));
            p.drawPolygon(QPolygonF{{16, 29}, {5, 22}, {16, 26}});
            p.drawPolygon(QPolygonF{{16, 27}, {27, 21}, {16, 24}});
            const QPointF c(16, 13);
            for (int i = 0; i < 6; ++i) {
                p.save();
                p.translate(c);
                // The rotations come out as −60, 0, 60, 120, 180 and 240 degrees, so the six
                // petals point up-right, right, down-right, down-left, left and up-left, and none
                // points straight up.
                p.rotate(-90 + 30 + i * 60);
                QPainterPath pet;
                pet.moveTo(0, 0);
                // The petal's tip sits at (15, 0.8), a little off its own axis, which gives each
                // petal a slight curl. The yellow band covers only the inner half, up to x = 7.5.
                pet.cubicTo(4, -4.5, 10, -3.5, 15, 0.8);
                pet.cubicTo(10, 3.5, 4, 4.5, 0, 0);
                p.setPen(pen(QColor(190, 150, 170), 0.8));
                p.setBrush(QColor(255, 250, 252));
                p.drawPath(pet);
                QPainterPath band;
                band.moveTo(0.5, 0);
                band.cubicTo(3, -1, 5.5, -0.8, 7.5, 0.2);
                band.cubicTo(5.5, 0.9, 3, 1, 0.5, 0);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(250, 200, 60));
                p.drawPath(band);
                p.restore();
            }
            p.setPen(pen(QColor(120, 160, 60), 0.9));
            // Each stamen's angle is a − 90 degrees: −150, −110, −70, −30 and 10. That fans four
            // stamens over the upper half and one slightly below the right. Each is 8 units long
            // and ends in an orange anther.
            for (double a : {-60.0, -20.0, 20.0, 60.0, 100.0}) {
                const double r = qDegreesToRadians(a - 90);
                const QPointF tip(c.x() + 8 * std::cos(r), c.y() + 8 * std::sin(r));
                p.drawLine(c, tip);
                // save/restore keeps the stamen pen alive for the next line after the anther is
                // drawn with no pen.
                p.save();
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(200, 80, 10));
                p.drawEllipse(tip, 1.4, 1.1);
                p.restore();
            }
        } else if (k.startsWith("hydrangea")) {
            // Only "hydrangea-blue" is blue; any other kind beginning with "hydrangea" gets the
            // pink.
            const QColor c = k == "hydrangea-blue" ? QColor(110, 140, 240) : QColor(220, 120, 210);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 150, 60));
            p.drawEllipse(QRectF(3, 20, 12, 9));
            p.drawEllipse(QRectF(17, 20, 12, 9));
            for (int i = 0; i < 14; ++i) {
                // The 14 florets lie on a spiral. Each step turns 2.4 radians, and the radius
                // 2.2·√(i + 0.5) makes the florets cover the disc evenly. For example, i = 0 sits
                // 1.56 from (16, 13) and i = 13 sits 2.2·√13.5 ≈ 8.1 away. Each floret's four
                // petals are turned a further i·20° so neighbouring florets don't line up.
                const double a = i * 2.4, rr = 2.2 * std::sqrt(i + 0.5);
                petals(p, QPointF(16 + rr * std::cos(a), 13 + rr * std::sin(a)), 4, 3.2, 2.6, c, i * 20);
            }
        } else if (k == "cosmos") {
            stem(p, 14, false);
            // Eight pink petals, each 10 long, turned 10° off the axes; the 2.8 disc covers their
            // meeting point.
            petals(p, head, 8, 10, 4.5, QColor(250, 130, 190), 10);
            centre(p, head, 2.8, QColor(250, 200, 0));
        } else if (k == "dandelion") {
            stem(p, 14, false);
            p.setPen(pen(QColor(30, 120, 40), 0.8));
            p.setBrush(QColor(80, 170, 60));
            // Two toothed leaves, mirror images of each other about x = 16, meeting at the stem
            // foot (16, 30).
            p.drawPolygon(QPolygonF{{16, 30}, {3, 27}, {6, 25}, {4, 23}, {9, 24}, {8, 21}, {16, 27}});
            p.drawPolygon(QPolygonF{{16, 30}, {29, 27}, {26, 25}, {28, 23}, {23, 24}, {24, 21}, {16, 27}});
            // 22 long outer rays, then 14 shorter, paler ones turned 8° so they fall between the
            // outer rays.
            petals(p, head, 22, 8, 2.2, QColor(255, 235, 30));
            petals(p, head, 14, 5, 2, QColor(255, 245, 110), 8);
        } else if (k == "chrysanthemum") {
            stem(p, 14);
            // Three rings of 24, 18 and 12 petals, each shorter and lighter than the last. They
            // are drawn outer first so the inner rings lie on top, and offset by 0, 7 and 15
            // degrees so the rings don't line up.
            petals(p, head, 24, 11, 2.8, QColor(235, 120, 0));
            petals(p, head, 18, 7.5, 2.6, QColor(250, 160, 20), 7);
            petals(p, head, 12, 4.5, 2.4, QColor(255, 190, 60), 15);
        } else if (k == "plum") { // a twig with round five-petal blossoms
            p.setPen(pen(QColor(100, 60, 30), 2.2));
            // The twig runs diagonally from lower left to upper right, under both blossoms.
            p.drawLine(QPointF(2, 30), QPointF(28, 4));
            for (QPointF c : {QPointF(11, 12), QPointF(22, 20)}) {
                p.setPen(pen(QColor(200, 40, 90), 0.8));
                p.setBrush(QColor(245, 90, 140));
                for (int i = 0; i < 5; ++i) {
                    // Five petal discs of radius 3.2, each 3.6 from the blossom centre, starting
                    // straight up and 72° apart. The discs overlap into a rounded outline.
                    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
                    p.drawEllipse(QPointF(c.x() + 3.6 * std::cos(a), c.y() + 3.6 * std::sin(a)), 3.2, 3.2);
                }
                centre(p, c, 1.8, QColor(255, 220, 80));
            }
        } else if (k == "camellia") {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(20, 110, 40));
            p.drawEllipse(QRectF(1, 18, 14, 9));
            p.drawEllipse(QRectF(17, 18, 14, 9));
            p.setPen(pen(QColor(150, 0, 20), 1));
            p.setBrush(QColor(210, 20, 40));
            for (int i = 0; i < 5; ++i) {
                const double a = -M_PI / 2 + i * 2 * M_PI / 5;
                // Five petal discs of radius 6, each 6 from (16, 14). Every disc reaches the
                // centre, so they overlap heavily into one full bloom.
                p.drawEllipse(QPointF(16 + 6 * std::cos(a), 14 + 6 * std::sin(a)), 6, 6);
            }
            centre(p, QPointF(16, 14), 3.5, QColor(255, 215, 0));
        } else if (k == "daffodil") { // yellow star of petals round a big orange trumpet, blade leaves
            p.setPen(pen(QColor(30, 120, 40), 1));
            p.setBrush(QColor(70, 165, 70));
            p.drawPolygon(QPolygonF{{12, 31}, {6, 12}, {14.5, 31}});
            p.drawPolygon(QPolygonF{{18, 31}, {27, 15}, {20.5, 31}});
            p.setPen(pen(QColor(40, 140, 50), 2));
            p.drawLine(QPointF(15.5, 31), QPointF(15.5, 18));
            const QPointF h(15.5, 11.5);
            for (int i = 0; i < 6; ++i) {
                p.save();
                p.translate(h);
                // The rotations are −90 + i·60, so one petal points straight up and the six are
                // spaced 60° apart around h.
                p.rotate(-90 + i * 60);
                QPainterPath pet;
                pet.moveTo(0, 0);
                pet.quadTo(5, -5.5, 11, 0);
                pet.quadTo(5, 5.5, 0, 0);
                p.setPen(pen(QColor(200, 160, 0), 0.8));
                p.setBrush(QColor(255, 232, 60));
                p.drawPath(pet);
                p.restore();
            }
            // The trumpet seen a little from the side: a cup with a frilled rim.
            p.setPen(pen(QColor(190, 80, 0), 1));
            p.setBrush(QColor(250, 140, 0));
            // The trumpet's body is a trapezoid, 7 units wide at h.y − 2 and widening to 11 at h.y
            // + 5, where the rim sits.
            p.drawPolygon(QPolygonF{{h.x() - 3.5, h.y() - 2}, {h.x() + 3.5, h.y() - 2}, {h.x() + 5.5, h.y() + 5}, {h.x() - 5.5, h.y() + 5}});
            QPolygonF rim;
            for (int i = 0; i < 16; ++i) {
                // 16 points around an ellipse 6 wide and 2.6 tall, centred at h.y + 5. The radius
                // alternates between 0.82 and 1.0, which makes the rim frilled. The dark ellipse
                // drawn after it is the trumpet's opening.
                const double a = i * M_PI / 8, rr = i % 2 ? 1.0 : 0.82;
                rim << QPointF(h.x() + 6 * rr * std::cos(a), h.y() + 5 + 2.6 * rr * std::sin(a));
            }
            p.setBrush(QColor(255, 110, 0));
            p.drawPolygon(rim);
            p.setBrush(QColor(200, 70, 0));
            p.drawEllipse(QPointF(h.x(), h.y() + 5), 2.8, 1.1);
        } else if (k == "daisy") { // white petals all round a big yellow eye, seen from the front
            p.setPen(pen(QColor(40, 140, 50), 2.2));
            p.drawLine(QPointF(16, 20), QPointF(16, 31));
            p.setPen(pen(QColor(30, 120, 40), 0.8));
            p.setBrush(QColor(70, 170, 70));
            p.drawPolygon(QPolygonF{{16, 29}, {8, 25}, {10, 24}, {7, 22}, {11, 22}, {16, 27}});
            // Sixteen petals 12.5 long around (16, 13); the 4.6 eye drawn next hides their inner
            // ends.
            petals(p, QPointF(16, 13), 16, 12.5, 3.4, QColor(252, 252, 250));
            centre(p, QPointF(16, 13), 4.6, QColor(255, 200, 0));
        } else if (k == "violet") {
            stem(p, 16);
            p.setPen(pen(QColor(70, 20, 110), 0.8));
            p.setBrush(QColor(130, 60, 190));
            // Five overlapping ellipses: two upper petals, two side petals and a larger lower lip,
            // drawn in that order so the lip lies on top.
            p.drawEllipse(QRectF(8, 3, 8, 9));
            p.drawEllipse(QRectF(16, 3, 8, 9));
            p.drawEllipse(QRectF(5, 9, 9, 7));
            p.drawEllipse(QRectF(18, 9, 9, 7));
            p.drawEllipse(QRectF(11, 11, 10, 9));
            centre(p, QPointF(16, 12), 1.6, QColor(255, 230, 60));
        } else if (k == "rapeseed") { // clusters of small yellow flowers
            p.setPen(pen(QColor(40, 140, 50), 1.6));
            // Three stalks start at x = 8, 16 and 24 at height 14 and all meet at (16, 30).
            for (double x : {8.0, 16.0, 24.0})
                p.drawLine(QPointF(x, 14), QPointF(16, 30));
            for (QPointF c : {QPointF(8, 9), QPointF(16, 6), QPointF(24, 10), QPointF(12, 15), QPointF(20, 15)})
                petals(p, c, 4, 3.6, 3.2, QColor(255, 225, 0), 45);
        }
    };
}

// --------------------------------------------------------------- landscapes

Draw scene(const QString &k) {
    return [k](QPainter &p, const QRectF &r) {
        Local l(p, r, 32);
        QPainterPath frame;
        // Every scene is cut to a rounded square inset 1 unit from the cell edge. Shapes that run
        // past it, such as polygons reaching x = −3 or 38, are clipped to the frame.
        frame.addRoundedRect(QRectF(1, 1, 30, 30), 4, 4);
        p.setClipPath(frame);
        p.setPen(Qt::NoPen);
        if (k == "river") { // a river winding through green fields
            // The two hill ellipses reach below the horizon at y = 12. The field filled next
            // covers their lower parts, so only their tops show above the horizon.
            p.fillRect(QRectF(0, 0, 32, 12), QColor(150, 210, 250));
            p.setBrush(QColor(90, 150, 80));
            p.drawEllipse(QRectF(-6, 6, 26, 14));
            p.setBrush(QColor(120, 180, 90));
            p.drawEllipse(QRectF(12, 7, 26, 12));
            p.fillRect(QRectF(0, 12, 32, 20), QColor(130, 200, 90));
            QPainterPath river;
            // The river is 3 units wide where it meets the horizon (x 13 to 16) and 14 wide at the
            // bottom edge (x 12 to 26), so it seems to come toward the viewer.
            river.moveTo(13, 12);
            river.cubicTo(20, 16, 4, 22, 12, 32);
            river.lineTo(26, 32);
            river.cubicTo(14, 24, 26, 16, 16, 12);
            river.closeSubpath();
            p.setBrush(QColor(60, 130, 220));
            p.drawPath(river);
        } else if (k == "village") { // a mountain village among rice fields
            p.fillRect(QRectF(0, 0, 32, 32), QColor(170, 220, 250));
            p.setBrush(QColor(60, 130, 70));
            p.drawPolygon(QPolygonF{{-4, 18}, {10, 4}, {22, 14}, {28, 8}, {38, 18}});
            p.fillRect(QRectF(0, 17, 32, 15), QColor(150, 210, 90));
            p.setPen(pen(QColor(100, 160, 60), 1));
            for (double y : {22.0, 27.0})
                p.drawLine(QPointF(0, y), QPointF(32, y));
            p.setPen(pen(QColor(60, 40, 30), 0.8));
            p.setBrush(QColor(200, 80, 50));
            // One house, drawn after the field lines so it sits on them: a red roof triangle over
            // a pale wall 7 wide and 4 tall.
            p.drawPolygon(QPolygonF{{6, 19}, {11, 14}, {16, 19}});
            p.setBrush(QColor(250, 240, 220));
            p.drawRect(QRectF(7.5, 19, 7, 4));
        } else if (k == "fuji") { // one broad cone with a flat top under a jagged cap of snow
            p.fillRect(QRectF(0, 0, 32, 32), QColor(175, 220, 250));
            p.setBrush(QColor(60, 90, 165));
            // The cone has a flat top from x = 12 to 20 at y = 8. Its sides run past both edges
            // and are clipped by the frame.
            p.drawPolygon(QPolygonF{{-3, 29}, {12, 8}, {20, 8}, {35, 29}});
            p.setBrush(QColor(252, 252, 255));
            // The snow cap starts along the same flat top. Its lower edge then zigzags between
            // heights 13.5–15 and 17.5, which gives the jagged line.
            p.drawPolygon(QPolygonF{{12, 8}, {20, 8}, {25, 15}, {22.5, 14}, {20.5, 17}, {18, 13.5}, {16, 17.5},
                                    {13.5, 13.5}, {11, 17}, {9.5, 14}, {7, 15}});
            p.setBrush(QColor(70, 150, 70));
            // A green strip over the foot of the cone, from y = 27 down.
            p.drawRect(QRectF(0, 27, 32, 5));
        } else if (k == "mountain") { // green hills with woods
            p.fillRect(QRectF(0, 0, 32, 32), QColor(190, 230, 250));
            QPainterPath back;
            back.moveTo(-2, 32);
            back.quadTo(8, 0, 24, 6);
            back.quadTo(32, 10, 34, 18);
            back.lineTo(34, 32);
            p.setBrush(QColor(40, 120, 60));
            p.drawPath(back);
            QPainterPath front;
            front.moveTo(-2, 32);
            front.quadTo(-1, 18, 8, 16);
            front.quadTo(14, 15, 20, 22);
            front.quadTo(28, 16, 34, 20);
            front.lineTo(34, 32);
            p.setBrush(QColor(110, 185, 70));
            p.drawPath(front);
            p.setBrush(QColor(30, 100, 45));
            // Five triangular trees, 5 tall and 4.4 wide at the base. Four stand on the front hill
            // and the one at (18, 9) on the back hill.
            for (QPointF t : {QPointF(6, 20), QPointF(11, 21), QPointF(25, 23), QPointF(29, 22), QPointF(18, 9)})
                p.drawPolygon(QPolygonF{{t.x(), t.y() - 4}, {t.x() + 2.2, t.y() + 1}, {t.x() - 2.2, t.y() + 1}});
        } else if (k == "snowmountain") { // a row of sharp white peaks, shaded blue, in a deep sky
            p.fillRect(QRectF(0, 0, 32, 32), QColor(60, 120, 210));
            const QPolygonF ridge{{-2, 32}, {-2, 20}, {6, 9}, {10, 14}, {17, 3}, {23, 12}, {27, 8}, {34, 18}, {34, 32}};
            p.setBrush(QColor(250, 252, 255));
            p.drawPolygon(ridge);
            p.setBrush(QColor(150, 175, 210));
            // Each shaded quadrilateral starts at a peak of the ridge (6, 9), (17, 3) or (27, 8)
            // and covers that peak's right-hand face.
            p.drawPolygon(QPolygonF{{6, 9}, {10, 14}, {7, 20}, {8, 13}});
            p.drawPolygon(QPolygonF{{17, 3}, {23, 12}, {19, 21}, {20, 11}});
            p.drawPolygon(QPolygonF{{27, 8}, {34, 18}, {30, 22}, {30, 14}});
            p.setBrush(QColor(30, 90, 60));
            // Four dark fir triangles, 8 tall, along the foot of the ridge.
            for (double x : {4.0, 11.0, 20.0, 27.0})
                p.drawPolygon(QPolygonF{{x, 23}, {x + 3, 31}, {x - 3, 31}});
        } else if (k == "sunset") { // a red sun sinking into the sea, crows flying home
            QLinearGradient sky(0, 0, 0, 20);
            sky.setColorAt(0, QColor(240, 90, 50));
            sky.setColorAt(1, QColor(255, 190, 70));
            p.fillRect(QRectF(0, 0, 32, 20), sky);
            p.setBrush(QColor(225, 40, 30));
            // The sun is centred on the horizon at y = 20. The sea filled next covers its lower
            // half, so it looks half sunk.
            p.drawEllipse(QPointF(16, 20), 8, 8);
            p.fillRect(QRectF(0, 20, 32, 12), QColor(70, 50, 110));
            p.setBrush(QColor(255, 150, 60));
            for (int i = 0; i < 4; ++i)
                p.drawRect(QRectF(16 - 7 + i * 1.5, 22 + i * 2.5, 14 - i * 3, 1.2));
            p.setPen(pen(QColor(30, 20, 20), 1.2));
            p.setBrush(Qt::NoBrush);
            for (QPointF b : {QPointF(6, 6), QPointF(11, 9), QPointF(25, 5)})
                p.drawPolyline(QPolygonF{{b.x() - 2.5, b.y() - 1}, {b.x(), b.y() + 0.6}, {b.x() + 2.5, b.y() - 1}});
        } else if (k == "nighttown") { // a moon over dark houses with lit windows
            p.fillRect(QRectF(0, 0, 32, 32), QColor(15, 25, 70));
            p.setBrush(QColor(255, 225, 80));
            QPainterPath moon;
            moon.addEllipse(QPointF(23, 8), 5.5, 5.5);
            QPainterPath bite;
            bite.addEllipse(QPointF(20.5, 6), 5, 5);
            // The crescent is the moon disc minus a disc of radius 5 offset up and to the left.
            // The stars after it reuse the same yellow brush.
            p.drawPath(moon.subtracted(bite));
            for (QPointF st : {QPointF(5, 4), QPointF(12, 9), QPointF(9, 2.5), QPointF(29, 16)})
                p.drawEllipse(st, 0.7, 0.7);
            struct Block {
                double x, top, w;
            };
            // Each block is an x position, a roof height and a width. The widths add up to 33, so
            // the last block runs past the right edge and is clipped.
            const Block blocks[] = {{0, 16, 8}, {8, 11, 7}, {15, 19, 6}, {21, 14, 6}, {27, 20, 6}};
            for (const Block &b : blocks) {
                p.setBrush(QColor(50, 55, 90));
                p.drawRect(QRectF(b.x, b.top, b.w, 32 - b.top));
                p.setBrush(QColor(255, 215, 90));
                // Windows are spaced 4 apart vertically from top + 2 while y < 30, and 3 apart
                // horizontally while x < b.x + b.w − 2. A window is drawn only if int(x·3 + y) is
                // not a multiple of 4. For example, x = 1.5, y = 18 gives 22, remainder 2, so that
                // window is lit.
                for (double y = b.top + 2; y < 30; y += 4)
                    for (double x = b.x + 1.5; x < b.x + b.w - 2; x += 3)
                        if (int(x * 3 + y) % 4)
                            p.drawRect(QRectF(x, y, 1.5, 1.8));
            }
        } else if (k == "park") { // a tree, a swing and a bench on the grass
            p.fillRect(QRectF(0, 0, 32, 32), QColor(195, 232, 252));
            p.fillRect(QRectF(0, 19, 32, 13), QColor(120, 200, 90));
            p.setBrush(QColor(120, 80, 40));
            // The tree is a trunk with three green ellipses drawn over its top for the crown.
            p.drawRect(QRectF(6, 11, 2.6, 12));
            p.setBrush(QColor(40, 150, 60));
            p.drawEllipse(QPointF(7.3, 8), 6.5, 6);
            p.drawEllipse(QPointF(4, 12), 3.5, 3);
            p.drawEllipse(QPointF(11, 12), 3.5, 3);
            // swing: a red frame, two chains and a yellow seat
            p.setPen(pen(QColor(210, 50, 40), 1.8));
            // The swing frame is two slanted legs meeting a crossbar at y = 6. The chains hang
            // from it at x = 21 and 25 down to the seat at y = 16.5.
            p.drawLine(QPointF(16, 23), QPointF(19, 6));
            p.drawLine(QPointF(30, 23), QPointF(27, 6));
            p.drawLine(QPointF(17.5, 6), QPointF(28.5, 6));
            p.setPen(pen(QColor(90, 90, 90), 0.9));
            p.drawLine(QPointF(21, 6.5), QPointF(21, 17));
            p.drawLine(QPointF(25, 6.5), QPointF(25, 17));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(250, 200, 0));
            p.drawRect(QRectF(19.8, 16.5, 6.4, 2));
            // bench
            p.setBrush(QColor(150, 90, 40));
            // The bench is two slats at y = 23 and 26, with legs starting at 27.5 under the lower
            // slat.
            p.drawRect(QRectF(3, 23, 11, 1.8));
            p.drawRect(QRectF(3, 26, 11, 1.8));
            p.setBrush(QColor(80, 60, 40));
            p.drawRect(QRectF(4, 27.5, 1.4, 3.5));
            p.drawRect(QRectF(11.6, 27.5, 1.4, 3.5));
        }
        // Clipping is switched off before returning so the rounded frame does not stay on the
        // painter after this stamp.
        p.setClipping(false);
    };
}

// ------------------------------------------------------------------- people

Draw person(const QString &k) {
    return [k](QPainter &p, const QRectF &r) {
        Local l(p, r, 32);
        // The skin colour is shared by every bare arm, leg and hand below.
        const QColor skin(255, 204, 120);
        // Sets the pen for each stroke itself, so a limb never takes its colour or width from
        // whatever was drawn before it.
        auto limb = [&](QPointF a, QPointF b, const QColor &c, double w = 2.4) {
            p.setPen(pen(c, w));
            p.drawLine(a, b);
        };
        // Places one shoe just outside each leg: the ellipses are centred at x0 − 0.6 and x1 +
        // 0.6. The defaults 13 and 19 suit legs near x = 13.2 and 18.8.
        auto shoes = [&](double y, const QColor &c, double x0 = 13, double x1 = 19) {
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawEllipse(QPointF(x0 - 0.6, y), 2, 1.1);
            p.drawEllipse(QPointF(x1 + 0.6, y), 2, 1.1);
        };
        // Sets a fill with an outline 140% darker, used for clothes and bags.
        auto fill = [&](const QColor &c) {
            p.setPen(pen(c.darker(140), 0.8));
            p.setBrush(c);
        };
        // Renders the emoji named by code into a square of side size, centred on x = 16 with its
        // top at top. It is called last in every branch so the face covers the neck end of the
        // body.
        auto head = [&](const char *code, double size, double top) {
            renderer(code)->render(&p, QRectF(16 - size / 2, top, size, size));
        };
        // The child's head is 15 across and starts at y = 5, with the body beginning at 19. The
        // grown-ups' heads are about 11.5 across and start at y = 0. This makes a child about 5
        // units shorter with a larger head in proportion.
        if (k == "boy") { // a child: big head, short; T-shirt and shorts
            limb({10, 20.5}, {7.5, 25.5}, skin);
            limb({22, 20.5}, {24.5, 25.5}, skin);
            limb({13.2, 27}, {13.2, 30}, skin);
            limb({18.8, 27}, {18.8, 30}, skin);
            fill(QColor(40, 120, 220));
            p.drawRoundedRect(QRectF(9.5, 19, 13, 7), 2, 2);
            fill(QColor(40, 50, 90));
            p.drawRect(QRectF(10.5, 25, 11, 3));
            shoes(30.8, QColor(60, 60, 60));
            head("1f466", 15, 5);
        } else if (k == "girl") { // a child in a skirt
            limb({10.5, 20.5}, {8, 25.5}, skin);
            limb({21.5, 20.5}, {24, 25.5}, skin);
            limb({13.2, 27}, {13.2, 30}, skin);
            limb({18.8, 27}, {18.8, 30}, skin);
            fill(QColor(240, 80, 130));
            p.drawPolygon(QPolygonF{{11, 19}, {21, 19}, {24.5, 27.5}, {7.5, 27.5}});
            shoes(30.8, QColor(200, 40, 60));
            head("1f467", 15, 5);
        } else if (k == "father") { // a tall grown-up in a suit and tie, with a bag
            // The arms are drawn in the jacket colour at width 3 and go first, so the jacket drawn
            // next covers their shoulder ends.
            limb({10, 12}, {8, 21}, QColor(55, 65, 90), 3);
            limb({22, 12}, {24, 21}, QColor(55, 65, 90), 3);
            fill(QColor(45, 50, 65));
            p.drawRect(QRectF(10.6, 21, 4.6, 9));
            p.drawRect(QRectF(16.8, 21, 4.6, 9));
            fill(QColor(55, 65, 90));
            p.drawPolygon(QPolygonF{{9.5, 11}, {22.5, 11}, {22, 22.5}, {10, 22.5}});
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(250, 250, 250));
            // A white shirt triangle at the collar with the red tie drawn over it, both without
            // outlines.
            p.drawPolygon(QPolygonF{{13.5, 11}, {18.5, 11}, {16, 17}});
            p.setBrush(QColor(220, 30, 40));
            p.drawPolygon(QPolygonF{{15.3, 11.5}, {16.7, 11.5}, {16.9, 16.5}, {16, 18}, {15.1, 16.5}});
            fill(QColor(140, 80, 30));
            // The bag hangs at the right, near where the right sleeve ends at (24, 21).
            p.drawRoundedRect(QRectF(22.5, 20, 7, 6), 1, 1);
            shoes(30.8, QColor(20, 20, 20));
            head("1f468", 11.5, 0);
        } else if (k == "mother") { // a tall grown-up in a long dress, with a handbag
            limb({10, 12.5}, {7.5, 20}, skin);
            limb({22, 12.5}, {24.5, 20}, skin);
            limb({14, 27}, {14, 30}, skin);
            limb({18, 27}, {18, 30}, skin);
            fill(QColor(230, 110, 40));
            p.drawPolygon(QPolygonF{{10.5, 11}, {21.5, 11}, {25, 28}, {7, 28}});
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 240, 200));
            // A pale band across the dress at y = 17, drawn with no pen.
            p.drawRect(QRectF(10.3, 17, 11.4, 1.6));
            fill(QColor(200, 40, 90));
            // The handbag hangs at the left, near where the left arm ends at (7.5, 20).
            p.drawRoundedRect(QRectF(3, 19, 6.5, 5.5), 1.5, 1.5);
            // Shoe positions 14 and 18 match this figure's legs, which stand closer together than
            // the defaults.
            shoes(30.8, QColor(180, 40, 50), 14, 18);
            head("1f469", 11.5, 0);
        } else if (k == "grandpa") { // a grown-up in a cardigan, leaning on a stick
            limb({10, 12.5}, {8.5, 21}, QColor(150, 110, 60), 3);
            limb({22, 12.5}, {24.5, 19}, QColor(150, 110, 60), 3);
            fill(QColor(120, 120, 120));
            p.drawRect(QRectF(10.6, 21, 4.6, 9));
            p.drawRect(QRectF(16.8, 21, 4.6, 9));
            fill(QColor(150, 110, 60));
            p.drawPolygon(QPolygonF{{9.5, 11.5}, {22.5, 11.5}, {22, 23}, {10, 23}});
            // The stick runs from (25.5, 18) down to the ground at (27, 31), and a short handle
            // runs back toward the right hand at (24.5, 19).
            limb({25.5, 18}, {27, 31}, QColor(110, 60, 20), 1.6);
            limb({25.5, 18}, {23.5, 18.5}, QColor(110, 60, 20), 1.6);
            shoes(30.8, QColor(60, 40, 20));
            head("1f474", 12, 0);
        } else if (k == "grandma") { // a grown-up in a long skirt and shawl, with a stick
            limb({10, 12.5}, {8, 20}, QColor(170, 120, 190), 3);
            limb({22, 12.5}, {24.5, 19}, QColor(170, 120, 190), 3);
            fill(QColor(110, 70, 130));
            // The skirt starts at y = 16 and the shawl drawn next covers its top, coming to a
            // point at (16, 20).
            p.drawPolygon(QPolygonF{{10.5, 16}, {21.5, 16}, {23, 29.5}, {9, 29.5}});
            fill(QColor(170, 120, 190));
            p.drawPolygon(QPolygonF{{9.5, 11.5}, {22.5, 11.5}, {22, 18}, {16, 20}, {10, 18}});
            limb({25.5, 18}, {27, 31}, QColor(110, 60, 20), 1.6);
            limb({25.5, 18}, {23.5, 18.5}, QColor(110, 60, 20), 1.6);
            shoes(30.8, QColor(60, 40, 20), 13.5, 18.5);
            head("1f475", 12, 0);
        } else if (k == "baby") { // a baby wrapped in a blanket
            fill(QColor(160, 215, 250));
            // A corner radius of 7 on a 17-by-16 rectangle makes the blanket almost a capsule; the
            // blue line across it is a fold.
            p.drawRoundedRect(QRectF(7.5, 15, 17, 16), 7, 7);
            p.setPen(pen(QColor(90, 150, 220), 1));
            p.drawLine(QPointF(9, 22), QPointF(23, 26));
            limb({12, 20}, {14, 21}, skin, 2.6);
            limb({20, 20}, {18, 21}, skin, 2.6);
            // The head is larger here (17 across) and is drawn over the top of the blanket.
            head("1f476", 17, 0.5);
        }
    };
}

// ---------------------------------------------------------------- creatures

Draw creature(const QString &k) {
    return [k](QPainter &p, const QRectF &r) {
        Local l(p, r, 32);
        if (k == "kabuto") { // a rhinoceros beetle from the side: the forked horn is the point of it
            const QColor shell(110, 50, 20), dark(55, 25, 10);
            p.setPen(pen(dark, 1.2));
            // The three legs are drawn first so the body covers their upper ends; each bends back
            // and then down to y = 30.
            for (double x : {12.0, 18.0, 24.0}) {
                p.drawPolyline(QPolygonF{{x, 22}, {x - 2.5, 26}, {x - 1, 30}});
            }
            p.setPen(pen(dark, 1));
            p.setBrush(shell);
            // The brown body, then a large dark head and a smaller dark part in front of it,
            // overlapping in that order.
            p.drawEllipse(QRectF(11, 9, 20, 15));
            p.setBrush(dark);
            p.drawEllipse(QRectF(5.5, 11.5, 9, 10));
            p.drawEllipse(QRectF(2.5, 17, 5, 4.5));
            p.setPen(pen(QColor(200, 140, 90), 1.2));
            // The arc's angles are in sixteenths of a degree: it starts at 60° and spans 70°
            // across the upper body as a pale highlight.
            p.drawArc(QRectF(14, 11, 14, 10), 60 * 16, 70 * 16);
            p.setPen(pen(dark, 0.8));
            // A dark line along the body at y = 16.5 for the seam between the wing cases.
            p.drawLine(QPointF(14, 16.5), QPointF(31, 16.5));
            // the big horn, from the head, curving up and split at the tip
            QPainterPath horn;
            // The horn rises from the head at (3, 19.5) in one cubic curve, forks into two tips
            // around y = 1, and comes back down a second curve. The path is closed so it fills as
            // one shape.
            horn.moveTo(3, 19.5);
            horn.cubicTo(0, 14, 0.5, 8, 3.5, 4);
            horn.lineTo(1.5, 1);
            horn.lineTo(4.2, 2.8);
            horn.lineTo(6.2, 0.8);
            horn.lineTo(5.4, 4.6);
            horn.cubicTo(3.5, 9, 4, 14, 6.5, 18.5);
            horn.closeSubpath();
            p.setPen(pen(dark, 0.8));
            p.setBrush(dark);
            p.drawPath(horn);
            // the short horn of the thorax
            p.drawPolygon(QPolygonF{{8, 12.5}, {11, 8}, {12.5, 8.5}, {11.5, 13}});
        }
    };
}

// ----------------------------------------------------------------- patterns

// Patterns fill the whole cell and repeat with a period that divides 32,
// so stamps laid side by side join without a seam. No pure white: the
// whole cell is opaque.
Draw pattern(const QString &k) {
    // As with the other drawings, the lambda keeps its own copy of k, and a kind that matches no
    // branch draws nothing.
    return [k](QPainter &p, const QRectF &r) {
        Local l(p, r, 32);
        p.setPen(Qt::NoPen);
        // Every pattern first fills the whole 32-unit cell so no part of it is left uncovered.
        auto bg = [&](const QColor &c) { p.fillRect(QRectF(0, 0, 32, 32), c); };
        const QColor light(238, 238, 232); // below the white snap, so it stays opaque
        if (k == "stripes-h") {
            bg(light);
            p.setBrush(QColor(230, 50, 50));
            // Red stripes 4 tall start every 8 units (0, 8, 16, 24), so the bands and gaps are
            // equal and the repeat is 8.
            for (int y = 0; y < 32; y += 8)
                p.drawRect(QRectF(0, y, 32, 4));
        } else if (k == "stripes-v") {
            bg(light);
            p.setBrush(QColor(40, 100, 220));
            for (int x = 0; x < 32; x += 8)
                p.drawRect(QRectF(x, 0, 4, 32));
        } else if (k == "stripes-d") {
            bg(QColor(30, 30, 30));
            p.setBrush(QColor(255, 210, 0));
            // Each band is a parallelogram 4 units wide that shifts 32 to the right over the 32
            // rows. Starts from −32 to 56 make sure bands entering at the lower left and leaving
            // at the upper right still cover those corners.
            for (int i = -32; i < 64; i += 8)
                p.drawPolygon(QPolygonF{{double(i), 0}, {i + 4.0, 0}, {i + 36.0, 32}, {i + 32.0, 32}});
        } else if (k == "dots") {
            bg(QColor(255, 150, 180));
            p.setBrush(light);
            for (int y = 0; y < 32; y += 8)
                for (int x = -8; x < 32; x += 8)
                    p.drawEllipse(QPointF(x + 4 + ((y / 8) % 2) * 4, y + 4), 2, 2);
        } else if (k == "checks") {
            bg(light);
            p.setBrush(QColor(20, 120, 80));
            for (int y = 0; y < 32; y += 8)
                for (int x = (y / 8) % 2 * 8; x < 32; x += 16)
                    p.drawRect(QRectF(x, y, 8, 8));
        } else if (k == "bricks") {
            bg(QColor(200, 195, 185));
            p.setBrush(QColor(190, 80, 50));
            for (int row = 0; row < 4; ++row)
                for (int x = -16; x < 32; x += 16)
                    p.drawRect(QRectF(x + (row % 2) * 8 + 1, row * 8 + 1, 15, 7));
        } else if (k == "grass") {
            bg(QColor(110, 190, 80));
            p.setPen(pen(QColor(50, 130, 40), 1.2));
            for (int y = 0; y < 32; y += 8)
                for (int x = 0; x < 32; x += 8) {
                    // Each 8-unit cell holds one two-blade tuft, and odd rows are shifted 4. The
                    // longest blade ends at ox + 4, which is at most 32.
                    const double ox = x + ((y / 8) % 2) * 4;
                    p.drawLine(QPointF(ox + 2, y + 6), QPointF(ox + 1, y + 2));
                    p.drawLine(QPointF(ox + 2, y + 6), QPointF(ox + 4, y + 1.5));
                }
        } else if (k == "water") {
            bg(QColor(90, 160, 230));
            p.setPen(pen(QColor(220, 240, 255), 1.4));
            p.setBrush(Qt::NoBrush);
            for (int y = 4; y < 32; y += 8) {
                QPainterPath w;
                w.moveTo(-8, y);
                for (int x = -8; x < 40; x += 8)
                    w.quadTo(x + 2, y - 3, x + 4, y), w.quadTo(x + 6, y + 3, x + 8, y);
                p.drawPath(w);
            }
        } else if (k == "sand") {
            bg(QColor(235, 210, 150));
            p.setBrush(QColor(180, 140, 80));
            // fixed scatter on a 16-unit tile, repeated 2 x 2
            const QPointF d[] = {{2, 3}, {7, 1}, {12, 4}, {5, 8}, {10, 10}, {14, 12}, {3, 13}, {8, 15}};
            // The same eight grains are placed in each 16-unit quarter: offsets 0 and 16 on each
            // axis.
            for (int ty = 0; ty < 32; ty += 16)
                for (int tx = 0; tx < 32; tx += 16)
                    for (auto q : d)
                        p.drawEllipse(QPointF(tx + q.x(), ty + q.y()), 0.8, 0.8);
        } else if (k == "tiles") {
            bg(QColor(150, 150, 150));
            p.setBrush(QColor(200, 230, 240));
            for (int y = 0; y < 32; y += 8)
                for (int x = 0; x < 32; x += 8)
                    p.drawRect(QRectF(x + 0.5, y + 0.5, 7, 7));
        } else if (k == "cobbles") {
            bg(QColor(110, 100, 90));
            p.setBrush(QColor(175, 165, 150));
            for (int y = 0; y < 32; y += 8)
                for (int x = -8; x < 40; x += 8)
                    p.drawRoundedRect(QRectF(x + ((y / 8) % 2) * 4 + 0.7, y + 0.7, 6.6, 6.6), 2.5, 2.5);
        } else if (k == "planks") {
            bg(QColor(120, 75, 40));
            for (int i = 0; i < 4; ++i) {
                // Four boards in two alternating shades. Each is 7 tall starting 0.6 into its
                // 8-unit row, so the dark background shows as a thin gap between boards.
                p.setBrush(i % 2 ? QColor(200, 140, 80) : QColor(185, 125, 70));
                p.drawRect(QRectF(0, i * 8 + 0.6, 32, 7));
            }
            p.setPen(pen(QColor(120, 75, 40), 0.8));
            for (int i = 0; i < 4; ++i)
                p.drawLine(QPointF(8 + (i % 2) * 16, i * 8 + 1), QPointF(8 + (i % 2) * 16, i * 8 + 7.5));
        } else if (k == "lattice") {
            bg(QColor(240, 225, 190));
            p.setPen(pen(QColor(130, 80, 40), 1.6));
            // Lines in both diagonal directions every 8 units. i runs from −32 to 64 so the lines
            // also cover the corners.
            for (int i = -32; i <= 64; i += 8) {
                p.drawLine(QPointF(i, 0), QPointF(i + 32, 32));
                p.drawLine(QPointF(i, 32), QPointF(i + 32, 0));
            }
        } else if (k == "zigzag") {
            bg(QColor(255, 240, 200));
            p.setPen(pen(QColor(240, 110, 30), 2.2));
            for (int y = 4; y < 32; y += 8) {
                QPolygonF z;
                for (int x = -4; x <= 36; x += 4)
                    z << QPointF(x, y + ((x / 4) % 2 ? -2.5 : 2.5));
                p.drawPolyline(z);
            }
        } else if (k == "waves") { // overlapping arcs of the sea
            bg(QColor(30, 80, 160));
            // Rows are painted from y = 32 up to y = 0, so each row lies on top of the row below
            // it. Odd rows are shifted 8, and scale centres are 16 apart.
            for (int row = 4; row >= 0; --row)
                for (int x = -8; x <= 40; x += 16) {
                    const QPointF c(x + (row % 2) * 8, row * 8);
                    // The radius goes 8, 5.3, 2.6. int(rr) is even for 8 and 2 (dark) and odd for
                    // 5 (light), so each scale is a dark disc, a light ring and a dark core. The
                    // outer dark disc hides part of the row beneath.
                    for (double rr = 8; rr > 1; rr -= 2.7) {
                        p.setBrush(int(rr) % 2 ? QColor(240, 245, 255) : QColor(30, 80, 160));
                        p.drawEllipse(c, rr, rr);
                    }
                }
        } else if (k == "diamonds") {
            bg(QColor(250, 220, 120));
            p.setBrush(QColor(160, 60, 140));
            for (int y = 0; y <= 32; y += 16)
                for (int x = 0; x <= 32; x += 16)
                    p.drawPolygon(QPolygonF{{double(x), y - 6.0}, {x + 6.0, double(y)}, {double(x), y + 6.0}, {x - 6.0, double(y)}});
        } else if (k == "stars") {
            bg(QColor(20, 30, 90));
            p.setBrush(QColor(255, 220, 60));
            for (int y = 0; y < 32; y += 16)
                for (int x = 0; x < 32; x += 16)
                    for (QPointF c : {QPointF(x + 4, y + 4), QPointF(x + 12, y + 12)}) {
                        QPolygonF s;
                        for (int i = 0; i < 10; ++i) {
                            // Ten vertices alternate between an outer radius of 3.4 and an inner
                            // radius of 1.4, starting straight up, which gives a five-point star.
                            const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? 1.4 : 3.4;
                            s << QPointF(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
                        }
                        p.drawPolygon(s);
                    }
        } else if (k == "hearts") {
            bg(QColor(255, 225, 235));
            p.setBrush(QColor(230, 50, 100));
            for (int y = 0; y < 32; y += 16)
                for (int x = 0; x < 32; x += 16)
                    for (QPointF c : {QPointF(x + 4, y + 4), QPointF(x + 12, y + 12)}) {
                        QPainterPath h;
                        // The heart starts at its bottom point 3.5 below c and curves out and up
                        // through two lobes to a notch at c.y − 1.8, then back down the
                        // mirror-image curve.
                        h.moveTo(c.x(), c.y() + 3.5);
                        h.cubicTo(c.x() - 5, c.y(), c.x() - 3, c.y() - 4.5, c.x(), c.y() - 1.8);
                        h.cubicTo(c.x() + 3, c.y() - 4.5, c.x() + 5, c.y(), c.x(), c.y() + 3.5);
                        p.drawPath(h);
                    }
        } else if (k == "rooftiles") {
            bg(QColor(50, 60, 80));
            for (int row = 0; row < 4; ++row)
                for (int x = -8; x < 40; x += 8) {
                    p.setBrush(QColor(100, 115, 140));
                    // The chord starts at 180° and runs 180° counter-clockwise, which is the lower
                    // half of an ellipse 8 wide and 11 tall. Its flat top is at row·8 + 1.5 and
                    // its round bottom at row·8 + 7. Odd rows are shifted 4.
                    p.drawChord(QRectF(x + (row % 2) * 4, row * 8 - 4, 8, 11), 180 * 16, 180 * 16);
                }
        } else if (k == "ricefield") {
            bg(QColor(140, 200, 220));
            p.setPen(pen(QColor(40, 150, 50), 1.4));
            for (int y = 2; y < 32; y += 4)
                for (int x = 2; x < 32; x += 4) {
                    // Each seedling is a V of two strokes rising from y + 1.5, placed every 4
                    // units over the blue-grey water.
                    p.drawLine(QPointF(x, y + 1.5), QPointF(x - 1, y - 1));
                    p.drawLine(QPointF(x, y + 1.5), QPointF(x + 1, y - 1));
                }
        } else if (k == "snow") {
            bg(QColor(160, 200, 240));
            p.setBrush(QColor(250, 250, 255));
            const QPointF d[] = {{3, 3}, {11, 6}, {6, 12}, {14, 14}};
            for (int ty = 0; ty < 32; ty += 16)
                for (int tx = 0; tx < 32; tx += 16)
                    for (auto q : d)
                        p.drawEllipse(QPointF(tx + q.x(), ty + q.y()), 1.6, 1.6);
        }
    };
}
