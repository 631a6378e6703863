#include "draw.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QtMath>
#include <cstdio>
#include <cstdlib>

namespace {

QString g_emojiDir;

// Draws in a local square of `units` units mapped onto r, so that every
// picture can be written once and rendered at 32 or 64 pixels.
struct Local {
    QPainter &p;
    Local(QPainter &painter, const QRectF &r, double units) : p(painter) {
        p.save();
        p.translate(r.topLeft());
        p.scale(r.width() / units, r.height() / units);
    }
    ~Local() { p.restore(); }
};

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

const QColor kBlack(0, 0, 0);
const QColor kInk(40, 40, 40);
// Near-white for surfaces that must stay opaque: pure white touching the
// outside would be treated as background by the mask.
const QColor kCream(255, 250, 236);
const QColor kGlass(214, 238, 255);

QPen pen(const QColor &c, double w) {
    QPen pn(c, w);
    pn.setCapStyle(Qt::RoundCap);
    pn.setJoinStyle(Qt::RoundJoin);
    return pn;
}

void symPen(QPainter &p, double w = 2.2) {
    p.setPen(pen(kBlack, w));
    p.setBrush(Qt::NoBrush);
}

} // namespace

void setEmojiDir(const QString &dir) { g_emojiDir = dir; }

bool emojiExists(const QString &code) { return QFile::exists(g_emojiDir + "/" + code + ".svg"); }

Draw emoji(const QString &code, double inset) {
    return [code, inset](QPainter &p, const QRectF &r) {
        const double d = r.width() * inset;
        renderer(code)->render(&p, r.adjusted(d, d, -d, -d));
    };
}

void silhouette(QPainter &p, const QString &code, const QRectF &r, const QColor &c, bool mirror) {
    const int w = qCeil(r.width() * 4), h = qCeil(r.height() * 4);
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter q(&img);
        q.setRenderHint(QPainter::Antialiasing);
        if (mirror) {
            q.translate(w, 0);
            q.scale(-1, 1);
        }
        renderer(code)->render(&q, QRectF(0, 0, w, h));
        q.setCompositionMode(QPainter::CompositionMode_SourceIn);
        q.fillRect(img.rect(), c);
    }
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(r, img);
    p.restore();
}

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
        const QPointF o(r.center().x() - tw / 2, r.center().y() + (fm.ascent() - fm.descent()) / 2);
        path.addText(o, f, text);
        p.setPen(QPen(c, px * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(c);
        p.drawPath(path);
    } else {
        p.setPen(c);
        p.drawText(r, Qt::AlignCenter, text);
    }
    p.restore();
}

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

void door(QPainter &p, const QRectF &d) {
    p.setPen(pen(QColor(90, 50, 20), 1.2));
    p.setBrush(QColor(150, 90, 40));
    p.drawRect(d);
    p.setBrush(QColor(250, 210, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(d.right() - d.width() * 0.25, d.center().y()), d.width() * 0.12, d.width() * 0.12);
}

void windows(QPainter &p, const QRectF &area, int cols, int rows, const QColor &frame) {
    const double cw = area.width() / cols, rh = area.height() / rows;
    p.setPen(pen(frame, 1));
    p.setBrush(kGlass);
    for (int i = 0; i < cols; ++i)
        for (int j = 0; j < rows; ++j)
            p.drawRect(QRectF(area.x() + i * cw + cw * 0.18, area.y() + j * rh + rh * 0.18, cw * 0.64, rh * 0.64));
}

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
// Small (32 px) shops drop the name board, which would not be readable.
Draw shop(QColor awn, QColor wall, const QString &code, const QString &signText) {
    return [=](QPainter &p, const QRectF &r) {
        const bool big = r.width() >= 64;
        Local l(p, r, 64);
        if (big) {
            sign(p, QRectF(4, 3, 56, 15), QColor(255, 255, 200), signText);
            awning(p, 3, 61, 19, 27, awn);
            p.setPen(pen(wall.darker(170), 1.5));
            p.setBrush(wall);
            p.drawRect(QRectF(6, 31, 52, 31));
            p.setBrush(kGlass);
            p.setPen(pen(QColor(90, 90, 90), 1.2));
            p.drawRect(QRectF(9, 33, 32, 27));
            renderer(code)->render(&p, QRectF(12, 34, 26, 26));
            door(p, QRectF(44, 38, 11, 24));
        } else {
            awning(p, 1, 63, 3, 15, awn);
            p.setPen(pen(wall.darker(170), 2));
            p.setBrush(wall);
            p.drawRect(QRectF(3, 22, 58, 40));
            renderer(code)->render(&p, QRectF(5, 21, 38, 38));
            door(p, QRectF(46, 32, 12, 30));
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
            label(QRectF(8, 19, 48, 10), QColor(255, 255, 255));
            p.setPen(pen(QColor(60, 60, 60), 1));
            p.setBrush(QColor(200, 200, 200));
            p.drawRect(QRectF(8, big ? 32 : 24, 48, big ? 30 : 38));
            pic(big ? QRectF(16, 30, 32, 32) : QRectF(8, 20, 46, 46));
        } else if (kind == "temple") { // Buddhist temple: big curved roof
            templeRoof(p, 1, 63, 8, 26, QColor(80, 80, 90));
            body(p, QRectF(10, 26, 44, 30), QColor(160, 90, 50));
            p.setPen(pen(QColor(90, 50, 20), 1.5));
            for (double x : {20.0, 32.0, 44.0})
                p.drawLine(QPointF(x, 26), QPointF(x, 56));
            body(p, QRectF(4, 56, 56, 6), QColor(170, 170, 160));
            if (big) {
                sign(p, QRectF(22, 14, 20, 10), QColor(60, 40, 20), QString(), kBlack);
                glyph(p, QStringLiteral("卍"), QRectF(22, 14, 20, 10), 9, QColor(250, 210, 80));
            }
        } else if (kind == "library" || kind == "hall" || kind == "cityhall") {
            const QColor wall = kind == "library" ? QColor(200, 170, 140)
                                : kind == "hall"  ? QColor(180, 210, 180)
                                                  : QColor(225, 225, 235);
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
            if (big) {
                label(QRectF(10, 25, 44, 11), QColor(255, 255, 240));
                windows(p, QRectF(8, 37, 48, 12), 4, 1, kInk);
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
            label(QRectF(12, 30, 40, 10), QColor(255, 255, 255));
            pic(big ? QRectF(20, 40, 22, 22) : QRectF(14, 28, 36, 36));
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
            windows(p, QRectF(16, 4, 32, 54), 4, 9, QColor(60, 90, 130));
            label(QRectF(16, 50, 32, 10), QColor(255, 255, 255));
        }
    };
}

// -------------------------------------------------------------- map symbols

namespace {

void cross(QPainter &p, double c, double arm, double half) {
    QPolygonF plus{{c - half, c - arm}, {c + half, c - arm}, {c + half, c - half}, {c + arm, c - half},
                   {c + arm, c + half}, {c + half, c + half}, {c + half, c + arm}, {c - half, c + arm},
                   {c - half, c + half}, {c - arm, c + half}, {c - arm, c - half}, {c - half, c - half}};
    p.drawPolygon(plus);
}

void gear(QPainter &p, QPointF c, double r, int teeth) {
    QPainterPath g;
    for (int i = 0; i < teeth * 4; ++i) {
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
    p.drawEllipse(c, r * 0.3, r * 0.3);
}

void stele(QPainter &p) {
    QPolygonF s{{11, 27}, {11, 9}, {16, 5}, {21, 9}, {21, 27}};
    p.drawPolygon(s);
    p.drawLine(QPointF(6, 27), QPointF(26, 27));
}

} // namespace

// The map symbols children learn at school, black lines on white, drawn
// in a 32-unit square after the national survey's published shapes.
Draw mapSymbol(const QString &k) {
    return [k](QPainter &p, const QRectF &r) {
        Local l(p, r, 32);
        symPen(p);
        const QPointF c(16, 16);
        if (k == "elementary") {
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
            p.drawArc(QRectF(7, -1, 18, 18), 180 * 16, 180 * 16);
            p.drawLine(QPointF(16, 17), QPointF(16, 28));
        } else if (k == "hospital") {
            p.drawEllipse(c, 13.5, 13.5);
            cross(p, 16, 8.5, 3);
        } else if (k == "healthcentre") {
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
            p.drawEllipse(QPointF(16, 19), 9, 9);
            p.drawLine(QPointF(16, 10), QPointF(16, 3));
            p.setBrush(kBlack);
            p.drawEllipse(QPointF(9.5, 5), 1.3, 1.3);
            p.drawEllipse(QPointF(22.5, 5), 1.3, 1.3);
        } else if (k == "factory") {
            gear(p, c, 13, 8);
        } else if (k == "power") { // a gear and the lines of an electric circuit
            gear(p, c, 8.5, 6);
            p.drawLine(QPointF(16, 7.5), QPointF(16, 2));
            p.drawLine(QPointF(16, 24.5), QPointF(16, 30));
            p.drawLine(QPointF(7.5, 16), QPointF(2, 16));
            p.drawLine(QPointF(24.5, 16), QPointF(30, 16));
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
            cane.arcTo(QRectF(12, 12, 6, 6), 0, 180);
            p.drawPath(cane);
        } else if (k == "onsen") {
            p.drawEllipse(QRectF(5, 19, 22, 9));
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
            p.drawPolyline(QPolygonF{{5, 26}, {5, 15}, {11, 15}, {11, 7}, {21, 7}, {21, 15}, {27, 15}, {27, 26}});
        } else if (k == "historic") {
            p.setBrush(kBlack);
            for (QPointF d : {QPointF(16, 9), QPointF(9, 22), QPointF(23, 22)})
                p.drawEllipse(d, 3.5, 3.5);
        } else if (k == "monument") { // stone and its shadow
            stele(p);
            p.setBrush(kBlack);
            p.drawPolygon(QPolygonF{{16, 5}, {21, 9}, {21, 27}, {16, 27}});
        } else if (k == "disaster") { // monument with its inscription
            stele(p);
            p.drawLine(QPointF(16, 11), QPointF(16, 23));
            p.drawLine(QPointF(11, 17), QPointF(21, 17));
        } else if (k == "lighthouse") {
            p.setBrush(kBlack);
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
            p.drawArc(QRectF(9, 3, 14, 14), -50 * 16, 100 * 16);
            p.drawArc(QRectF(9, 3, 14, 14), 130 * 16, 100 * 16);
            p.drawArc(QRectF(4, -2, 24, 24), -45 * 16, 90 * 16);
            p.drawArc(QRectF(4, -2, 24, 24), 135 * 16, 90 * 16);
        } else if (k == "windmill") {
            const QPointF hub(16, 12);
            p.drawLine(hub, QPointF(16, 29));
            for (int i = 0; i < 3; ++i) {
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

void diamond(QPainter &p) {
    p.setPen(pen(kBlack, 1.6));
    p.setBrush(kSignYellow);
    p.drawPolygon(QPolygonF{{16, 1}, {31, 16}, {16, 31}, {1, 16}});
}

void roundSign(QPainter &p, const QColor &face, const QColor &ring, double ringW = 3.2) {
    p.setPen(pen(ring, ringW));
    p.setBrush(face);
    p.drawEllipse(QPointF(16, 16), 14.5 - ringW / 2 + 1, 14.5 - ringW / 2 + 1);
}

void stopTriangle(QPainter &p, const QString &text, double px, const QRectF &at) {
    p.setPen(pen(kSignRed, 1));
    p.setBrush(kSignRed);
    p.drawPolygon(QPolygonF{{1, 4}, {31, 4}, {16, 30}});
    p.setPen(pen(QColor(255, 255, 255), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF{{4.5, 6}, {27.5, 6}, {16, 26}});
    glyph(p, text, at, px, QColor(255, 255, 255), true);
}

} // namespace

Draw roadSign(const QString &k) {
    return [k](QPainter &p, const QRectF &r) {
        Local l(p, r, 32);
        const QColor white(255, 255, 255);
        if (k == "stop") {
            stopTriangle(p, QStringLiteral("止まれ"), 6.5, QRectF(7, 7, 18, 8));
        } else if (k == "slow") {
            stopTriangle(p, QStringLiteral("徐行"), 8, QRectF(8, 7, 16, 9));
        } else if (k == "noentry") {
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
            p.drawPolygon(QPolygonF{{4, 14}, {19, 14}, {19, 10.5}, {28, 16}, {19, 21.5}, {19, 18}, {4, 18}});
        } else if (k == "crossing") {
            p.setPen(Qt::NoPen);
            p.setBrush(kSignBlue);
            p.drawRect(QRectF(1, 1, 30, 30));
            p.setBrush(white);
            p.drawPolygon(QPolygonF{{3, 28}, {16, 3}, {29, 28}});
            p.setBrush(kBlack);
            for (int i = 0; i < 4; ++i)
                p.drawRect(QRectF(8 + i * 4.5, 24, 2.5, 3));
            silhouette(p, "1f6b6", QRectF(10, 9, 14, 15), kBlack);
        } else if (k == "schoolroute") {
            p.setPen(Qt::NoPen);
            p.setBrush(kSignBlue);
            p.drawRect(QRectF(2, 1, 28, 21));
            silhouette(p, "1f6b6", QRectF(4, 3, 14, 17), white);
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
        const QHash<QString, double> dirs{{"right", 0},      {"downright", 45}, {"down", 90},  {"downleft", 135},
                                          {"left", 180},     {"upleft", 225},   {"up", 270},   {"upright", 315}};
        if (dirs.contains(k)) {
            p.translate(16, 16);
            p.rotate(dirs[k]);
            p.setPen(pen(QColor(150, 10, 20), 1.2));
            p.setBrush(QColor(230, 40, 50));
            p.drawPolygon(QPolygonF{{-13, -4.5}, {2, -4.5}, {2, -11}, {14, 0}, {2, 11}, {2, 4.5}, {-13, 4.5}});
            return;
        }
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
                p.translate(16, 16);
                p.rotate(90);
                p.translate(-16, -16);
            }
            const QColor c(30, 100, 220);
            p.setPen(pen(c, 5));
            p.drawLine(QPointF(9, 16), QPointF(23, 16));
            head(QPointF(31, 16), 0, c, 7);
            head(QPointF(1, 16), 180, c, 7);
        } else if (k == "turnright" || k == "turnleft") {
            const QColor c(20, 150, 60);
            if (k == "turnleft") {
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
            s.arcTo(QRectF(8, 6, 14, 14), 0, 180);
            s.lineTo(8, 19);
            p.setPen(pen(c, 4.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(s);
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
            p.drawArc(QRectF(5, 6, 22, 22), 90 * 16, -270 * 16);
            head(QPointF(5.5, 7), -90, c, 6);
        } else if (k == "fourway") {
            const QColor c(30, 30, 30);
            p.setPen(pen(c, 4));
            p.drawLine(QPointF(7, 16), QPointF(25, 16));
            p.drawLine(QPointF(16, 7), QPointF(16, 25));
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
            dp.setDashPattern({1.2, 1.3});
            p.setPen(dp);
            QPainterPath s;
            s.moveTo(3, 28);
            s.cubicTo(8, 6, 16, 28, 22, 10);
            p.drawPath(s);
            head(QPointF(28, 3), -60, c, 6);
        } else if (k == "curve") {
            const QColor c(0, 160, 180);
            QPainterPath s;
            s.moveTo(4, 26);
            s.cubicTo(12, 26, 8, 8, 22, 8);
            p.setPen(pen(c, 4.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(s);
            head(QPointF(31, 8), 0, c, 6);
        }
    };
}

// ------------------------------------------------------------------ flowers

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
