// The map's file commands against the command layer with scripted dialogs: open
// with its size question, save as and overwrite save with the saved flag, writes
// that fail or are cut short, printing and the full view through a recording view,
// the clipboard copy, and the same commands on the main window's menu and buttons.
#include "editor/MapEditor.h"
#include "files/MapFiles.h"
#include "files/WmfPlayer.h"
#include "platform/PictureFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Answer = Services::Answer;

struct Rig {
    QTemporaryDir dir;
    ScriptedServices services;
    MapEditor editor{services};
    MapFiles files{editor};

    Rig() {
        services.folder = dir.path();
        editor.startValues();
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    Canvas& c() { return editor.canvas(); }
    const QImage& map() { return editor.canvas().picmain().image(); }
    void stroke(QPointF a, QPointF b) {
        c().move({0, 0, a});
        c().press({PointerEvent::Left, 0, a});
        c().move({PointerEvent::Left, 0, b});
        c().release({PointerEvent::Left, 0, b});
    }
    // Opens through the dialog and waits until the picture is read and placed.
    void open(const QString& file) {
        services.fileAnswers.push_back(file);
        files.yomikomu();
        QVERIFY(files.load().wait());
    }
    void saveAs(const QString& file) {
        services.fileAnswers.push_back(file);
        files.hozon();
    }
};

// A picture whose every pixel says where it is.
QImage pattern(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x % 251, y % 241, (x + y) % 7 * 30));
    return img;
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct RecordingView : FullView {
    QStringList calls;
    void showModal() override { calls << QStringLiteral("modal"); }
    void beginPrinting() override { calls << QStringLiteral("begin"); }
    void endPrinting() override { calls << QStringLiteral("end"); }
};

// Runs fn in a child process; its exit status (or the signal that ended it).
int inChild(const std::function<int()>& fn) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(fn());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

} // namespace

class TestMapFiles : public QObject {
    Q_OBJECT
private slots:
    void openPlacesPicture_data();
    void openPlacesPicture();
    void failedOpenChangesNothing_data();
    void failedOpenChangesNothing();
    void metafileOpensAsPicture();
    void overwriteWritesTheSavedName();
    void croppedMapIsNotOverwritten();
    void saveAsDialogAndCancel();
    void saveOpenRoundTripIsExact();
    void changesAfterSaveClearTheFlag_data();
    void changesAfterSaveClearTheFlag();
    void saveThenDrawThenCloseAsks();
    void pasteSurvivesSave();
    void openEndsPastePlacementAndCurve();
    void failedWritesKeepTheOldFile_data();
    void failedWritesKeepTheOldFile();
    void printRestoresMainWindow_data();
    void printRestoresMainWindow();
    void printedPageIsTheScreenTopLeft_data();
    void printedPageIsTheScreenTopLeft();
    void fullViewAndClipboard();
    void menuAndButtons();
};

void TestMapFiles::openPlacesPicture_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("answer"); // -1: no question expected
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<bool>("overwritable");
    QTest::addColumn<bool>("exact");
    const int yes = int(Answer::Yes), no = int(Answer::No);
    QTest::newRow("500x300 fits") << QSize(500, 300) << "m.bmp" << -1 << QSize(640, 480) << true
                                  << true;
    QTest::newRow("800x300, Yes") << QSize(800, 300) << "m.bmp" << yes << QSize(800, 300) << true
                                  << true;
    QTest::newRow("800x300, No: a crop")
        << QSize(800, 300) << "m.bmp" << no << QSize(640, 480) << false << true;
    QTest::newRow("800x10, Yes: at least 25")
        << QSize(800, 10) << "m.bmp" << yes << QSize(800, 25) << true << true;
    QTest::newRow("5000x100, Yes: the cap")
        << QSize(5000, 100) << "m.bmp" << yes << QSize(4096, 100) << false << true;
    QTest::newRow("upper-case BMP")
        << QSize(100, 50) << "M.BMP" << -1 << QSize(640, 480) << false << true;
    QTest::newRow("JPEG named .bmp")
        << QSize(100, 50) << "photo.bmp" << -1 << QSize(640, 480) << true << false;
}

void TestMapFiles::openPlacesPicture() {
    QFETCH(QSize, picture);
    QFETCH(QString, name);
    QFETCH(int, answer);
    QFETCH(QSize, canvas);
    QFETCH(bool, overwritable);
    QFETCH(bool, exact);
    Rig r;
    const QImage src = pattern(picture.width(), picture.height());
    const QString file = r.path(name);
    QVERIFY(exact ? picturefile::saveBmp(src, file) : src.save(file, "JPEG", 95));
    r.stroke(QPointF(600, 400), QPointF(630, 470)); // something to be replaced
    r.editor.setHozonflag(-1);
    const int undoindex = r.c().undo().undoindex;
    if (answer >= 0) r.services.messageAnswers.push_back(Answer(answer));
    r.open(file);

    QCOMPARE(r.services.fileRequests.size(), 1);
    QCOMPARE(r.services.fileRequests[0].filter,
             QStringLiteral(
                 "ビットマップ|*.bmp|メタファイル|*.wmf|gifファイル|*.gif|ｊｐｇファイル|*.jpg"));
    QCOMPARE(r.services.fileRequests[0].initialName, QString());
    QCOMPARE(r.services.messages.size(), answer >= 0 ? 1 : 0);
    if (answer >= 0) {
        const QString cr(QChar(13));
        QCOMPARE(r.services.messages[0].text,
                 QStringLiteral("地図の大きさが画面より大きいです。") + cr + cr +
                     QStringLiteral("画面を地図の大きさに合わせますか。"));
        QCOMPARE(r.services.messages[0].title, QStringLiteral("画面の変更"));
        QCOMPARE(r.services.messages[0].buttons, Services::Buttons::YesNo);
    }
    QCOMPARE(r.map().size(), canvas);
    QCOMPARE(r.c().picback().image(), r.map());
    const QRect shown = QRect(QPoint(0, 0), picture).intersected(r.map().rect());
    if (exact) QCOMPARE(r.map().copy(shown), src.copy(shown));
    // Everything outside the picture is white, the earlier stroke included.
    QCOMPARE(countPixels(r.map(), 0xFFFFFF),
             canvas.width() * canvas.height() - shown.width() * shown.height());
    QCOMPARE(r.editor.mappath(), file);
    QCOMPARE(r.files.uwagakiEnabled(), overwritable);
    QCOMPARE(r.c().undo().undoindex, undoindex);
    // A new map is not saved yet.
    QCOMPARE(r.editor.hozonflag(), 0);
}

void TestMapFiles::failedOpenChangesNothing_data() {
    QTest::addColumn<QString>("file"); // empty: the dialog is cancelled
    const QString data = qEnvironmentVariable("SHARED_TESTDATA");
    QTest::newRow("cancelled") << QString();
    QTest::newRow("missing") << QStringLiteral("/nonexistent/map.bmp");
    QTest::newRow("text") << QStringLiteral("text.bmp");
    QTest::newRow("empty") << QStringLiteral("empty.bmp");
    QTest::newRow("bad bit count") << data + QStringLiteral("/bmpsuite/b/badbitcount.bmp");
    QTest::newRow("really big") << data + QStringLiteral("/bmpsuite/b/reallybig.bmp");
    QTest::newRow("metafile cut short") << QStringLiteral("short.wmf");
}

// A metafile goes through the same open path as any picture: drawn by its player
// at its own size, from the canvas's top-left, the rest white.
void TestMapFiles::metafileOpensAsPicture() {
    Rig r;
    const QString file = qEnvironmentVariable("SHARED_TESTDATA") + QStringLiteral("/wmf/ant.wmf");
    QVERIFY2(QFile::exists(file), "the shared test pictures (../shared/testdata) are required");
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const auto played = playWmf(f.readAll(), r.services.screenDpi());
    QVERIFY(played);
    r.services.messageAnswers.push_back(Services::Answer::Yes);
    r.open(file);
    QCOMPARE(r.editor.mappath(), file);
    const QSize size = played->size().expandedTo(QSize(640, 480));
    QCOMPARE(r.map().size(), size);
    QCOMPARE(r.map().copy(QRect(QPoint(0, 0), played->size())),
             played->convertToFormat(QImage::Format_RGB32));
    QVERIFY(countPixels(r.map(), 0xFFFFFF) < size.width() * size.height());
}

void TestMapFiles::failedOpenChangesNothing() {
    QFETCH(QString, file);
    Rig r;
    QFile(r.path(QStringLiteral("text.bmp"))).open(QIODevice::WriteOnly);
    {
        QFile t(r.path(QStringLiteral("text.bmp")));
        t.open(QIODevice::WriteOnly);
        t.write("this is not a picture\n");
    }
    QFile(r.path(QStringLiteral("empty.bmp"))).open(QIODevice::WriteOnly);
    {
        // The placeable header and the start of the standard one, nothing more.
        QFile whole(qEnvironmentVariable("SHARED_TESTDATA") + QStringLiteral("/wmf/ant.wmf"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QFile cut(r.path(QStringLiteral("short.wmf")));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(whole.read(30));
    }
    if (!file.isEmpty() && !file.startsWith(u'/')) file = r.path(file);
    if (file.contains(QStringLiteral("testdata")))
        QVERIFY2(QFile::exists(file), "the shared test pictures (../shared/testdata) are required");
    const QString first = r.path(QStringLiteral("first.bmp"));
    QVERIFY(picturefile::saveBmp(pattern(300, 200), first));
    r.open(first);
    r.stroke(QPointF(10, 10), QPointF(200, 150));
    const QImage before = r.map().copy();
    const int flag = r.editor.hozonflag();
    if (file.isEmpty())
        r.services.fileAnswers.push_back(std::nullopt);
    else
        r.services.fileAnswers.push_back(file);
    r.files.yomikomu();
    QVERIFY(r.files.load().wait());
    QCOMPARE(r.map(), before);
    QCOMPARE(r.editor.mappath(), first);
    QVERIFY(r.files.uwagakiEnabled());
    QCOMPARE(r.editor.hozonflag(), flag);
    QVERIFY(r.services.messages.isEmpty());
}

void TestMapFiles::overwriteWritesTheSavedName() {
    Rig r;
    const QString a = r.path(QStringLiteral("a.bmp")), b = r.path(QStringLiteral("b.bmp"));
    QVERIFY(picturefile::saveBmp(pattern(200, 100), a));
    const QByteArray teacher = bytesOf(a);
    r.open(a);
    r.saveAs(b);
    QCOMPARE(r.editor.hozonflag(), -1);
    QCOMPARE(r.editor.mappath(), b);
    QVERIFY(r.files.uwagakiEnabled());
    r.stroke(QPointF(300, 300), QPointF(400, 350));
    QCOMPARE(r.editor.hozonflag(), 0);
    r.files.uwagaki();
    QCOMPARE(r.editor.hozonflag(), -1);
    // The child's file has the new line; the file opened first is as it was.
    QCOMPARE(bytesOf(a), teacher);
    QCOMPARE(*picturefile::load(b), r.map());
}

void TestMapFiles::croppedMapIsNotOverwritten() {
    Rig r;
    const QString big = r.path(QStringLiteral("big.bmp"));
    QVERIFY(picturefile::saveBmp(pattern(900, 600), big));
    const QByteArray whole = bytesOf(big);
    r.services.messageAnswers.push_back(Answer::No);
    r.open(big);
    QVERIFY(!r.files.uwagakiEnabled());
    r.files.uwagaki();
    QCOMPARE(bytesOf(big), whole);
    // Save as still works, and the saved part is then the map's file.
    r.saveAs(r.path(QStringLiteral("part.bmp")));
    QCOMPARE(picturefile::load(r.path(QStringLiteral("part.bmp")))->size(), QSize(640, 480));
    QVERIFY(r.files.uwagakiEnabled());
}

void TestMapFiles::saveAsDialogAndCancel() {
    Rig r;
    r.stroke(QPointF(10, 10), QPointF(50, 50));
    r.services.fileAnswers.push_back(std::nullopt);
    r.files.hozon();
    QCOMPARE(r.editor.hozonflag(), 0);
    QCOMPARE(r.services.fileRequests.size(), 1);
    const Services::FileRequest& q = r.services.fileRequests[0];
    QCOMPARE(q.filter, QStringLiteral("ビットマップ|*.bmp"));
    QCOMPARE(q.defaultExt, QStringLiteral("bmp"));
    QVERIFY(q.overwritePrompt);
    QCOMPARE(q.initialName, QString());
    QCOMPARE(q.folder, r.dir.path());
    QVERIFY(QDir(r.dir.path()).entryList(QDir::Files).isEmpty());
    // A saved map stays saved when a later save is cancelled.
    r.saveAs(r.path(QStringLiteral("m.bmp")));
    r.services.fileAnswers.push_back(std::nullopt);
    r.files.hozon();
    QCOMPARE(r.editor.hozonflag(), -1);
    // After a cancelled dialog, overwrite save asks for a name again.
    r.files.uwagaki();
    QCOMPARE(r.services.fileRequests.size(), 4);
}

void TestMapFiles::saveOpenRoundTripIsExact() {
    Rig r;
    r.editor.resizeMap(333, 211); // odd width: padded rows
    r.c().picmain().setPicture(pattern(333, 211));
    r.stroke(QPointF(5, 5), QPointF(300, 200));
    const QImage saved = r.map().copy();
    r.saveAs(r.path(QStringLiteral("trip.bmp")));
    Rig other;
    other.open(r.path(QStringLiteral("trip.bmp")));
    QCOMPARE(other.map().copy(QRect(0, 0, 333, 211)), saved);
    QCOMPARE(countPixels(other.map(), 0xFFFFFF),
             640 * 480 - 333 * 211 + countPixels(saved, 0xFFFFFF));
}

void TestMapFiles::changesAfterSaveClearTheFlag_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("flag");
    for (const char* c : {"stroke with the same tool", "undo", "clear-all", "open", "map size",
                          "edge drag", "command that changed the map"})
        QTest::newRow(c) << QString::fromLatin1(c) << 0;
    QTest::newRow("selection frame only") << QStringLiteral("selection frame only") << -1;
    QTest::newRow("cancelled open") << QStringLiteral("cancelled open") << -1;
}

void TestMapFiles::changesAfterSaveClearTheFlag() {
    QFETCH(QString, change);
    QFETCH(int, flag);
    Rig r;
    r.stroke(QPointF(10, 10), QPointF(100, 100));
    const QString other = r.path(QStringLiteral("other.bmp"));
    QVERIFY(picturefile::saveBmp(pattern(50, 50), other));
    r.saveAs(r.path(QStringLiteral("m.bmp")));
    QCOMPARE(r.editor.hozonflag(), -1);
    if (change == QStringLiteral("stroke with the same tool")) {
        r.stroke(QPointF(200, 10), QPointF(300, 100));
    } else if (change == QStringLiteral("undo")) {
        r.editor.yarinaosu();
    } else if (change == QStringLiteral("clear-all")) {
        r.editor.clearAll();
    } else if (change == QStringLiteral("open")) {
        r.open(other);
    } else if (change == QStringLiteral("cancelled open")) {
        r.files.yomikomu();
    } else if (change == QStringLiteral("map size")) {
        QVERIFY(r.files.applyMapSize(QStringLiteral("300"), QStringLiteral("400")));
    } else if (change == QStringLiteral("edge drag")) {
        r.c().move({0, 0, QPointF(637, 200)});
        r.c().press({PointerEvent::Left, 0, QPointF(637, 200)});
        r.c().move({PointerEvent::Left, 0, QPointF(700, 200)});
        r.c().release({PointerEvent::Left, 0, QPointF(700, 200)});
        QCOMPARE(r.map().width(), 703);
    } else if (change == QStringLiteral("command that changed the map")) {
        r.editor.mapChanged();
    } else if (change == QStringLiteral("selection frame only")) {
        r.editor.setToolState(ToolState::Selection);
        r.stroke(QPointF(20, 20), QPointF(80, 80));
    }
    QCOMPARE(r.editor.hozonflag(), flag);
}

void TestMapFiles::saveThenDrawThenCloseAsks() {
    WindowFixture f;
    f.stroke(QPoint(10, 10), QPoint(100, 60));
    f.services.fileAnswers.push_back(f.dir.filePath(QStringLiteral("m.bmp")));
    f.w->controls().cmdsimau->click();
    QCOMPARE(f.w->editor().hozonflag(), -1);
    QVERIFY(f.w->controls().menus.mnuuwagaki->isEnabled());
    // The same tool draws on: closing asks again.
    f.stroke(QPoint(10, 100), QPoint(100, 160));
    f.services.messageAnswers.push_back(Answer::No);
    QVERIFY(!f.w->close());
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text, QStringLiteral("ぽてまちを終わりにしますか。"));
    // Saved again, it closes without a question.
    f.w->controls().menus.mnuuwagaki->trigger();
    QVERIFY(f.w->close());
    QCOMPARE(f.services.messages.size(), 1);
}

namespace {
// A pasted red 50 x 40 picture being placed at (10, 10) on a white map.
void startPaste(Rig& r) {
    QImage red(50, 40, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    Canvas& c = r.c();
    c.piccopy().adopt(red);
    c.picback().adopt(r.map().copy());
    c.ov().Shape3.rect = QRectF(10, 10, 50, 40);
    c.ov().Shape3.visible = true;
    r.editor.setToolState(ToolState::PastePlacement);
    c.picmain().copyRect(red, red.rect(), QPoint(10, 10));
}
} // namespace

void TestMapFiles::pasteSurvivesSave() {
    Rig r;
    startPaste(r);
    r.saveAs(r.path(QStringLiteral("m.bmp")));
    QCOMPARE(r.editor.hozonflag(), -1);
    // The pasted picture still follows the pointer, whole.
    r.c().press({PointerEvent::Left, 0, QPointF(20, 20)});
    for (int i = 1; i <= 100; ++i)
        r.c().move({PointerEvent::Left, 0, QPointF(20 + i, 20 + 2 * i)});
    r.c().release({PointerEvent::Left, 0, QPointF(120, 220)});
    QCOMPARE(countPixels(r.map(), 0xFF0000), 50 * 40);
    QCOMPARE(countPixels(r.map(), 0xFF0000, QRect(110, 210, 50, 40)), 50 * 40);
    QCOMPARE(r.editor.hozonflag(), 0);
}

void TestMapFiles::openEndsPastePlacementAndCurve() {
    Rig r;
    startPaste(r);
    r.editor.armCurve();
    const QImage pasted = r.c().piccopy().image();
    const QString green = r.path(QStringLiteral("green.bmp"));
    QImage g(100, 100, QImage::Format_RGB32);
    g.fill(qRgb(0, 255, 0));
    QVERIFY(picturefile::saveBmp(g, green));
    r.open(green);
    QCOMPARE(r.editor.toolState(), ToolState::Selection);
    QVERIFY(!r.c().ov().Shape3.visible);
    QVERIFY(!r.c().curve().armed() && !r.c().curve().bending());
    QCOMPARE(r.c().piccopy().image(), pasted);
    QCOMPARE(r.c().picback().image(), r.map());
    // A drag after the open keeps the opened map: no red comes back.
    r.stroke(QPointF(20, 20), QPointF(200, 200));
    QCOMPARE(countPixels(r.map(), 0xFF0000), 0);
    QCOMPARE(countPixels(r.map(), 0x00FF00), 100 * 100);
}

void TestMapFiles::failedWritesKeepTheOldFile_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only folder")
        << "read-only folder" << QStringLiteral("このフォルダには かきこめません。");
    QTest::newRow("disk full") << "disk full" << QStringLiteral("ディスクが いっぱいです。");
    QTest::newRow("killed before the rename") << "killed" << QString();
}

void TestMapFiles::failedWritesKeepTheOldFile() {
    QFETCH(QString, how);
    QFETCH(QString, reason);
    Rig r;
    const QString folder = r.path(QStringLiteral("maps"));
    QVERIFY(QDir().mkpath(folder));
    const QString old = folder + QStringLiteral("/map.bmp");
    QVERIFY(picturefile::saveBmp(pattern(120, 80), old));
    const QByteArray oldBytes = bytesOf(old);
    r.stroke(QPointF(10, 10), QPointF(600, 400));
    const QImage before = r.map().copy();

    const int status = inChild([&]() -> int {
        if (how == QStringLiteral("killed")) {
            picturefile::writeBmp(r.map(), old, [] { ::raise(SIGKILL); });
            return 99;
        }
        if (how == QStringLiteral("disk full")) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit small{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &small);
        } else {
            // Permissions hold only for an ordinary user.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) return 90;
        }
        r.saveAs(old);
        if (r.services.messages.size() != 1) return 91;
        const QString cr(QChar(13));
        if (r.services.messages[0].text != QStringLiteral("ほぞんできませんでした。") + cr + reason)
            return 92;
        if (r.editor.hozonflag() != 0) return 93;
        if (r.map() != before) return 94;
        return 0;
    });
    if (how == QStringLiteral("killed"))
        QCOMPARE(status, 1000 + SIGKILL);
    else
        QCOMPARE(status, 0);
    QCOMPARE(bytesOf(old), oldBytes);
    // Only a write cut short by the kill may leave its temporary file behind.
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left.size(), how == QStringLiteral("killed") ? 2 : 1);
}

void TestMapFiles::printRestoresMainWindow_data() {
    QTest::addColumn<int>("copies"); // 0: the dialog is cancelled
    QTest::addColumn<bool>("fails");
    QTest::newRow("cancelled") << 0 << false;
    QTest::newRow("one copy") << 1 << false;
    QTest::newRow("three copies") << 3 << false;
    QTest::newRow("printer error") << 2 << true;
}

void TestMapFiles::printRestoresMainWindow() {
    QFETCH(int, copies);
    QFETCH(bool, fails);
    Rig r;
    RecordingView view;
    QStringList duringPrint;
    r.services.printAnswers.push_back(copies ? std::optional<int>(copies) : std::nullopt);
    r.services.printFails = fails;
    r.services.whilePrinting = [&] { duringPrint = view.calls; };
    r.files.insatu(view);
    if (!copies) {
        QVERIFY(view.calls.isEmpty());
        QVERIFY(r.services.printRequests.isEmpty());
        return;
    }
    // The view replaces the main window while printing, and the main window comes
    // back afterwards, whether or not the printer managed.
    QCOMPARE(duringPrint, QStringList{QStringLiteral("begin")});
    QCOMPARE(view.calls, (QStringList{QStringLiteral("begin"), QStringLiteral("end")}));
    // The copies are asked for once, not once per page.
    QCOMPARE(r.services.printRequests, QList<int>{copies});
    QCOMPARE(r.services.printed.size(), fails ? 0 : copies);
}

void TestMapFiles::printedPageIsTheScreenTopLeft_data() {
    QTest::addColumn<QSize>("map");
    QTest::newRow("640x480") << QSize(640, 480);
    QTest::newRow("1500x900 on a 1024x768 screen") << QSize(1500, 900);
}

void TestMapFiles::printedPageIsTheScreenTopLeft() {
    QFETCH(QSize, map);
    Rig r;
    r.services.screen = QSize(1024, 768);
    r.editor.resizeMap(map.width(), map.height());
    r.c().picmain().setPicture(pattern(map.width(), map.height()));
    RecordingView view;
    r.services.printAnswers.push_back(1);
    r.files.insatu(view);
    QCOMPARE(r.services.printed.size(), 1);
    const QImage page = r.services.printed[0];
    QCOMPARE(page.size(), QSize(1024, 768));
    const QRect shown = QRect(0, 0, 1024, 768).intersected(QRect(QPoint(0, 0), map));
    QCOMPARE(page.copy(shown).convertToFormat(QImage::Format_RGB32), r.map().copy(shown));
    QCOMPARE(countPixels(page, 0xFFFFFF), 1024 * 768 - shown.width() * shown.height());
}

void TestMapFiles::fullViewAndClipboard() {
    Rig r;
    RecordingView view;
    r.files.hyoji(view);
    QCOMPARE(r.services.messages.size(), 1);
    QCOMPARE(r.services.messages[0].text, QStringLiteral("がめんをクリックするともとにもどるよ。"));
    QCOMPARE(r.services.messages[0].title, QStringLiteral("地図を見る"));
    QCOMPARE(r.services.messages[0].buttons, Services::Buttons::Ok);
    QCOMPARE(view.calls, QStringList{QStringLiteral("modal")});

    r.stroke(QPointF(10, 10), QPointF(100, 100));
    r.services.clipboard = QImage(5, 5, QImage::Format_RGB32);
    const QImage before = r.map().copy();
    r.files.copyToClipboard();
    QCOMPARE(r.services.clipboard.convertToFormat(QImage::Format_RGB32), r.map());
    QCOMPARE(r.map(), before);
}

void TestMapFiles::menuAndButtons() {
    WindowFixture f;
    const MainMenus& m = f.w->controls().menus;
    QStringList items;
    for (QAction* a : m.mnufile->actions())
        items << (a->isSeparator() ? QStringLiteral("-")
                                   : a->text() + u' ' + a->shortcut().toString());
    QCOMPARE(items,
             (QStringList{QStringLiteral("ちずをよみこむ(&O)... Ctrl+O"), QStringLiteral("-"),
                          QStringLiteral("うわがきほぞんする(&S) Ctrl+S"), QStringLiteral("-"),
                          QStringLiteral("ちずをほぞんする(&A)... Ctrl+A"), QStringLiteral("-"),
                          QStringLiteral("いんさつする(&P) Ctrl+P"), QStringLiteral("-"),
                          QStringLiteral("地図を表示する(&H) F2"), QStringLiteral("-"),
                          QStringLiteral("クリップボードにコピー(&C) F1"), QStringLiteral("-"),
                          QStringLiteral("おわり(&X) Ctrl+F4")}));
    QCOMPARE(m.mnuookisa->text(), QStringLiteral("地図の大きさを変える(&W)..."));
    QCOMPARE(m.mnuookisa->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
    QVERIFY(m.mnuoption->actions().contains(m.mnuookisa));
    const MainControls& ui = f.w->controls();
    QCOMPARE(ui.cmdyobikomu->toolTip(), QStringLiteral("絵（地図）をよびこむ。"));
    QCOMPARE(ui.cmdsimau->toolTip(), QStringLiteral("地図をとっておく。"));
    QCOMPARE(ui.cmdinsatu->toolTip(), QStringLiteral("いんさつをする"));
    QCOMPARE(ui.cmdhyoji->toolTip(), QStringLiteral("地図を見る"));
    QVERIFY(ui.cmdyobikomu->styleSheet().contains(QStringLiteral("00ffff")));
    QVERIFY(ui.cmdsimau->styleSheet().contains(QStringLiteral("00ff00")));
    QVERIFY(ui.cmdinsatu->styleSheet().contains(QStringLiteral("80ffff")));

    // Opening by the button enables overwrite save for a lower-case .bmp only.
    const QString upper = f.dir.filePath(QStringLiteral("A.BMP"));
    const QString lower = f.dir.filePath(QStringLiteral("a.bmp"));
    QVERIFY(picturefile::saveBmp(pattern(30, 30), upper));
    QVERIFY(picturefile::saveBmp(pattern(30, 30), lower));
    f.services.fileAnswers.push_back(lower);
    ui.cmdyobikomu->click();
    QVERIFY(f.w->files().load().wait());
    QVERIFY(m.mnuuwagaki->isEnabled());
    f.services.fileAnswers.push_back(upper);
    m.mnuyomikomu->trigger();
    QVERIFY(f.w->files().load().wait());
    QVERIFY(!m.mnuuwagaki->isEnabled());
    QCOMPARE(ui.picmain->size(), QSize(640, 480));
    // F1 copies the map.
    m.mnuclip->trigger();
    QCOMPARE(f.services.clipboard.convertToFormat(QImage::Format_RGB32),
             f.canvas().picmain().image());
}

QTEST_MAIN(TestMapFiles)
#include "tst_mapfiles.moc"
