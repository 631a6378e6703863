// Metafiles and bitmaps that lie about their sizes, counts and indices. None may crash, hang or
// read outside the bytes given (these tests also run under the address checks); what can be
// played is played, and a header that cannot be read refuses the file.
#include "files/DibDecoder.h"
#include "files/WmfPlayer.h"
#include "support/WmfWriter.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

namespace {

constexpr QRgb white = 0xFFFFFFFF, red = 0xFFFF0000, blue = 0xFF0000FF, black = 0xFF000000;

int count(const QImage& img, QRgb c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) | 0xFF000000) == c;
    return n;
}

QByteArray le32(quint32 v) {
    QByteArray a(4, '\0');
    for (int i = 0; i < 4; ++i)
        a[i] = char((v >> (8 * i)) & 0xFF);
    return a;
}

// A small file touching most record kinds: objects, shapes, text, a bitmap, clipping.
QByteArray smallFile(bool placeable) {
    WmfWriter m;
    if (placeable) m.placeable({0, 0, 64, 64}, 96);
    m.setWindowOrg(0, 0).setWindowExt(64, 64).saveDc();
    m.createPen(0, 2, black).selectObject(0).createBrush(2, red, 3).selectObject(1);
    m.polygon({{1, 1}, {60, 5}, {30, 60}})
        .ellipse({5, 5, 30, 30})
        .pie({0, 0, 40, 40}, {40, 20}, {20, 0});
    m.createFont(-12, 300, 128, "\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e")
        .selectObject(2);
    m.extTextOut(4, 40, "\x82\xbf\x82\xb8", 0x0004, {0, 0, 64, 64}, {12, 0, 12, 0});
    m.stretchDib(
        {2, 2, 8, 8}, {0, 0, 2, 2},
        WmfWriter::dib(4, 2, 2, {0xFF0000, 0x0000FF}, [](int x, int) { return quint32(x); }));
    m.intersectClipRect({10, 10, 40, 40}).restoreDc(-1).deleteObject(1).rectangle({20, 20, 10, 10});
    return m.bytes();
}

// A blue rectangle, a record given by the test, then a red one that plays only if the walk
// could go on past that record. The red brush is made first so that an object the record makes
// lands in a later slot.
QByteArray around(quint32 sizeWords, quint16 function, const QByteArray& params) {
    WmfWriter m(4);
    m.setWindowExt(50, 50)
        .createPen(5, 0, black)
        .selectObject(0)
        .createBrush(0, blue)
        .selectObject(1);
    m.createBrush(0, red).rectangle({0, 0, 10, 10});
    m.rawRecord(sizeWords, function, params);
    m.selectObject(2).rectangle({20, 20, 10, 10});
    return m.bytes();
}

QByteArray words(const QList<int>& w) {
    QByteArray a;
    for (int v : w) {
        a.append(char(v & 0xFF));
        a.append(char((v >> 8) & 0xFF));
    }
    return a;
}

QByteArray goodDib() {
    return WmfWriter::dib(8, 4, 4, {0xFF0000, 0x00FF00},
                          [](int x, int y) { return quint32((x + y) % 2); });
}

} // namespace

class TestWmfMalformed : public QObject {
    Q_OBJECT
private slots:
    void truncatedAtEveryByte_data();
    void truncatedAtEveryByte();
    void recordSizes_data();
    void recordSizes();
    void lyingCounts_data();
    void lyingCounts();
    void indicesOutOfRange();
    void lyingDibs_data();
    void lyingDibs();
    void paletteIndexBeyondTable();
    void runLengthOffTheBitmap();
    void mutatedFiles();
};

void TestWmfMalformed::truncatedAtEveryByte_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("standard header") << smallFile(false);
    QTest::newRow("placeable header") << smallFile(true);
}

// Cut anywhere, a file is refused or plays what is whole at its full size. Each cut is copied
// to a buffer of its own length so a read past it is caught.
void TestWmfMalformed::truncatedAtEveryByte() {
    QFETCH(QByteArray, file);
    const auto whole = playWmf(file);
    QVERIFY(whole);
    QCOMPARE(whole->size(), QSize(64, 64));
    int played = 0;
    for (qsizetype n = 0; n < file.size(); ++n) {
        const QByteArray cut(file.constData(), n);
        const auto img = playWmf(cut);
        if (!img) continue;
        ++played;
        QCOMPARE(img->size(), QSize(64, 64));
    }
    QVERIFY(played > file.size() / 2); // once the header and window are in, cuts still play
}

void TestWmfMalformed::recordSizes_data() {
    QTest::addColumn<quint32>("sizeWords");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("0") << 0u << false;
    QTest::newRow("1") << 1u << false;
    QTest::newRow("2") << 2u << false;
    QTest::newRow("0xFFFFFFFF") << 0xFFFFFFFFu << false;
    QTest::newRow("0x80000000") << 0x80000000u << false;
    QTest::newRow("one word past the end") << 1000u << false;
    QTest::newRow("3, right for no parameters") << 3u << true;
}

// A record size under three words or past the end stops the walk; what came before is kept.
void TestWmfMalformed::recordSizes() {
    QFETCH(quint32, sizeWords);
    QFETCH(bool, goesOn);
    const auto img = playWmf(around(sizeWords, 0x041B, {}));
    QVERIFY(img);
    QCOMPARE(count(*img, blue), 100);
    QCOMPARE(count(*img, red), goesOn ? 100 : 0);
}

void TestWmfMalformed::lyingCounts_data() {
    QTest::addColumn<quint16>("function");
    QTest::addColumn<QByteArray>("params");
    QTest::newRow("polygon of 65535 points holding 3")
        << quint16(0x0324) << words({65535, 1, 1, 40, 1, 40, 40});
    QTest::newRow("polyline of 65535 points holding 3")
        << quint16(0x0325) << words({65535, 1, 1, 40, 1, 40, 40});
    QTest::newRow("poly-polygon of 65535 polygons")
        << quint16(0x0538) << words({65535, 3, 1, 1, 40, 1, 40, 40});
    QTest::newRow("poly-polygon whose counts overrun")
        << quint16(0x0538) << words({2, 3, 60000, 1, 1, 40, 1, 40, 40});
    QTest::newRow("text out of 65535 bytes") << quint16(0x0521) << words({65535, 0x4141, 5, 5});
    QTest::newRow("ext text out of 65535 bytes")
        << quint16(0x0A32) << words({5, 5, 65535, 0, 0x4141});
    QTest::newRow("ext text out with a missing rectangle")
        << quint16(0x0A32) << words({5, 5, 2, 6, 0x4141});
    QTest::newRow("palette of 65535 colours") << quint16(0x00F7) << words({0x300, 65535, 0xFF, 0});
    QTest::newRow("region of 65535 scans")
        << quint16(0x06FF) << words({0, 6, 0, 0, 0, 65535, 2, 0, 0, 9, 9, 2, 0, 9, 0});
    QTest::newRow("region scan overrunning")
        << quint16(0x06FF) << words({0, 6, 0, 0, 0, 1, 2, 0, 0, 9, 9, 60000, 0, 9});
    QTest::newRow("font with no face") << quint16(0x02FB) << words({-12});
    QTest::newRow("pen with no colour") << quint16(0x02FA) << words({0});
    QTest::newRow("stretch DIB with no bitmap")
        << quint16(0x0F43) << words({0x20, 0xCC, 0, 4, 4, 0, 0, 40, 40, 0, 0});
    QTest::newRow("DIB brush with half a header") << quint16(0x0142) << words({5, 0, 40, 0, 4});
}

// A count that claims more than its record holds draws nothing; the file plays on.
void TestWmfMalformed::lyingCounts() {
    QFETCH(quint16, function);
    QFETCH(QByteArray, params);
    const auto img = playWmf(around(quint32(3 + params.size() / 2), function, params));
    QVERIFY(img);
    QCOMPARE(count(*img, blue), 100);
    QCOMPARE(count(*img, red), 100);
    QCOMPARE(count(*img, white), 50 * 50 - 200);
}

// Selecting, deleting or clipping by an index outside the table, or at an empty slot, changes
// nothing.
void TestWmfMalformed::indicesOutOfRange() {
    WmfWriter m(2);
    m.setWindowExt(50, 50)
        .createPen(5, 0, black)
        .selectObject(0)
        .createBrush(0, blue)
        .selectObject(1);
    for (int index : {2, 3, 1000, 32767, 65535})
        m.selectObject(index).deleteObject(index).selectClipRegion(1);
    m.deleteObject(1).selectObject(1).record(0x0228, {1, 70}).record(0x012B, {65535});
    m.rectangle({0, 0, 10, 10});
    const auto img = playWmf(m.bytes());
    QVERIFY(img);
    QCOMPARE(count(*img, blue), 100);
}

void TestWmfMalformed::lyingDibs_data() {
    QTest::addColumn<QByteArray>("dib");
    auto patch = [](int at, quint32 v) {
        QByteArray d = goodDib();
        d.replace(at, 4, le32(v));
        return d;
    };
    auto patch16 = [](int at, int v) {
        QByteArray d = goodDib();
        d[at] = char(v & 0xFF);
        d[at + 1] = char(v >> 8);
        return d;
    };
    QTest::newRow("header size 0xFFFFFFFF") << patch(0, 0xFFFFFFFF);
    QTest::newRow("header size 0") << patch(0, 0);
    QTest::newRow("header size 41") << patch(0, 41);
    QTest::newRow("width 0") << patch(4, 0);
    QTest::newRow("width negative") << patch(4, quint32(-4));
    QTest::newRow("width 100000") << patch(4, 100000);
    QTest::newRow("height 0") << patch(8, 0);
    QTest::newRow("height of the smallest integer") << patch(8, 0x80000000);
    QTest::newRow("too many pixels") << patch(4, 60000).replace(8, 4, le32(60000));
    QTest::newRow("0 bits per pixel") << patch16(14, 0);
    QTest::newRow("7 bits per pixel") << patch16(14, 7);
    QTest::newRow("colours used 0xFFFFFFFF") << patch(32, 0xFFFFFFFF);
    QTest::newRow("colours used past the end") << patch(32, 1000);
    QTest::newRow("pixels two bytes short") << goodDib().chopped(2);
    QTest::newRow("height larger than the pixels") << patch(8, 5);
    QTest::newRow("run-length coding at 24 bits") << patch(16, 1).replace(14, 2, "\x18\x00");
    QTest::newRow("run length larger than the bytes") << patch(16, 1).replace(20, 4, le32(1000));
    QTest::newRow("bit fields at 8 bits") << patch(16, 3);
    QTest::newRow("JPEG inside") << patch(16, 4);
    QTest::newRow("core header cut") << QByteArray("\x0C\x00\x00\x00\x04\x00", 6);
    QTest::newRow("header only") << goodDib().left(40);
}

// A bitmap whose header lies is refused by the decoder, and the blit that carries it draws nothing.
void TestWmfMalformed::lyingDibs() {
    QFETCH(QByteArray, dib);
    QVERIFY(DibDecoder::decode(QByteArray(dib.constData(), dib.size())) == std::nullopt);
    WmfWriter m;
    m.setWindowExt(50, 50)
        .stretchDib({0, 0, 50, 50}, {0, 0, 4, 4}, dib)
        .dibStretchBlt({0, 0, 50, 50}, {0, 0, 4, 4}, dib);
    m.dibBitBlt({0, 0}, {0, 0, 4, 4}, dib)
        .createPatternBrush(dib)
        .selectObject(0)
        .rectangle({0, 0, 50, 50});
    const auto img = playWmf(m.bytes());
    QVERIFY(img);
    QCOMPARE(count(*img, red), 0);
}

// Indices past a short colour table read as black, never as whatever lies beyond the table.
void TestWmfMalformed::paletteIndexBeyondTable() {
    for (int bpp : {4, 8}) {
        const QByteArray dib = WmfWriter::dib(bpp, 4, 1, {0xFF0000, 0x0000FF}, [](int x, int) {
            return QList<quint32>{0, 1, 2, 15}[x];
        });
        const auto result = DibDecoder::decode(dib);
        QVERIFY(result);
        QCOMPARE(result->image.pixel(0, 0), red);
        QCOMPARE(result->image.pixel(1, 0), blue);
        QCOMPARE(result->image.pixel(2, 0), black);
        QCOMPARE(result->image.pixel(3, 0), black);
    }
    // Palette colours: indices into a palette of two, one past its end.
    QByteArray dib = WmfWriter::dib(8, 3, 1, {}, [](int x, int) { return quint32(x); });
    dib.replace(32, 4, le32(3));
    dib.insert(40, words({1, 0, 7}));
    const QList<QRgb> palette{red, blue};
    const auto result = DibDecoder::decode(dib, &palette);
    QVERIFY(result);
    QCOMPARE(result->image.pixel(0, 0), blue);
    QCOMPARE(result->image.pixel(1, 0), red);
    QCOMPARE(result->image.pixel(2, 0), black);
}

// Runs longer than a row, moves past the corner and a missing end: the bitmap keeps its size.
void TestWmfMalformed::runLengthOffTheBitmap() {
    const QByteArray runs("\xFF\x01\x00\x02\xFF\xFF\x05\x01\x00\x09\x01\x01", 12);
    QByteArray dib =
        WmfWriter::dib(8, 4, 2, {0xFF0000, 0x0000FF}, [](int, int) { return 0u; }).left(48);
    dib[16] = 1;
    dib.replace(20, 4, le32(quint32(runs.size())));
    const auto result = DibDecoder::decode(dib + runs);
    QVERIFY(result);
    QCOMPARE(result->image.size(), QSize(4, 2));
    QCOMPARE(result->image.pixel(0, 1), blue); // the first run fills the bottom row
}

// Every shared sample and the small file, with bytes changed at random (the same each run).
void TestWmfMalformed::mutatedFiles() {
    QList<QByteArray> seeds{smallFile(false), smallFile(true)};
    const QDir dir(qEnvironmentVariable("SHARED_TESTDATA") + QStringLiteral("/wmf"));
    QVERIFY2(dir.exists(), "SHARED_TESTDATA/wmf is missing");
    for (const QString& name : dir.entryList({QStringLiteral("*.wmf")}, QDir::Files)) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        seeds << f.readAll();
    }
    QRandomGenerator random(15);
    WmfLimits limits;
    limits.maxPixels = 4'000'000;
    for (const QByteArray& seed : seeds) {
        for (int round = 0; round < 60; ++round) {
            QByteArray bytes = seed;
            const int changes = 1 + int(random.bounded(8));
            for (int c = 0; c < changes; ++c) {
                const qsizetype at = random.bounded(qint64(bytes.size()));
                bytes[at] = char(random.bounded(4) == 0 ? 0xFF : random.bounded(256));
            }
            if (random.bounded(4) == 0) bytes.truncate(random.bounded(qint64(bytes.size())));
            const auto img = playWmf(QByteArray(bytes.constData(), bytes.size()), 96, limits);
            if (img) QVERIFY(!img->isNull());
        }
    }
}

QTEST_MAIN(TestWmfMalformed)
#include "tst_wmfmalformed.moc"
