// Checks the committed stamp atlases as the program loads them: grid,
// white gaps and margins, masks that match their stamps, and no two stamps
// of a sheet so alike that a child cannot tell them apart.
#include <QImage>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

// How alike two stamps look at a glance: the RMS colour difference (0-255)
// of the two cells shrunk to 16 x 16 by averaging. Measured on the earlier
// artwork, the pairs children mixed up scored 16.0 (daffodil / marguerite),
// 21.1 (boy / father), 22.7 (lily / marguerite), 28.3 (tiger / leopard) and,
// widest apart, 30.7 (girl / mother). Stamps below 32 are too close: just
// over the widest confusing pair, so none of them would pass again.
constexpr double kTooAlike = 32.0;

// Pairs allowed under kTooAlike, by atlas and cell (column, row).
struct Alike {
    const char *atlas;
    QPoint a, b;
    const char *why;
};

const Alike kAlike[] = {
    // Real signs and flags that are this alike; their lettering, bars and
    // emblems tell them apart, and the child learns them as they are.
    {"sheet1", {12, 6}, {12, 7}, "speed limits 30 and 50: the same sign, another number"},
    {"sheet1", {12, 6}, {13, 6}, "speed limits 30 and 40"},
    {"sheet1", {13, 6}, {12, 7}, "speed limits 40 and 50"},
    {"sheet1", {12, 0}, {12, 5}, "stop and slow: the same red triangle, another word"},
    {"sheet1", {13, 2}, {12, 3}, "no parking and no stopping: one bar or two, as on the road"},
    {"sheet1", {8, 1}, {9, 9}, "flags of China and Vietnam: red with yellow stars"},
    {"sheet1", {9, 3}, {8, 7}, "flags of Italy and Mexico: the same three bands, Mexico's eagle"},
    // Light figures on white: the measure sees two pale blobs, while the
    // outlines (a cloud, a goat, an egg, a toilet) are nothing alike.
    {"sheet0", {21, 0}, {21, 1}, "cloud / rain cloud with drops"},
    {"sheet0", {8, 4}, {21, 0}, "goat / cloud"},
    {"sheet0", {11, 9}, {21, 0}, "egg / cloud"},
    {"sheet0", {21, 0}, {21, 4}, "cloud / snowflake"},
    {"sheet0", {9, 2}, {11, 9}, "pig / egg"},
    {"sheet0", {9, 3}, {21, 0}, "sheep / cloud"},
    {"sheet0", {9, 1}, {21, 0}, "mouse / cloud"},
    {"sheet0", {11, 9}, {13, 1}, "egg / toilet"},
    {"sheet0", {8, 4}, {11, 9}, "goat / egg"},
    {"sheet0", {8, 4}, {21, 1}, "goat / rain cloud"},
    {"sheet0", {13, 1}, {21, 0}, "toilet / cloud"},
    {"sheet0", {21, 1}, {21, 4}, "rain cloud / snowflake"},
    {"sheet0", {11, 9}, {21, 1}, "egg / rain cloud"},
};

struct Atlas {
    QString stamp, mask;
    QSize stampSize, maskSize;
    int cols, rows, cell, pitch;
};

Atlas atlasFor(const QString &name) {
    if (name == "big")
        return {":/stamps/bigstamp.png", ":/stamps/bigstampmask.png", {768, 320}, {768, 320}, 12, 5, 64, 64};
    const QString s = name.right(1);
    return {":/stamps/stamp" + s + ".png", ":/stamps/stampmask" + s + ".png", {738, 332}, {728, 332}, 22, 10, 32, 33};
}

bool isWhite(QRgb c) { return (c & 0xffffff) == 0xffffff; }
bool isBlack(QRgb c) { return (c & 0xffffff) == 0; }

bool inCell(const Atlas &a, int x, int y) {
    if (x >= a.cols * a.pitch || y >= a.rows * a.pitch)
        return false;
    return x % a.pitch < a.cell && y % a.pitch < a.cell;
}

// White pixels of one cell that connect to the cell border through white.
std::vector<char> outsideOf(const QImage &img, int x0, int y0, int n) {
    std::vector<char> out(n * n, 0);
    std::vector<int> todo;
    auto seed = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= n || y >= n || out[y * n + x] || !isWhite(img.pixel(x0 + x, y0 + y)))
            return;
        out[y * n + x] = 1;
        todo.push_back(y * n + x);
    };
    for (int i = 0; i < n; ++i)
        seed(i, 0), seed(i, n - 1), seed(0, i), seed(n - 1, i);
    while (!todo.empty()) {
        const int i = todo.back();
        todo.pop_back();
        const int x = i % n, y = i / n;
        seed(x - 1, y), seed(x + 1, y), seed(x, y - 1), seed(x, y + 1);
    }
    return out;
}

std::vector<float> glance(const QImage &img, int x0, int y0, int cell) {
    const int f = cell / 16;
    std::vector<float> v;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            float r = 0, g = 0, b = 0;
            for (int j = 0; j < f; ++j)
                for (int i = 0; i < f; ++i) {
                    const QRgb c = img.pixel(x0 + x * f + i, y0 + y * f + j);
                    r += qRed(c), g += qGreen(c), b += qBlue(c);
                }
            v.insert(v.end(), {r / (f * f), g / (f * f), b / (f * f)});
        }
    return v;
}

double glanceDistance(const std::vector<float> &a, const std::vector<float> &b) {
    double s = 0;
    for (size_t k = 0; k < a.size(); ++k)
        s += double(a[k] - b[k]) * (a[k] - b[k]);
    return std::sqrt(s / a.size());
}

} // namespace

class StampArt : public QObject {
    Q_OBJECT

    QImage stamp, mask;
    Atlas a;

    void load() {
        QFETCH(QString, atlas);
        a = atlasFor(atlas);
        stamp = QImage(a.stamp);
        mask = QImage(a.mask);
        QVERIFY2(!stamp.isNull(), qPrintable(a.stamp));
        QVERIFY2(!mask.isNull(), qPrintable(a.mask));
    }

    void rows() {
        QTest::addColumn<QString>("atlas");
        QTest::newRow("sheet 0") << "sheet0";
        QTest::newRow("sheet 1") << "sheet1";
        QTest::newRow("big stamps") << "big";
    }

private slots:
    void sizesAndColour_data() { rows(); }
    void sizesAndColour() {
        load();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(stamp.size(), a.stampSize);
        QCOMPARE(mask.size(), a.maskSize);
        QVERIFY(!stamp.hasAlphaChannel());
        QVERIFY(!stamp.isGrayscale());
    }

    void everyCellHoldsAStamp_data() { rows(); }
    void everyCellHoldsAStamp() {
        load();
        if (QTest::currentTestFailed())
            return;
        for (int m = 0; m < a.rows; ++m)
            for (int n = 0; n < a.cols; ++n) {
                int ink = 0;
                for (int y = 0; y < a.cell; ++y)
                    for (int x = 0; x < a.cell; ++x)
                        ink += !isWhite(stamp.pixel(n * a.pitch + x, m * a.pitch + y));
                // A real picture, not a stray pixel.
                QVERIFY2(ink >= a.cell * a.cell / 20, qPrintable(QString("cell (%1, %2) is empty").arg(n).arg(m)));
            }
    }

    void gapsAndMarginsWhite_data() { rows(); }
    void gapsAndMarginsWhite() {
        load();
        if (QTest::currentTestFailed())
            return;
        for (const QImage *img : {&stamp, &mask})
            for (int y = 0; y < img->height(); ++y)
                for (int x = 0; x < img->width(); ++x)
                    if (!inCell(a, x, y) && !isWhite(img->pixel(x, y)))
                        QFAIL(qPrintable(QString("%1 not white at (%2, %3)")
                                             .arg(img == &stamp ? a.stamp : a.mask).arg(x).arg(y)));
    }

    void masksArePureBlackAndWhite_data() { rows(); }
    void masksArePureBlackAndWhite() {
        load();
        if (QTest::currentTestFailed())
            return;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x) {
                const QRgb c = mask.pixel(x, y);
                if (!isWhite(c) && !isBlack(c))
                    QFAIL(qPrintable(QString("mask pixel (%1, %2) is %3").arg(x).arg(y).arg(c & 0xffffff, 6, 16)));
            }
    }

    // The mask is the figure's silhouette: black over every non-white stamp
    // pixel and over white holes enclosed by the figure; white only where
    // the stamp's white background reaches the cell border.
    void maskIsTheSilhouette_data() { rows(); }
    void maskIsTheSilhouette() {
        load();
        if (QTest::currentTestFailed())
            return;
        for (int m = 0; m < a.rows; ++m)
            for (int n = 0; n < a.cols; ++n) {
                const int x0 = n * a.pitch, y0 = m * a.pitch;
                const auto outside = outsideOf(stamp, x0, y0, a.cell);
                for (int y = 0; y < a.cell; ++y)
                    for (int x = 0; x < a.cell; ++x) {
                        const QRgb s = stamp.pixel(x0 + x, y0 + y), k = mask.pixel(x0 + x, y0 + y);
                        const QString at = QString("cell (%1, %2) pixel (%3, %4)").arg(n).arg(m).arg(x).arg(y);
                        if (!isWhite(s) && !isBlack(k))
                            QFAIL(qPrintable(at + ": figure pixel not covered by the mask"));
                        if (outside[y * a.cell + x] && !isWhite(k))
                            QFAIL(qPrintable(at + ": background is black in the mask"));
                        if (isWhite(s) && !outside[y * a.cell + x] && !isBlack(k))
                            QFAIL(qPrintable(at + ": enclosed white not covered by the mask"));
                    }
            }
    }

    // No two stamps of an atlas within kTooAlike of each other, unless the
    // pair is listed in kAlike; and every listed pair really is that close,
    // so the list cannot go stale when pictures move.
    void noLookAlikes_data() { rows(); }
    void noLookAlikes() {
        load();
        if (QTest::currentTestFailed())
            return;
        QFETCH(QString, atlas);
        const auto cellAt = [&](QPoint c) { return c.y() * a.cols + c.x(); };
        std::vector<std::vector<float>> g;
        for (int m = 0; m < a.rows; ++m)
            for (int n = 0; n < a.cols; ++n)
                g.push_back(glance(stamp, n * a.pitch, m * a.pitch, a.cell));
        QSet<QPair<int, int>> allowed;
        QStringList problems;
        for (const Alike &x : kAlike) {
            if (atlas != x.atlas)
                continue;
            const int i = cellAt(x.a), j = cellAt(x.b);
            allowed.insert({qMin(i, j), qMax(i, j)});
            const double d = glanceDistance(g[i], g[j]);
            if (d >= kTooAlike)
                problems << QString("(%1, %2) / (%3, %4) listed as alike but %5 apart: %6")
                                .arg(x.a.x()).arg(x.a.y()).arg(x.b.x()).arg(x.b.y()).arg(d, 0, 'f', 1).arg(x.why);
        }
        for (int i = 0; i < int(g.size()); ++i)
            for (int j = i + 1; j < int(g.size()); ++j) {
                const double d = glanceDistance(g[i], g[j]);
                if (d < kTooAlike && !allowed.contains({i, j}))
                    problems << QString("cells (%1, %2) and (%3, %4) look alike: %5")
                                    .arg(i % a.cols).arg(i / a.cols).arg(j % a.cols).arg(j / a.cols).arg(d, 0, 'f', 1);
            }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }

    // Any two stamps that are pixel for pixel the same are a copying slip.
    void stampsAreDistinct() {
        QSet<QByteArray> seen;
        for (const QString &name : {QString("sheet0"), QString("sheet1")}) {
            const Atlas at = atlasFor(name);
            const QImage img(at.stamp);
            QVERIFY(!img.isNull());
            for (int m = 0; m < at.rows; ++m)
                for (int n = 0; n < at.cols; ++n) {
                    const QImage c = img.copy(n * at.pitch, m * at.pitch, at.cell, at.cell)
                                         .convertToFormat(QImage::Format_RGB32);
                    const QByteArray bytes(reinterpret_cast<const char *>(c.constBits()), c.sizeInBytes());
                    QVERIFY2(!seen.contains(bytes), qPrintable(QString("%1 cell (%2, %3) repeats another").arg(name).arg(n).arg(m)));
                    seen.insert(bytes);
                }
        }
    }
};

QTEST_MAIN(StampArt)
#include "tst_stampart.moc"
