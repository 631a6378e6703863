// Our own flowers, scenes and tiling patterns.
#include "draw.h"
#include "drawkit.h"

#include <QHash>
#include <QPainterPath>
#include <QtMath>

using namespace drawkit;

namespace {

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

void centre(QPainter &p, QPointF c, double r, const QColor &col) {
    p.setPen(pen(col.darker(140), 0.8));
    p.setBrush(col);
    p.drawEllipse(c, r, r);
}

} // namespace

Draw flower(const QString &k) {
    return [k](QPainter &p, const QRectF &r) {
        Local l(p, r, 32);
        const QPointF head(16, 11);
        if (k.startsWith("tulip")) {
            const QColor c = k == "tulip-red" ? QColor(230, 40, 40) : k == "tulip-yellow" ? QColor(250, 200, 0)
                                                                                          : QColor(250, 120, 170);
            stem(p, 14);
            QPainterPath t;
            t.moveTo(9, 5);
            t.lineTo(12.5, 9);
            t.lineTo(16, 4);
            t.lineTo(19.5, 9);
            t.lineTo(23, 5);
            t.quadTo(24, 17, 16, 18);
            t.quadTo(8, 17, 9, 5);
            p.setPen(pen(c.darker(150), 1));
            p.setBrush(c);
            p.drawPath(t);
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
            p.drawEllipse(QPointF(14, 14), 12, 12);
            p.setPen(pen(QColor(220, 220, 255), 1.2));
            for (int i = 0; i < 5; ++i) {
                const double a = -M_PI / 2 + i * 2 * M_PI / 5;
                p.drawLine(QPointF(14, 14), QPointF(14 + 11 * std::cos(a), 14 + 11 * std::sin(a)));
            }
            centre(p, QPointF(14, 14), 3, QColor(250, 250, 255));
        } else if (k == "lily") {
            stem(p, 16);
            p.setPen(pen(QColor(180, 170, 120), 1));
            p.setBrush(QColor(255, 252, 235));
            for (double a : {-35.0, 0.0, 35.0}) {
                p.save();
                p.translate(16, 18);
                p.rotate(a - 90);
                p.drawEllipse(QRectF(0, -4, 16, 8));
                p.restore();
            }
            p.setPen(pen(QColor(200, 120, 20), 1));
            p.drawLine(QPointF(16, 12), QPointF(14, 7));
            p.drawLine(QPointF(16, 12), QPointF(18, 7));
        } else if (k.startsWith("hydrangea")) {
            const QColor c = k == "hydrangea-blue" ? QColor(110, 140, 240) : QColor(220, 120, 210);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 150, 60));
            p.drawEllipse(QRectF(3, 20, 12, 9));
            p.drawEllipse(QRectF(17, 20, 12, 9));
            for (int i = 0; i < 14; ++i) {
                const double a = i * 2.4, rr = 2.2 * std::sqrt(i + 0.5);
                petals(p, QPointF(16 + rr * std::cos(a), 13 + rr * std::sin(a)), 4, 3.2, 2.6, c, i * 20);
            }
        } else if (k == "cosmos") {
            stem(p, 14, false);
            petals(p, head, 8, 10, 4.5, QColor(250, 130, 190), 10);
            centre(p, head, 2.8, QColor(250, 200, 0));
        } else if (k == "dandelion") {
            stem(p, 14, false);
            p.setPen(pen(QColor(30, 120, 40), 0.8));
            p.setBrush(QColor(80, 170, 60));
            p.drawPolygon(QPolygonF{{16, 30}, {3, 27}, {6, 25}, {4, 23}, {9, 24}, {8, 21}, {16, 27}});
            p.drawPolygon(QPolygonF{{16, 30}, {29, 27}, {26, 25}, {28, 23}, {23, 24}, {24, 21}, {16, 27}});
            petals(p, head, 22, 8, 2.2, QColor(255, 235, 30));
            petals(p, head, 14, 5, 2, QColor(255, 245, 110), 8);
        } else if (k == "chrysanthemum") {
            stem(p, 14);
            petals(p, head, 24, 11, 2.8, QColor(235, 120, 0));
            petals(p, head, 18, 7.5, 2.6, QColor(250, 160, 20), 7);
            petals(p, head, 12, 4.5, 2.4, QColor(255, 190, 60), 15);
        } else if (k == "plum") { // a twig with round five-petal blossoms
            p.setPen(pen(QColor(100, 60, 30), 2.2));
            p.drawLine(QPointF(2, 30), QPointF(28, 4));
            for (QPointF c : {QPointF(11, 12), QPointF(22, 20)}) {
                p.setPen(pen(QColor(200, 40, 90), 0.8));
                p.setBrush(QColor(245, 90, 140));
                for (int i = 0; i < 5; ++i) {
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
                p.drawEllipse(QPointF(16 + 6 * std::cos(a), 14 + 6 * std::sin(a)), 6, 6);
            }
            centre(p, QPointF(16, 14), 3.5, QColor(255, 215, 0));
        } else if (k == "daffodil") {
            stem(p, 14);
            petals(p, head, 6, 9, 6, QColor(255, 250, 220), 30);
            centre(p, head, 4, QColor(255, 170, 0));
            centre(p, head, 2, QColor(240, 130, 0));
        } else if (k == "daisy") {
            stem(p, 14);
            petals(p, head, 14, 10, 3.2, QColor(250, 250, 250).darker(102));
            centre(p, head, 3.2, QColor(255, 200, 0));
        } else if (k == "violet") {
            stem(p, 16);
            p.setPen(pen(QColor(70, 20, 110), 0.8));
            p.setBrush(QColor(130, 60, 190));
            p.drawEllipse(QRectF(8, 3, 8, 9));
            p.drawEllipse(QRectF(16, 3, 8, 9));
            p.drawEllipse(QRectF(5, 9, 9, 7));
            p.drawEllipse(QRectF(18, 9, 9, 7));
            p.drawEllipse(QRectF(11, 11, 10, 9));
            centre(p, QPointF(16, 12), 1.6, QColor(255, 230, 60));
        } else if (k == "rapeseed") { // clusters of small yellow flowers
            p.setPen(pen(QColor(40, 140, 50), 1.6));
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
        frame.addRoundedRect(QRectF(1, 1, 30, 30), 4, 4);
        p.setClipPath(frame);
        p.setPen(Qt::NoPen);
        if (k == "river") { // a river winding through green fields
            p.fillRect(QRectF(0, 0, 32, 12), QColor(150, 210, 250));
            p.setBrush(QColor(90, 150, 80));
            p.drawEllipse(QRectF(-6, 6, 26, 14));
            p.setBrush(QColor(120, 180, 90));
            p.drawEllipse(QRectF(12, 7, 26, 12));
            p.fillRect(QRectF(0, 12, 32, 20), QColor(130, 200, 90));
            QPainterPath river;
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
            p.drawPolygon(QPolygonF{{6, 19}, {11, 14}, {16, 19}});
            p.setBrush(QColor(250, 240, 220));
            p.drawRect(QRectF(7.5, 19, 7, 4));
        }
        p.setClipping(false);
    };
}

// ----------------------------------------------------------------- patterns

// Patterns fill the whole cell and repeat with a period that divides 32,
// so stamps laid side by side join without a seam. No pure white: the
// whole cell is opaque.
Draw pattern(const QString &k) {
    return [k](QPainter &p, const QRectF &r) {
        Local l(p, r, 32);
        p.setPen(Qt::NoPen);
        auto bg = [&](const QColor &c) { p.fillRect(QRectF(0, 0, 32, 32), c); };
        const QColor light(238, 238, 232); // below the white snap, so it stays opaque
        if (k == "stripes-h") {
            bg(light);
            p.setBrush(QColor(230, 50, 50));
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
                p.setBrush(i % 2 ? QColor(200, 140, 80) : QColor(185, 125, 70));
                p.drawRect(QRectF(0, i * 8 + 0.6, 32, 7));
            }
            p.setPen(pen(QColor(120, 75, 40), 0.8));
            for (int i = 0; i < 4; ++i)
                p.drawLine(QPointF(8 + (i % 2) * 16, i * 8 + 1), QPointF(8 + (i % 2) * 16, i * 8 + 7.5));
        } else if (k == "lattice") {
            bg(QColor(240, 225, 190));
            p.setPen(pen(QColor(130, 80, 40), 1.6));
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
            for (int row = 4; row >= 0; --row)
                for (int x = -8; x <= 40; x += 16) {
                    const QPointF c(x + (row % 2) * 8, row * 8);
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
                    p.drawChord(QRectF(x + (row % 2) * 4, row * 8 - 4, 8, 11), 180 * 16, 180 * 16);
                }
        } else if (k == "ricefield") {
            bg(QColor(140, 200, 220));
            p.setPen(pen(QColor(40, 150, 50), 1.4));
            for (int y = 2; y < 32; y += 4)
                for (int x = 2; x < 32; x += 4) {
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
