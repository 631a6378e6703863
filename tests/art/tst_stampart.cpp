// Checks the committed stamp atlases as the program loads them: grid,
// white gaps and margins, and masks that match their stamps.
#include <QImage>
#include <QtTest>

#include <vector>

namespace {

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
