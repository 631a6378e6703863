// The clipboard shared with another program on a real X server: a PNG that xclip
// offers is pasted and placed on the map, a selection copied from the map is read
// back by xclip as image/png with the same pixels, and a program that takes the
// clipboard and hangs (hung_owner) stops nothing. Run by x11_clipboard.sh.
#include "app/frmmap5.h"
#include "editor/MapClipboard.h"
#include "platform/QtServices.h"
#include "support/EditorFixture.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QImage patterned(QSize s) {
    QImage img(s, QImage::Format_RGB32);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            img.setPixel(x, y, qRgb((x * 9) & 0xFF, (y * 13) & 0xFF, 200));
    return img;
}

// xclip takes the clipboard with this picture and keeps serving it from the
// background until another program takes it. The clipboard is emptied first, so
// that the paste item is seen to follow this copy rather than the one before.
void xclipOffers(frmmap5& w, const QImage& picture, const char* format) {
    QAction* paste = w.controls().menus.mnupaste;
    w.editor().services().clipboardClear();
    QTRY_VERIFY_WITH_TIMEOUT(!paste->isEnabled(), 10000);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("offered"));
    QVERIFY(picture.save(file, format));
    QCOMPARE(QProcess::execute(QStringLiteral("xclip"),
                               {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                QStringLiteral("-t"),
                                QStringLiteral("image/") + QString::fromLatin1(format),
                                QStringLiteral("-i"), file}),
             0);
    // The menu hears of the other program's copy by itself.
    QTRY_VERIFY_WITH_TIMEOUT(paste->isEnabled(), 10000);
}

void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton b, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), b, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Runs xclip without blocking the event loop: this program must answer the
// selection requests xclip makes while it reads.
QByteArray xclip(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xclip"), args);
    if (!p.waitForStarted(5000)) return {};
    if (!QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 20000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return p.readAllStandardOutput();
}

// Qt's services with the message boxes recorded instead of shown.
class RecordingServices : public QtServices {
public:
    using QtServices::QtServices;
    QStringList messages;
    Answer messageBox(const QString& text, const QString&, Buttons) override {
        messages.append(text);
        return Answer::Ok;
    }
};

// The main window shown on Qt's services.
struct ShownEditor {
    RecordingServices services;
    frmmap5 w{services};
    explicit ShownEditor(const QString& folder) : services(folder) { w.show(); }
};

} // namespace

class E2EClipboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pictureFromAnotherProgramIsPlaced_data();
    void pictureFromAnotherProgramIsPlaced();
    void oversizedPictureRefused_data();
    void oversizedPictureRefused();
    void selectionReadByAnotherProgram();
    void hungHolderStopsNothing_data();
    void hungHolderStopsNothing();

private:
    QTemporaryDir dir_;
};

// An empty user-stamp list, so the main window starts without its message.
void E2EClipboard::initTestCase() {
    QFile f(dir_.filePath(QStringLiteral("userstamp.dat")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    for (int i = 0; i < 10; ++i)
        f.write("\"\",\"\"\r\n");
}

void E2EClipboard::pictureFromAnotherProgramIsPlaced_data() {
    QTest::addColumn<QImage>("picture");
    QTest::newRow("small PNG") << patterned(QSize(50, 30));
    // Over xclip's one-request size (1 MB here): sent in pieces (INCR).
    QTest::newRow("large PNG sent in pieces") << noisePicture(QSize(800, 600));
}

void E2EClipboard::pictureFromAnotherProgramIsPlaced() {
    QFETCH(QImage, picture);
    ShownEditor e(dir_.path());
    QVERIFY(QTest::qWaitForWindowExposed(&e.w));
    frmmap5& w = e.w;
    xclipOffers(w, picture, "png");
    w.controls().menus.mnupaste->trigger();
    Canvas& c = canvasOf(w.editor());
    QCOMPARE(w.editor().toolState(), ToolState::PastePlacement);
    QCOMPARE(c.selection().picture().image(), picture);
    QCOMPARE(c.picmain().image().copy(1, 1, 50, 30), picture.copy(0, 0, 50, 30));
    // Dragged into place in small steps, so the pointer stays inside the frame.
    QWidget* map = w.controls().picmain;
    mouse(map, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 20; ++i)
        mouse(map, QEvent::MouseMove, QPoint(5 + 5 * i, 5 + 3 * i), Qt::NoButton, Qt::LeftButton);
    mouse(map, QEvent::MouseButtonRelease, QPoint(105, 65), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(c.picmain().image().copy(100, 60, 50, 30), picture.copy(0, 0, 50, 30));
}

void E2EClipboard::oversizedPictureRefused_data() {
    QTest::addColumn<QImage>("picture");
    QTest::newRow("in one piece") << QImage(9000, 4, QImage::Format_Mono);
    // Refused by the size its first piece tells; the rest is never taken.
    QTest::newRow("in pieces") << noisePicture(QSize(9000, 60));
}

// A picture over the size limit is refused with a message, the map unchanged,
// and "はりつけ(&P)" goes off until the clipboard changes.
void E2EClipboard::oversizedPictureRefused() {
    QFETCH(QImage, picture);
    ShownEditor e(dir_.path());
    QVERIFY(QTest::qWaitForWindowExposed(&e.w));
    frmmap5& w = e.w;
    RecordingServices& services = e.services;
    xclipOffers(w, picture, "png");
    MainMenus& m = w.controls().menus;
    const QImage before = w.editor().mapPicture();
    const ToolState tool = w.editor().toolState();
    m.mnupaste->trigger();
    QCOMPARE(services.messages,
             QStringList{QStringLiteral("はりつけられませんでした。\rえが 大きすぎます。")});
    QCOMPARE(w.editor().mapPicture(), before);
    QCOMPARE(w.editor().toolState(), tool);
    QVERIFY(!m.mnupaste->isEnabled());
}

void E2EClipboard::selectionReadByAnotherProgram() {
    ShownEditor e(dir_.path());
    QVERIFY(QTest::qWaitForWindowExposed(&e.w));
    frmmap5& w = e.w;
    Canvas& c = canvasOf(w.editor());
    c.picmain().setPicture(patterned(c.picmain().size()));
    MapClipboard clip(w.editor());
    clip.chooseSelectionTool();
    QWidget* map = w.controls().picmain;
    mouse(map, QEvent::MouseButtonPress, QPoint(30, 40), Qt::LeftButton, Qt::LeftButton);
    mouse(map, QEvent::MouseMove, QPoint(100, 90), Qt::NoButton, Qt::LeftButton);
    mouse(map, QEvent::MouseButtonRelease, QPoint(100, 90), Qt::LeftButton, Qt::NoButton);
    const QImage expected = c.picmain().image().copy(30, 40, 70, 50);
    QVERIFY(w.controls().menus.mnucopy->isEnabled());
    w.controls().menus.mnucopy->trigger();
    const QByteArray targets =
        xclip({QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o"),
               QStringLiteral("-t"), QStringLiteral("TARGETS")});
    QVERIFY2(targets.contains("image/png"), targets.constData());
    const QByteArray png =
        xclip({QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o"),
               QStringLiteral("-t"), QStringLiteral("image/png")});
    QVERIFY(png.startsWith("\x89PNG"));
    const QImage read = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(read, expected);
    // Our own copy pastes straight from here, asking no other program.
    QTRY_VERIFY_WITH_TIMEOUT(w.controls().menus.mnupaste->isEnabled(), 10000);
    w.controls().menus.mnupaste->trigger();
    QCOMPARE(w.editor().toolState(), ToolState::PastePlacement);
    QCOMPARE(c.selection().picture().image(), expected);
}

void E2EClipboard::hungHolderStopsNothing_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("announces");
    QTest::newRow("holder that answers nothing") << "silent" << false;
    QTest::newRow("holder that announces a PNG it never sends") << "announce" << true;
}

// Another program takes the clipboard and never answers: the editor's event loop
// goes on (a timer keeps its time while the holder is heard of, while the menu
// opens and while a paste waits), the paste tells why it placed nothing and leaves
// the map as it was, and a later good copy pastes.
void E2EClipboard::hungHolderStopsNothing() {
    QFETCH(QString, mode);
    QFETCH(bool, announces);
    ShownEditor e(dir_.path());
    QVERIFY(QTest::qWaitForWindowExposed(&e.w));
    frmmap5& w = e.w;
    RecordingServices& services = e.services;
    MainMenus& m = w.controls().menus;
    QElapsedTimer clock;
    qint64 last = 0, worst = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        worst = std::max(worst, now - last);
        last = now;
    });
    clock.start();
    tick.start(20);

    QProcess holder;
    holder.start(qEnvironmentVariable("HUNG_OWNER"), {mode});
    QVERIFY(QTest::qWaitFor([&] { return holder.canReadLine(); }, 10000));
    QCOMPARE(holder.readLine(), QByteArray("ready\n"));
    if (announces) {
        // Its formats are all it says, and they are enough to offer the paste.
        QTRY_VERIFY_WITH_TIMEOUT(m.mnupaste->isEnabled(), 10000);
    } else {
        QTest::qWait(1500);
        QVERIFY(!MapClipboard(w.editor()).openMenu().paste);
        QVERIFY(!m.mnupaste->isEnabled());
    }
    const QImage before = w.editor().mapPicture();
    const ToolState tool = w.editor().toolState();
    MapClipboard(w.editor()).paste();
    QCOMPARE(w.editor().mapPicture(), before);
    QCOMPARE(w.editor().toolState(), tool);
    if (announces) {
        QCOMPARE(services.messages,
                 QStringList{
                     QStringLiteral("はりつけられませんでした。\rコピーした えが とどきません。")});
    } else {
        QVERIFY(services.messages.isEmpty()); // nothing was offered, so nothing is said
    }
    QVERIFY2(worst < 2000, qPrintable(QStringLiteral("the timer stopped for %1 ms").arg(worst)));

    // A good program's copy (a BMP, which the hung one never announces) pastes.
    const QImage picture = patterned(QSize(40, 24));
    xclipOffers(w, picture, "bmp");
    m.mnupaste->trigger();
    QCOMPARE(w.editor().toolState(), ToolState::PastePlacement);
    QCOMPARE(canvasOf(w.editor()).selection().picture().image(), picture);
    QCOMPARE(services.messages.size(), announces ? 1 : 0);
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
}

QTEST_MAIN(E2EClipboard)
#include "e2e_clipboard.moc"
