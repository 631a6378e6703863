// The photo window's logic without the window: reductions and their scroll bars,
// the typed size, whole or part with the part frame, and the hand-over to the
// map's paste placement.
#include "support/EditorFixture.h"

#include "editor/MapEditor.h"
#include "photo/PhotoEditor.h"

namespace {

// A photo whose pixels all differ, written as a lossless file so copies compare exactly.
QImage patterned(QSize s) {
    QImage img(s, QImage::Format_RGB32);
    // Red is x mod 256, green is y mod 256 and blue counts the 256-pixel blocks, so pixel (30, 20)
    // comes out as qRgb(30, 20, 0), which the part test checks after copying.
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            img.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x / 256 + 16 * (y / 256)) & 0xFF));
    return img;
}

// Members are built in declaration order, and that order matters: the map is built on the services
// and the photo window's logic on the map.
struct Rig {
    QTemporaryDir dir;
    ScriptedServices services;
    MapEditor map{services};
    PhotoEditor photo{map};

    // The map gets its start values before any test step; nothingBeforeAPhoto expects its tool to
    // be FreeLine afterwards.
    Rig() { map.startValues(); }
    // Files land in the temporary folder and go with the Rig; with the default name, a second load
    // overwrites the first file, as openingStartsClean does.
    QString write(const QImage& img, const QString& name = QStringLiteral("p.png")) {
        const QString path = dir.filePath(name);
        img.save(path, "PNG");
        return path;
    }
    QImage load(QSize s) {
        const QImage img = patterned(s);
        // The path is queued as the next answer of the scripted file dialog, so open() below takes
        // it instead of asking anyone.
        services.fileAnswers.push_back(write(img));
        // A failed open only warns, and the test's own comparisons then fail; the returned image
        // is the unreduced source to compare against.
        if (!photo.open() || !photo.load().wait()) qWarning("photo did not open");
        return img;
    }
};

} // namespace

class TestPhotoEditor : public QObject {
    Q_OBJECT
private slots:
    void openAsksForJpeg();
    void scrollBars_data();
    void scrollBars();
    void typedSize_data();
    void typedSize();
    void nothingBeforeAPhoto();
    void partFramedBackwardsCopiedExactly();
    void partWithoutFrame_data();
    void partWithoutFrame();
    void backToWholeHandsOverReducedPhoto();
    void reductionHidesFrame();
    void openingStartsClean();
    void failedOpenChangesNothing();
    void shrinkingIsSmooth();
};

// No answer is queued, so the dialog counts as cancelled: open() is false, no message is shown and
// nothing is loaded, yet the request and its filter are still recorded.
void TestPhotoEditor::openAsksForJpeg() {
    Rig r;
    QVERIFY(!r.photo.open()); // cancelled: silent
    QCOMPARE(r.services.fileRequests.size(), 1);
    QCOMPARE(r.services.fileRequests[0].filter, QStringLiteral("ｊｐｇファイル|*.jpg"));
    QVERIFY(r.services.fileRequests[0].initialName.isEmpty());
    QVERIFY(r.services.messages.isEmpty());
    QVERIFY(!r.photo.loaded());
}

// Reduction index i stands for (100 − 10 i) %, as the row names show: index 2 turns 1000 x 800
// into 800 x 640 and index 3 into 700 x 560.
void TestPhotoEditor::scrollBars_data() {
    QTest::addColumn<QSize>("photo");
    QTest::addColumn<int>("reduction");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<int>("hmax"); // -1: hidden
    QTest::addColumn<int>("vmax");
    // A 700 x 530 picture fits the area exactly, so no bar shows; one pixel more in either
    // direction shows that bar with maximum 1.
    QTest::newRow("700 x 530") << QSize(700, 530) << 0 << QSize(700, 530) << -1 << -1;
    QTest::newRow("701 x 530") << QSize(701, 530) << 0 << QSize(701, 530) << 1 << -1;
    QTest::newRow("700 x 531") << QSize(700, 531) << 0 << QSize(700, 531) << -1 << 1;
    QTest::newRow("1000 x 800 at 80 %") << QSize(1000, 800) << 2 << QSize(800, 640) << 300 << 270;
    QTest::newRow("1000 x 800 at 70 %") << QSize(1000, 800) << 3 << QSize(700, 560) << -1 << 270;
}

void TestPhotoEditor::scrollBars() {
    QFETCH(QSize, photo);
    QFETCH(int, reduction);
    QFETCH(QSize, shown);
    QFETCH(int, hmax);
    QFETCH(int, vmax);
    Rig r;
    r.load(photo);
    r.photo.chooseReduction(reduction);
    QCOMPARE(r.photo.picture().size(), shown);
    QCOMPARE(r.photo.reduction(), reduction);
    QCOMPARE(r.photo.hscroll().visible, hmax >= 0);
    QCOMPARE(r.photo.vscroll().visible, vmax >= 0);
    if (hmax >= 0) QCOMPARE(r.photo.hscroll().maximum, hmax);
    if (vmax >= 0) QCOMPARE(r.photo.vscroll().maximum, vmax);
    // Scrolling to the maximum moves the area left by that much from kAreaLeft, while its top
    // stays at 0 because only the horizontal bar moved.
    if (hmax >= 0) {
        r.photo.scrollH(hmax);
        QCOMPARE(r.photo.areaPos(), QPoint(PhotoEditor::kAreaLeft - hmax, 0));
    }
}

void TestPhotoEditor::typedSize_data() {
    QTest::addColumn<QSize>("photo");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QSize>("shown"); // empty: refused with the message
    // Sizes are taken from the unreduced photo: "12.5" of 200 x 160 gives 25 x 20, "50%" is read
    // by its leading number, and "0.1" of 50 x 40 would round to 0 x 0 but is kept at 1 x 1.
    QTest::newRow("100") << QSize(200, 100) << "100" << QSize(200, 100);
    QTest::newRow("12.5") << QSize(200, 160) << "12.5" << QSize(25, 20);
    QTest::newRow("leading number") << QSize(200, 100) << "50%" << QSize(100, 50);
    QTest::newRow("0.1 never below one pixel") << QSize(50, 40) << "0.1" << QSize(1, 1);
    // Zero, over 100, negative, non-numeric and empty text all give the refusal, which the test
    // checks by its message.
    QTest::newRow("0") << QSize(200, 100) << "0" << QSize();
    QTest::newRow("101") << QSize(200, 100) << "101" << QSize();
    QTest::newRow("negative") << QSize(200, 100) << "-5" << QSize();
    QTest::newRow("abc") << QSize(200, 100) << "abc" << QSize();
    QTest::newRow("empty") << QSize(200, 100) << "" << QSize();
}

void TestPhotoEditor::typedSize() {
    QFETCH(QSize, photo);
    QFETCH(QString, typed);
    QFETCH(QSize, shown);
    Rig r;
    r.load(photo);
    // Starting at index 5 (50 %) shows both rules: a refusal keeps the 50 % picture and index 5,
    // while an accepted "100" still gives 200 x 100 and reduction() returns -1, since no listed
    // reduction is chosen.
    r.photo.chooseReduction(5);
    const QSize before = r.photo.picture().size();
    const PhotoEditor::Typed result = r.photo.typeSize(typed);
    if (shown.isEmpty()) {
        QCOMPARE(result, PhotoEditor::Typed::Refused);
        QCOMPARE(r.services.messages.size(), 1);
        QCOMPARE(r.services.messages[0].text, QStringLiteral("1～99を入れます。"));
        QCOMPARE(r.services.messages[0].title, QStringLiteral("数をなおします。"));
        QCOMPARE(r.photo.picture().size(), before);
        QCOMPARE(r.photo.reduction(), 5);
    } else {
        QCOMPARE(result, PhotoEditor::Typed::Accepted);
        QVERIFY(r.services.messages.isEmpty());
        QCOMPARE(r.photo.picture().size(), shown);
        QCOMPARE(r.photo.reduction(), -1);
    }
}

// Without a photo, the typed size reports NoPhoto with no message, the chosen reduction is ignored
// and stays 0, and handOver() fails without a message and without touching the map's tool.
void TestPhotoEditor::nothingBeforeAPhoto() {
    Rig r;
    const QImage blank = r.photo.picture();
    QCOMPARE(r.photo.typeSize(QStringLiteral("50")), PhotoEditor::Typed::NoPhoto);
    r.photo.chooseReduction(3);
    QVERIFY(!r.photo.handOver());
    QVERIFY(r.services.messages.isEmpty());
    QCOMPARE(r.photo.picture(), blank);
    QCOMPARE(r.photo.reduction(), 0);
    QCOMPARE(r.map.toolState(), ToolState::FreeLine);
}

void TestPhotoEditor::partFramedBackwardsCopiedExactly() {
    Rig r;
    r.load(QSize(300, 200));
    r.photo.chooseReduction(0);
    r.photo.setPartMode(true);
    // The frame may be dragged in any direction: pressed at (120, 90) and dragged up and left to
    // (30, 20), it becomes the 90 x 70 rectangle whose corner is (30, 20).
    r.photo.pressAt(QPointF(120, 90));
    // A drag that keeps the same x gives a zero-width frame, which stays hidden.
    r.photo.dragTo(QPointF(120, 40)); // same x: no frame yet
    QVERIFY(!r.photo.Shape1().visible);
    r.photo.dragTo(QPointF(30, 20));
    QCOMPARE(r.photo.Shape1().rect, QRectF(30, 20, 90, 70));
    // Handing over copies exactly the framed pixels to the clipboard and into the map's selection,
    // switches the map to paste placement and puts the selection frame at the origin.
    QVERIFY(r.photo.handOver());
    const QImage part = r.photo.picture().copy(30, 20, 90, 70);
    QCOMPARE(part.pixel(0, 0), qRgb(30, 20, 0));
    QCOMPARE(r.services.clipboard, part);
    Canvas& c = canvasOf(r.map);
    QCOMPARE(r.map.toolState(), ToolState::PastePlacement);
    // The selection is compared after conversion to RGB32, so only pixel values count and not the
    // image format.
    QCOMPARE(c.selection().picture().image(), part.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(c.outlines().selectionFrame.rect, QRectF(0, 0, 90, 70));
    // The map's main picture shows the part with its corner at (1, 1).
    QCOMPARE(c.picmain().image().copy(1, 1, 90, 70), part);
}

void TestPhotoEditor::partWithoutFrame_data() {
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to"); // null: no drag
    // A null "to" means a press with no drag; because a null QPointF is (0, 0), a drag that ends
    // exactly at the origin cannot be listed here.
    QTest::newRow("no frame") << QPointF(10, 10) << QPointF();
    // Dragged from (-50, -50) to (-10, -10), the frame lies wholly off the photo, so it counts as
    // no frame at all.
    QTest::newRow("frame wholly off the photo") << QPointF(-50, -50) << QPointF(-10, -10);
}

void TestPhotoEditor::partWithoutFrame() {
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    Rig r;
    r.load(QSize(100, 80));
    r.photo.setPartMode(true);
    r.photo.pressAt(from);
    if (!to.isNull()) r.photo.dragTo(to);
    // Each way, the hand-over fails with one message, leaves the clipboard empty and keeps the map
    // on FreeLine.
    QVERIFY(!r.photo.handOver());
    QCOMPARE(r.services.messages.size(), 1);
    QCOMPARE(r.services.messages[0].text, QStringLiteral("はんいをしていしてください。"));
    QCOMPARE(r.services.messages[0].title, QStringLiteral("はりつけらせません。"));
    QVERIFY(r.services.clipboard.isNull());
    QCOMPARE(r.map.toolState(), ToolState::FreeLine);
}

void TestPhotoEditor::backToWholeHandsOverReducedPhoto() {
    Rig r;
    r.load(QSize(400, 300));
    r.photo.chooseReduction(5);
    r.photo.setPartMode(true);
    r.photo.pressAt(QPointF(10, 10));
    r.photo.dragTo(QPointF(50, 50));
    QVERIFY(r.photo.Shape1().visible);
    // Leaving part mode hides the frame, and later drags no longer move it; the whole photo at 50
    // % is handed over, 400 x 300 becoming 200 x 150.
    r.photo.setPartMode(false);
    QVERIFY(!r.photo.Shape1().visible);
    r.photo.dragTo(QPointF(60, 60)); // whole photo: moves frame nothing
    QVERIFY(!r.photo.Shape1().visible);
    QVERIFY(r.photo.handOver());
    QCOMPARE(r.services.clipboard.size(), QSize(200, 150));
    QCOMPARE(canvasOf(r.map).selection().picture().size(), QSize(200, 150));
}

void TestPhotoEditor::reductionHidesFrame() {
    // Both ways of changing the size must hide a drawn frame: a typed 75 and menu index 1 (90 %).
    for (bool typed : {false, true}) {
        Rig r;
        r.load(QSize(400, 300));
        r.photo.setPartMode(true);
        r.photo.pressAt(QPointF(10, 10));
        r.photo.dragTo(QPointF(50, 50));
        QVERIFY(r.photo.Shape1().visible);
        if (typed)
            r.photo.typeSize(QStringLiteral("75"));
        else
            r.photo.chooseReduction(1);
        QVERIFY(!r.photo.Shape1().visible);
    }
}

// A new photo starts at 100 %, unscrolled and unframed, whatever the last one left.
void TestPhotoEditor::openingStartsClean() {
    Rig r;
    // At 1500 x 1000 both bars are in use, so scrolling, a frame and a typed size leave state that
    // the second photo must clear.
    r.load(QSize(1500, 1000));
    r.photo.scrollH(300);
    r.photo.scrollV(200);
    r.photo.setPartMode(true);
    r.photo.pressAt(QPointF(10, 10));
    r.photo.dragTo(QPointF(50, 50));
    r.photo.typeSize(QStringLiteral("90"));
    r.photo.scrollH(100);
    // The second photo is written under the same name, so the first file is overwritten before it
    // is opened.
    const QImage small = r.load(QSize(200, 100));
    // gazouwidth and gazouheight report the new photo's own size.
    QCOMPARE(r.photo.gazouwidth(), 200);
    QCOMPARE(r.photo.gazouheight(), 100);
    QCOMPARE(r.photo.picture().convertToFormat(QImage::Format_RGB32), small);
    QCOMPARE(r.photo.areaPos(), QPoint(60, 0));
    QVERIFY(!r.photo.hscroll().visible);
    QVERIFY(!r.photo.vscroll().visible);
    QCOMPARE(r.photo.hscroll().value, 0);
    QCOMPARE(r.photo.vscroll().value, 0);
    QCOMPARE(r.photo.reduction(), 0);
    QVERIFY(!r.photo.Shape1().visible);
}

void TestPhotoEditor::failedOpenChangesNothing() {
    Rig r;
    const QImage first = r.load(QSize(120, 90));
    r.photo.chooseReduction(4);
    const QImage shown = r.photo.picture();
    QFile junk(r.dir.filePath(QStringLiteral("junk.jpg")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture at all");
    junk.close();
    // Three failures in turn: a cancelled dialog (open() is false), a file that is not a picture
    // and a missing file (open() is true, but loading fails); wait() is called each time, even
    // after the cancel.
    for (const std::optional<QString>& answer :
         {std::optional<QString>(), std::optional<QString>(junk.fileName()),
          std::optional<QString>(r.dir.filePath(QStringLiteral("missing.jpg")))}) {
        r.services.fileAnswers.push_back(answer);
        QCOMPARE(r.photo.open(), bool(answer));
        QVERIFY(r.photo.load().wait());
        QCOMPARE(r.photo.picture(), shown);
        // Picback still holds the first photo at full size, while picture() keeps its 60 % copy,
        // 72 x 54.
        QCOMPARE(r.photo.Picback().convertToFormat(QImage::Format_RGB32), first);
        QCOMPARE(r.photo.reduction(), 4);
    }
    QVERIFY(r.services.messages.isEmpty());
}

// One-pixel stripes shrunk to 30 % average out to grey instead of keeping
// every third stripe as a hard black or white pixel.
void TestPhotoEditor::shrinkingIsSmooth() {
    Rig r;
    QImage stripes(200, 100, QImage::Format_RGB32);
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 100; ++y)
            stripes.setPixel(x, y, x % 2 ? 0xFFFFFFFF : 0xFF000000);
    r.services.fileAnswers.push_back(r.write(stripes));
    QVERIFY(r.photo.open());
    QVERIFY(r.photo.load().wait());
    // Index 7 is 30 %, so 200 x 100 becomes 60 x 30, which has 1800 pixels.
    r.photo.chooseReduction(7);
    const QImage& shown = r.photo.picture();
    QCOMPARE(shown.size(), QSize(60, 30));
    // Fewer than 180 of the 1800 pixels may stay pure black or pure white.
    const int extremes = countPixels(shown, 0x000000) + countPixels(shown, 0xFFFFFF);
    QVERIFY2(extremes < shown.width() * shown.height() / 10, qPrintable(QString::number(extremes)));
}

QTEST_MAIN(TestPhotoEditor)
#include "tst_photoeditor.moc"
