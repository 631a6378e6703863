// Opening a map never holds up the window: the picture is read on a worker while
// the event loop keeps running (a timer keeps firing), hostile files end in a
// bounded picture or a refusal, やめる and closing abandon the read with the map
// exactly as it was, a completed read becomes the map once, a second open replaces
// the first, the child may draw meanwhile, and a picture arriving during a dialog
// of the file commands waits for it to close.
#include "files/MapFiles.h"
#include "platform/LoadStop.h"
#include "platform/LoadingIndicator.h"
#include "platform/PictureFile.h"
#include "support/EditorFixture.h"
#include "support/HostileFiles.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

const QString kSlow = QStringLiteral("2000 text records with zero spacing");

struct Rig {
    QTemporaryDir dir;
    ScriptedServices services;
    MapEditor editor{services};
    MapFiles files{editor};
    int opened = 0;

    Rig() {
        services.folder = dir.path();
        editor.startValues();
        files.setOpenedListener([this] { ++opened; });
    }
    QString write(const QString& name, const QByteArray& bytes) const {
        return hostilefiles::write(dir.path(), name, bytes);
    }
    // Starts an open through the dialog; the picture is read afterwards.
    void open(const QString& path) {
        services.fileAnswers.push_back(path);
        files.yomikomu();
    }
    const QImage& map() { return canvasOf(editor).picmain().image(); }
    void stroke() {
        Canvas& c = canvasOf(editor);
        c.move({0, 0, QPointF(10, 10)});
        c.press({PointerEvent::Left, 0, QPointF(10, 10)});
        c.move({PointerEvent::Left, 0, QPointF(300, 200)});
        c.release({PointerEvent::Left, 0, QPointF(300, 200)});
    }
};

// Gives the workers of abandoned reads time to notice and end.
void settle() {
    QTest::qWait(300);
}

} // namespace

class TestOpenWhileReading : public QObject {
    Q_OBJECT
private slots:
    void eventLoopKeepsRunning_data();
    void eventLoopKeepsRunning();
    void cancelLeavesTheMapAsItWas();
    void closingAbandonsTheRead();
    void secondOpenReplacesTheFirst();
    void drawingWhileReading();
    void pictureWaitsForADialog();
    void indicatorShowsAfterAMoment();
    void windowsStopButtonAbandons();
};

void TestOpenWhileReading::eventLoopKeepsRunning_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // empty: a special file named by name
    QTest::addColumn<bool>("opens");
    for (const auto& c : hostilefiles::metafiles())
        QTest::newRow(qPrintable(c.name)) << QStringLiteral("hostile.wmf") << c.bytes << true;
    QTest::newRow("JPEG scan bomb, 4096 wide")
        << QStringLiteral("bomb.jpg") << hostilefiles::jpegScanBomb(4096, 64, 10000) << false;
    QTest::newRow("JPEG scan bomb, 5784 wide")
        << QStringLiteral("bomb.jpg") << hostilefiles::jpegScanBomb(5784, 64, 10000) << false;
    QTest::newRow("8192 x 8192 run-length BMP")
        << QStringLiteral("big.bmp") << hostilefiles::rleBmp(QSize(8192, 8192)) << true;
    for (const char* kind : {"/proc/self/mem", "named pipe"})
        QTest::newRow(kind) << QString::fromLatin1(kind) << QByteArray() << false;
}

void TestOpenWhileReading::eventLoopKeepsRunning() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, opens);
    Rig r;
    const QString path =
        bytes.isEmpty() ? hostilefiles::notPlainFile(r.dir.path(), name, QStringLiteral("map.bmp"))
                        : r.write(name, bytes);
    QVERIFY(!path.isEmpty());
    r.stroke();
    const QImage before = r.map().copy();
    r.services.messageAnswers.push_back(Services::Answer::Yes);
    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start();
    QElapsedTimer t;
    t.start();
    r.open(path);
    // The command returns at once, the picture still to come.
    QVERIFY(t.elapsed() < 1000);
    QVERIFY(r.files.load().wait(30'000));
    const qint64 took = t.elapsed();
    // Refusals come at once; the heaviest file within a few seconds.
    QVERIFY2(took < (opens ? 10'000 : 3'000), qPrintable(QString::number(took)));
    // Events were handled all along: a ten-millisecond timer kept firing.
    QVERIFY2(ticks >= took / 100,
             qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks).arg(took)));
    QCOMPARE(r.opened, opens ? 1 : 0);
    if (opens) {
        QVERIFY(r.map() != before);
        QVERIFY(r.map().width() <= 4096 && r.map().height() <= 4096);
    } else {
        QCOMPARE(r.map(), before);
    }
}

void TestOpenWhileReading::cancelLeavesTheMapAsItWas() {
    Rig r;
    r.stroke();
    const QString first = r.write(QStringLiteral("first.bmp"), picturefile::bmpBytes(r.map()));
    r.open(first);
    QVERIFY(r.files.load().wait());
    r.stroke();
    const QImage before = r.map().copy();
    r.open(r.write(QStringLiteral("slow.wmf"), hostilefiles::metafile(kSlow)));
    QVERIFY(r.files.load().pending());
    // やめる: over at once, and nothing of the read arrives later.
    r.files.load().cancel();
    QVERIFY(!r.files.load().pending());
    settle();
    QCOMPARE(r.map(), before);
    QCOMPARE(r.editor.saved().mappath(), first);
    QCOMPARE(r.opened, 1);
    QVERIFY(r.services.messages.isEmpty());
}

// Closing the program ends the read: nothing waits for the whole file.
void TestOpenWhileReading::closingAbandonsTheRead() {
    auto r = std::make_unique<Rig>();
    r->open(r->write(QStringLiteral("slow.wmf"), hostilefiles::metafile(kSlow)));
    QVERIFY(r->files.load().pending());
    QElapsedTimer t;
    t.start();
    r.reset();
    QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
}

void TestOpenWhileReading::secondOpenReplacesTheFirst() {
    Rig r;
    r.open(r.write(QStringLiteral("slow.wmf"), hostilefiles::metafile(kSlow)));
    QImage green(100, 60, QImage::Format_RGB32);
    green.fill(Qt::green);
    const QString second = r.write(QStringLiteral("green.bmp"), picturefile::bmpBytes(green));
    r.open(second);
    QVERIFY(r.files.load().wait());
    settle();
    QCOMPARE(r.opened, 1);
    QCOMPARE(r.editor.saved().mappath(), second);
    QCOMPARE(r.map().copy(0, 0, 100, 60), green);
    QCOMPARE(countPixels(r.map(), 0x00FF00), 100 * 60);
}

// The child keeps drawing while the picture is read; a stroke still held when it
// arrives ends as drawn, and the picture then is the map.
void TestOpenWhileReading::drawingWhileReading() {
    Rig r;
    QImage blue(200, 100, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    r.open(r.write(QStringLiteral("blue.bmp"), picturefile::bmpBytes(blue)));
    Canvas& c = canvasOf(r.editor);
    c.move({0, 0, QPointF(300, 300)});
    c.press({PointerEvent::Left, 0, QPointF(300, 300)});
    c.move({PointerEvent::Left, 0, QPointF(400, 350)});
    QVERIFY(r.files.load().wait());
    QVERIFY(!c.strokeOpen());
    QCOMPARE(countPixels(r.map(), 0x0000FF), 200 * 100);
    QCOMPARE(ToolContext(canvasOf(r.editor)).picback().image(), r.map());
    c.release({PointerEvent::Left, 0, QPointF(400, 350)});
    QCOMPARE(countPixels(r.map(), 0x0000FF), 200 * 100);
}

// A picture that arrives while a file command's dialog is open (here the printer's)
// waits: the page printed is the map as it was when printing began.
void TestOpenWhileReading::pictureWaitsForADialog() {
    Rig r;
    r.stroke();
    const QImage before = r.map().copy();
    QImage blue(200, 100, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    r.open(r.write(QStringLiteral("blue.bmp"), picturefile::bmpBytes(blue)));
    bool arrived = false;
    r.services.printAnswers.push_back(1);
    r.services.whilePrinting = [&] {
        arrived = r.files.load().wait();
        QCOMPARE(r.map(), before);
    };
    struct View : FullView {
        void showModal() override {}
        void beginPrinting() override {}
        void endPrinting() override {}
    } view;
    r.files.insatu(view);
    QVERIFY(arrived);
    QCOMPARE(r.services.printed.size(), 1);
    QCOMPARE(r.services.printed[0].copy(0, 0, 640, 480), before);
    QCOMPARE(r.opened, 1);
    QCOMPARE(countPixels(r.map(), 0x0000FF), 200 * 100);
}

// The sign shows only once a read has run for a moment, goes when it is over, and
// its やめる abandons the read.
void TestOpenWhileReading::indicatorShowsAfterAMoment() {
    QWidget window;
    window.resize(400, 300);
    PictureLoad load;
    LoadingIndicator sign(load, &window);
    window.show();
    QCOMPARE(sign.lblyomikomi->text(), QStringLiteral("よみこみちゅう…"));
    QCOMPARE(sign.cmdyameru->text(), QStringLiteral("やめる"));
    // A read that lasts until it is stopped.
    bool done = false;
    load.start(
        [](const LoadStop& stop) -> std::optional<picturefile::Picture> {
            while (!stop.requested())
                QThread::msleep(5);
            return picturefile::Picture{QImage(1, 1, QImage::Format_RGB32), QSize(1, 1)};
        },
        [&done](std::optional<picturefile::Picture>) { done = true; });
    QTest::qWait(LoadingIndicator::kDelayMs / 3);
    QVERIFY(!sign.isVisible());
    QTRY_VERIFY(sign.isVisible());
    QVERIFY(window.rect().contains(sign.geometry()));
    sign.cmdyameru->click();
    QVERIFY(!load.pending());
    QVERIFY(!sign.isVisible());
    settle();
    QVERIFY(!done);
    // A quick read never shows it.
    load.start([](const LoadStop&) { return std::optional<picturefile::Picture>(); },
               [&done](std::optional<picturefile::Picture>) { done = true; });
    QVERIFY(load.wait());
    QTest::qWait(LoadingIndicator::kDelayMs * 2);
    QVERIFY(done);
    QVERIFY(!sign.isVisible());
}

// The main window's open and its やめる: the map stays byte for byte.
void TestOpenWhileReading::windowsStopButtonAbandons() {
    WindowFixture f;
    f.stroke(QPoint(10, 10), QPoint(200, 150));
    const QImage before = f.canvas().picmain().image().copy();
    const QString path = f.dir.filePath(QStringLiteral("slow.wmf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(hostilefiles::metafile(kSlow));
    file.close();
    f.services.fileAnswers.push_back(path);
    f.w->controls().cmdyobikomu->click();
    QVERIFY(f.w->files().load().pending());
    f.w->loadingIndicator()->cmdyameru->click();
    QVERIFY(!f.w->files().load().pending());
    settle();
    QCOMPARE(f.canvas().picmain().image(), before);
    QVERIFY(!f.w->controls().menus.mnuuwagaki->isEnabled());
}

QTEST_MAIN(TestOpenWhileReading)
#include "tst_openwhilereading.moc"
