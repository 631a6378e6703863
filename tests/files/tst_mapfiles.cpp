// The map's file commands against the command layer with scripted dialogs: open
// with its size question, save as and overwrite save with the saved flag, writes
// that fail or are cut short, printing and the full view through a recording view,
// the clipboard copy, and the same commands on the main window's menu and buttons.
#include "editor/MapEditor.h"
#include "files/MapFiles.h"
#include "files/WmfPlayer.h"
#include "photo/PhotoEditor.h"
#include "platform/PictureFile.h"
#include "platform/TemporaryFiles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Answer = Services::Answer;

// Each test gets its own temporary folder, used also as the services' dialog folder, and
// startValues runs before any step; members are built in declaration order, which matters since
// the editor is made from the services and MapFiles from the editor.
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
    Canvas& c() { return canvasOf(editor); }
    const QImage& map() { return canvasOf(editor).picmain().image(); }
    // Moves with no button to a, then presses, drags to b and releases with the left button, so
    // the current tool draws one line.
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
        // load() gives the read started by yomikomu; the wait must return true, or the test fails
        // at this point.
        QVERIFY(files.load().wait());
    }
    // Results are checked as soon as hozon returns, with nothing waited on, unlike open.
    void saveAs(const QString& file) {
        services.fileAnswers.push_back(file);
        files.hozon();
    }
};

// A file that cannot be opened gives an empty array, so it compares unequal to any written BMP.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each call is logged in order, so tests can check what the view did and, through the print hook,
// when.
struct RecordingView : FullView {
    QStringList calls;
    void showModal() override { calls << QStringLiteral("modal"); }
    void beginPrinting() override { calls << QStringLiteral("begin"); }
    void endPrinting() override { calls << QStringLiteral("end"); }
};

// Runs fn in a child process; its exit status (or the signal that ended it).
int inChild(const std::function<int()>& fn) {
    // The child runs fn and leaves with _exit, which skips atexit handlers and stdio flushing in
    // its copy of the test process.
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(fn());
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A normal exit gives fn's return value; a death by signal gives 1000 plus the signal number,
    // such as 1000 + SIGKILL, so the two cannot be confused for small codes.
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
    void printsTheWholeMapUnderItsName_data();
    void printsTheWholeMapUnderItsName();
    void symlinkedMapStaysALink_data();
    void symlinkedMapStaysALink();
    void savedMapKeepsItsMode_data();
    void savedMapKeepsItsMode();
    void readOnlyMapIsNotReplaced_data();
    void readOnlyMapIsNotReplaced();
    void savedMapKeepsItsOwner();
    void longNamesSave_data();
    void longNamesSave();
    void abandonedTemporaryFileGoes_data();
    void abandonedTemporaryFileGoes();
    void dialogsStartWhereTheMapsAre();
    void fullViewAndClipboard();
    void menuAndButtons();
};

// Each row gives the picture's size and file name, the answer to the size question or -1, the
// expected canvas, whether overwrite save ends up enabled and whether pixels must match exactly.
void TestMapFiles::openPlacesPicture_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("answer"); // -1: no question expected
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<bool>("overwritable");
    QTest::addColumn<bool>("exact");
    const int yes = int(Answer::Yes), no = int(Answer::No);
    // 500 x 300 fits 640 x 480: no question, and the canvas keeps its size.
    QTest::newRow("500x300 fits") << QSize(500, 300) << "m.bmp" << -1 << QSize(640, 480) << true
                                  << true;
    // A width past 640 asks; Yes sizes the canvas to the picture.
    QTest::newRow("800x300, Yes") << QSize(800, 300) << "m.bmp" << yes << QSize(800, 300) << true
                                  << true;
    // No keeps 640 x 480, so only part of the picture shows and overwrite save is off.
    QTest::newRow("800x300, No: a crop")
        << QSize(800, 300) << "m.bmp" << no << QSize(640, 480) << false << true;
    // Yes with a height of 10 still gives a height of 25, the least the canvas takes.
    QTest::newRow("800x10, Yes: at least 25")
        << QSize(800, 10) << "m.bmp" << yes << QSize(800, 25) << true << true;
    // Yes with a width of 5000 gives 4096, the most the canvas takes, so again only a part shows
    // and overwrite save is off.
    QTest::newRow("5000x100, Yes: the cap")
        << QSize(5000, 100) << "m.bmp" << yes << QSize(4096, 100) << false << true;
    // The picture fits, but an upper-case extension turns overwrite save off.
    QTest::newRow("upper-case BMP")
        << QSize(100, 50) << "M.BMP" << -1 << QSize(640, 480) << false << true;
    // A JPEG under a lower-case .bmp name opens and allows overwrite save; exact is false because
    // JPEG is lossy, so pixels are not compared.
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
    // Exact rows are written through picturefile's BMP writer, the JPEG row through Qt at quality
    // 95.
    QVERIFY(exact ? picturefile::saveBmp(src, file) : src.save(file, "JPEG", 95));
    // The stroke lies where no row's picture reaches, so the white count below shows the open
    // wiped it.
    r.stroke(QPointF(600, 400), QPointF(630, 470)); // something to be replaced
    r.editor.saved().setHozonflag(-1);
    // The undo index is kept to show that opening adds no undo step.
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
        // The question's two lines are separated by two carriage returns, QChar 13.
        const QString cr(QChar(13));
        QCOMPARE(r.services.messages[0].text,
                 QStringLiteral("地図の大きさが画面より大きいです。") + cr + cr +
                     QStringLiteral("画面を地図の大きさに合わせますか。"));
        QCOMPARE(r.services.messages[0].title, QStringLiteral("画面の変更"));
        QCOMPARE(r.services.messages[0].buttons, Services::Buttons::YesNo);
    }
    QCOMPARE(r.map().size(), canvas);
    // The back picture equals the map after opening, so the next tool starts from the opened
    // picture and not from what was there before.
    QCOMPARE(ToolContext(r.c()).picback().image(), r.map());
    // shown is the part of the picture inside the canvas: for 800 x 300 answered No it is 640 x
    // 300.
    const QRect shown = QRect(QPoint(0, 0), picture).intersected(r.map().rect());
    if (exact) QCOMPARE(r.map().copy(shown), src.copy(shown));
    // Everything outside the picture is white, the earlier stroke included.
    QCOMPARE(countPixels(r.map(), 0xFFFFFF),
             canvas.width() * canvas.height() - shown.width() * shown.height());
    QCOMPARE(r.editor.saved().mappath(), file);
    QCOMPARE(r.files.uwagakiEnabled(), overwritable);
    // An open leaves the undo index unchanged.
    QCOMPARE(r.c().undo().undoindex, undoindex);
    // A new map is not saved yet.
    QCOMPARE(r.editor.saved().hozonflag(), 0);
}

// Rows cover a cancelled dialog, a missing path, a text file, a zero-byte file, two broken BMPs
// from the shared test data and a metafile cut after 30 bytes; names without a leading slash are
// made in the rig's folder.
void TestMapFiles::failedOpenChangesNothing_data() {
    QTest::addColumn<QString>("file"); // empty: the dialog is cancelled
    // SHARED_TESTDATA names the folder of shared test pictures; the rows using it fail with a
    // message when the file is absent.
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
    // The metafile is played directly, at the services' screen DPI, to get the picture the open
    // must show.
    const auto played = playWmf(f.readAll(), r.services.screenDpi());
    QVERIFY(played);
    // Yes is queued in case the played picture is larger than 640 x 480; whether the question
    // comes is not checked.
    r.services.messageAnswers.push_back(Services::Answer::Yes);
    r.open(file);
    QCOMPARE(r.editor.saved().mappath(), file);
    // The canvas is at least 640 x 480 in each direction and larger where the picture is.
    const QSize size = played->size().expandedTo(QSize(640, 480));
    QCOMPARE(r.map().size(), size);
    // The played picture is converted to RGB32 so it compares with the map's format.
    QCOMPARE(r.map().copy(QRect(QPoint(0, 0), played->size())),
             played->convertToFormat(QImage::Format_RGB32));
    // Some pixels are not white, so the player drew something.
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
    // empty.bmp is made with zero bytes by opening it for writing and closing it at once.
    QFile(r.path(QStringLiteral("empty.bmp"))).open(QIODevice::WriteOnly);
    {
        // The placeable header and the start of the standard one, nothing more.
        QFile whole(qEnvironmentVariable("SHARED_TESTDATA") + QStringLiteral("/wmf/ant.wmf"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QFile cut(r.path(QStringLiteral("short.wmf")));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        // Only the first 30 bytes of the shared metafile are written.
        cut.write(whole.read(30));
    }
    // Relative names are resolved in the rig's folder; the cancelled row stays empty.
    if (!file.isEmpty() && !file.startsWith(u'/')) file = r.path(file);
    if (file.contains(QStringLiteral("testdata")))
        QVERIFY2(QFile::exists(file), "the shared test pictures (../shared/testdata) are required");
    // A good map opened and drawn on gives the state every failed open must keep: pixels, path,
    // overwrite permission and saved flag.
    const QString first = r.path(QStringLiteral("first.bmp"));
    QVERIFY(picturefile::saveBmp(pattern(300, 200), first));
    r.open(first);
    r.stroke(QPointF(10, 10), QPointF(200, 150));
    const QImage before = r.map().copy();
    const int flag = r.editor.saved().hozonflag();
    if (file.isEmpty())
        r.services.fileAnswers.push_back(std::nullopt);
    else
        r.services.fileAnswers.push_back(file);
    r.files.yomikomu();
    QVERIFY(r.files.load().wait());
    QCOMPARE(r.map(), before);
    QCOMPARE(r.editor.saved().mappath(), first);
    QVERIFY(r.files.uwagakiEnabled());
    QCOMPARE(r.editor.saved().hozonflag(), flag);
    // No message comes even for a broken file: a failed open is silent.
    QVERIFY(r.services.messages.isEmpty());
}

void TestMapFiles::overwriteWritesTheSavedName() {
    Rig r;
    const QString a = r.path(QStringLiteral("a.bmp")), b = r.path(QStringLiteral("b.bmp"));
    QVERIFY(picturefile::saveBmp(pattern(200, 100), a));
    // The bytes of a are kept to show that the later overwrite save went to b and not to a.
    const QByteArray teacher = bytesOf(a);
    r.open(a);
    r.saveAs(b);
    // Save as sets the flag to -1 and makes b the map's path.
    QCOMPARE(r.editor.saved().hozonflag(), -1);
    QCOMPARE(r.editor.saved().mappath(), b);
    QVERIFY(r.files.uwagakiEnabled());
    r.stroke(QPointF(300, 300), QPointF(400, 350));
    QCOMPARE(r.editor.saved().hozonflag(), 0);
    // uwagaki writes to the path of the last save, b, and sets the flag back to -1.
    r.files.uwagaki();
    QCOMPARE(r.editor.saved().hozonflag(), -1);
    // The child's file has the new line; the file opened first is as it was.
    QCOMPARE(bytesOf(a), teacher);
    QCOMPARE(*picturefile::load(b), r.map());
}

void TestMapFiles::croppedMapIsNotOverwritten() {
    Rig r;
    // 900 x 600 is larger than 640 x 480, so answering No crops the map.
    const QString big = r.path(QStringLiteral("big.bmp"));
    QVERIFY(picturefile::saveBmp(pattern(900, 600), big));
    const QByteArray whole = bytesOf(big);
    r.services.messageAnswers.push_back(Answer::No);
    r.open(big);
    QVERIFY(!r.files.uwagakiEnabled());
    // With overwrite save off, uwagaki writes nothing and the file keeps its bytes.
    r.files.uwagaki();
    QCOMPARE(bytesOf(big), whole);
    // Save as still works, and the saved part is then the map's file.
    r.saveAs(r.path(QStringLiteral("part.bmp")));
    QCOMPARE(picturefile::load(r.path(QStringLiteral("part.bmp")))->size(), QSize(640, 480));
    // After save as, the cropped map is the whole of its new file, so overwrite save is on again.
    QVERIFY(r.files.uwagakiEnabled());
}

void TestMapFiles::saveAsDialogAndCancel() {
    Rig r;
    r.stroke(QPointF(10, 10), QPointF(50, 50));
    // A cancelled save-as dialog leaves the flag at 0 and writes no file into the folder.
    r.services.fileAnswers.push_back(std::nullopt);
    r.files.hozon();
    QCOMPARE(r.editor.saved().hozonflag(), 0);
    QCOMPARE(r.services.fileRequests.size(), 1);
    const Services::FileRequest& q = r.services.fileRequests[0];
    // The save-as dialog filters for BMP only, adds bmp as the extension, asks before overwriting,
    // and starts in the rig's folder with no name.
    QCOMPARE(q.filter, QStringLiteral("ビットマップ|*.bmp"));
    QCOMPARE(q.defaultExt, QStringLiteral("bmp"));
    QVERIFY(q.overwritePrompt);
    QCOMPARE(q.initialName, QString());
    QCOMPARE(q.folder, r.dir.path());
    QVERIFY(QDir(r.dir.path()).entryList(QDir::Files).isEmpty());
    // A saved map stays saved when a later save is cancelled.
    r.saveAs(r.path(QStringLiteral("m.bmp")));
    // This second cancel comes after a successful save as.
    r.services.fileAnswers.push_back(std::nullopt);
    r.files.hozon();
    QCOMPARE(r.editor.saved().hozonflag(), -1);
    // After a cancelled dialog, overwrite save asks for a name again.
    r.files.uwagaki();
    // The four requests are the first cancelled save as, the save as to m.bmp, the second
    // cancelled save as and the overwrite save's own dialog.
    QCOMPARE(r.services.fileRequests.size(), 4);
}

void TestMapFiles::saveOpenRoundTripIsExact() {
    Rig r;
    // BMP pads each pixel row to a multiple of four bytes, so an odd width tests the padding on
    // both write and read.
    EditCommands(r.editor).resizeMap(333, 211); // odd width: padded rows
    r.c().picmain().setPicture(pattern(333, 211));
    r.stroke(QPointF(5, 5), QPointF(300, 200));
    const QImage saved = r.map().copy();
    r.saveAs(r.path(QStringLiteral("trip.bmp")));
    // A second rig opens the file fresh, so nothing held in r can make the images agree.
    Rig other;
    other.open(r.path(QStringLiteral("trip.bmp")));
    QCOMPARE(other.map().copy(QRect(0, 0, 333, 211)), saved);
    // The opened 333 x 211 picture sits on a 640 x 480 canvas: the white pixels are those of the
    // canvas outside it plus the white inside the saved picture.
    QCOMPARE(countPixels(other.map(), 0xFFFFFF),
             640 * 480 - 333 * 211 + countPixels(saved, 0xFFFFFF));
}

// Every change that alters the map must give flag 0; a selection frame alone and a cancelled open
// leave -1.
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
    QCOMPARE(r.editor.saved().hozonflag(), -1);
    if (change == QStringLiteral("stroke with the same tool")) {
        r.stroke(QPointF(200, 10), QPointF(300, 100));
    } else if (change == QStringLiteral("undo")) {
        EditCommands(r.editor).yarinaosu();
    } else if (change == QStringLiteral("clear-all")) {
        EditCommands(r.editor).clearAll();
    } else if (change == QStringLiteral("open")) {
        r.open(other);
    } else if (change == QStringLiteral("cancelled open")) {
        // No file answer is queued for this row, which is the cancelled open.
        r.files.yomikomu();
    } else if (change == QStringLiteral("map size")) {
        // applyMapSize takes the width and height as text and returns true when it applies them.
        QVERIFY(r.files.applyMapSize(QStringLiteral("300"), QStringLiteral("400")));
    } else if (change == QStringLiteral("edge drag")) {
        // A press at x 637, just inside the right edge, dragged to 700 widens the 640 map by 63,
        // to 703.
        r.c().move({0, 0, QPointF(637, 200)});
        r.c().press({PointerEvent::Left, 0, QPointF(637, 200)});
        r.c().move({PointerEvent::Left, 0, QPointF(700, 200)});
        r.c().release({PointerEvent::Left, 0, QPointF(700, 200)});
        QCOMPARE(r.map().width(), 703);
    } else if (change == QStringLiteral("command that changed the map")) {
        r.editor.saved().mapChanged();
    } else if (change == QStringLiteral("selection frame only")) {
        // The selection tool's drag only draws a frame on the canvas, not on the map.
        ToolChoice(r.editor).choose(ToolState::Selection);
        r.stroke(QPointF(20, 20), QPointF(80, 80));
    }
    QCOMPARE(r.editor.saved().hozonflag(), flag);
}

void TestMapFiles::saveThenDrawThenCloseAsks() {
    // WindowFixture drives the main window, so the buttons and menus are tested with the same
    // scripted services.
    WindowFixture f;
    f.stroke(QPoint(10, 10), QPoint(100, 60));
    f.services.fileAnswers.push_back(f.dir.filePath(QStringLiteral("m.bmp")));
    // cmdsimau is the save-as button; the queued name answers its dialog.
    f.w->controls().cmdsimau->click();
    QCOMPARE(f.w->editor().saved().hozonflag(), -1);
    QVERIFY(f.w->controls().menus.mnuuwagaki->isEnabled());
    // The same tool draws on: closing asks again.
    f.stroke(QPoint(10, 100), QPoint(100, 160));
    f.services.messageAnswers.push_back(Answer::No);
    // Answering No to the exit question refuses the close, and the question's text is checked
    // below.
    QVERIFY(!f.w->close());
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text, QStringLiteral("ぽてまちを終わりにしますか。"));
    // Saved again, it closes without a question.
    f.w->controls().menus.mnuuwagaki->trigger();
    // Once mnuuwagaki has saved again, close succeeds without a second question.
    QVERIFY(f.w->close());
    QCOMPARE(f.services.messages.size(), 1);
}

namespace {
// A pasted red 50 x 40 picture being placed at (10, 10) on a white map.
void startPaste(Rig& r) {
    // Sets up what a paste leaves while it is being placed: the selection holds the red picture,
    // the back picture holds the white map underneath, the frame covers the pasted rectangle, and
    // the red is drawn onto the map.
    QImage red(50, 40, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    Canvas& c = r.c();
    ToolChoice(r.editor).choose(ToolState::PastePlacement);
    c.selection().hold(red);
    ToolContext(c).picback().adopt(r.map().copy());
    ToolContext(c).outlines().selectionFrame.rect = QRectF(10, 10, 50, 40);
    ToolContext(c).outlines().selectionFrame.visible = true;
    c.picmain().copyRect(red, red.rect(), QPoint(10, 10));
}
} // namespace

void TestMapFiles::pasteSurvivesSave() {
    Rig r;
    startPaste(r);
    r.saveAs(r.path(QStringLiteral("m.bmp")));
    QCOMPARE(r.editor.saved().hozonflag(), -1);
    // The pasted picture still follows the pointer, whole.
    r.c().press({PointerEvent::Left, 0, QPointF(20, 20)});
    // The press at (20, 20) is inside the frame; 100 moves of (1, 2) end at (120, 220), a shift of
    // (100, 200) that puts the picture's top-left at (110, 210).
    for (int i = 1; i <= 100; ++i)
        r.c().move({PointerEvent::Left, 0, QPointF(20 + i, 20 + 2 * i)});
    r.c().release({PointerEvent::Left, 0, QPointF(120, 220)});
    // The whole count of red equals one picture, so none is left at the old place.
    QCOMPARE(countPixels(r.map(), 0xFF0000), 50 * 40);
    QCOMPARE(countPixels(r.map(), 0xFF0000, QRect(110, 210, 50, 40)), 50 * 40);
    // Moving the paste after the save counts as a change and clears the flag.
    QCOMPARE(r.editor.saved().hozonflag(), 0);
}

void TestMapFiles::openEndsPastePlacementAndCurve() {
    Rig r;
    startPaste(r);
    // A curve is armed on top of the paste placement, so the open must end both.
    LineCommands(r.editor).armCurve();
    // The pasted picture is kept to show that the open leaves the selection's picture as it was.
    const QImage pasted = r.c().selection().picture().image();
    const QString green = r.path(QStringLiteral("green.bmp"));
    QImage g(100, 100, QImage::Format_RGB32);
    g.fill(qRgb(0, 255, 0));
    QVERIFY(picturefile::saveBmp(g, green));
    r.open(green);
    // After the open the tool is Selection, the frame is hidden, and the curve is neither armed
    // nor bending.
    QCOMPARE(r.editor.toolState(), ToolState::Selection);
    QVERIFY(!r.c().outlines().selectionFrame.visible);
    QVERIFY(!r.c().curve().armed() && !r.c().curve().bending());
    QCOMPARE(r.c().selection().picture().image(), pasted);
    QCOMPARE(ToolContext(r.c()).picback().image(), r.map());
    // A drag after the open keeps the opened map: no red comes back.
    r.stroke(QPointF(20, 20), QPointF(200, 200));
    QCOMPARE(countPixels(r.map(), 0xFF0000), 0);
    // The whole 100 x 100 green picture remains after the drag.
    QCOMPARE(countPixels(r.map(), 0x00FF00), 100 * 100);
}

// Each row names how the write fails and the reason the message gives after its first line; the
// killed row checks no message.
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

    // Each case runs in a child, so the file-size limit, the user change and the kill stay out of
    // the test process; the child exits 0 on success or with one of 90 to 94 for the check that
    // failed.
    const int status = inChild([&]() -> int {
        if (how == QStringLiteral("killed")) {
            // The callback given to writeBmp raises SIGKILL, ending the child after the temporary
            // file is written and before the rename; returning 99 would mean it never ran.
            picturefile::writeBmp(r.map(), old, [] { ::raise(SIGKILL); });
            return 99;
        }
        if (how == QStringLiteral("disk full")) {
            // SIGXFSZ is ignored, so writing past the limit fails with an error instead of ending
            // the child; 4096 bytes is far less than a BMP of the 640 x 480 map needs.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit small{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &small);
        } else {
            // Permissions hold only for an ordinary user.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) return 90;
        }
        // Save as onto the existing map must fail with one message, leave the flag at 0 and the
        // map on screen as drawn.
        r.saveAs(old);
        if (r.services.messages.size() != 1) return 91;
        const QString cr(QChar(13));
        if (r.services.messages[0].text != QStringLiteral("ほぞんできませんでした。") + cr + reason)
            return 92;
        if (r.editor.saved().hozonflag() != 0) return 93;
        if (r.map() != before) return 94;
        return 0;
    });
    // Only the killed child ends by a signal; the other two must have passed every check.
    if (how == QStringLiteral("killed"))
        QCOMPARE(status, 1000 + SIGKILL);
    else
        QCOMPARE(status, 0);
    // In all three cases the old file keeps every byte.
    QCOMPARE(bytesOf(old), oldBytes);
    // Only a write cut short by the kill may leave its temporary file behind.
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // The killed write leaves map.bmp and its temporary file, two entries; the other cases leave
    // only map.bmp.
    QCOMPARE(left.size(), how == QStringLiteral("killed") ? 2 : 1);
}

// Each row gives the copies answered, 0 for a cancelled dialog, and whether the printer fails.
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
    // A row of 0 copies queues an empty answer, which cancels the print dialog.
    r.services.printAnswers.push_back(copies ? std::optional<int>(copies) : std::nullopt);
    r.services.printFails = fails;
    // The hook runs while the printing is under way and takes a snapshot of the view's calls at
    // that moment.
    r.services.whilePrinting = [&] { duringPrint = view.calls; };
    r.files.insatu(view);
    // A cancelled dialog touches neither the view nor the printer.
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
    // Each copy is printed when the printer works, none when it fails.
    QCOMPARE(r.services.printed.size(), fails ? 0 : copies);
}

void TestMapFiles::printsTheWholeMapUnderItsName_data() {
    QTest::addColumn<QSize>("map");
    QTest::newRow("640x480") << QSize(640, 480);
    // The larger map passes the 1024 x 768 screen in both directions.
    QTest::newRow("1500x900 on a 1024x768 screen") << QSize(1500, 900);
}

void TestMapFiles::printsTheWholeMapUnderItsName() {
    QFETCH(QSize, map);
    Rig r;
    // The screen size is set so the larger row cannot be shown whole on screen.
    r.services.screen = QSize(1024, 768);
    EditCommands(r.editor).resizeMap(map.width(), map.height());
    r.c().picmain().setPicture(pattern(map.width(), map.height()));
    RecordingView view;
    r.services.printAnswers.push_back(1);
    r.files.insatu(view);
    // The whole map goes to the printer, however large the screen; the printer
    // fits it to the page.
    QCOMPARE(r.services.printed.size(), 1);
    // The printed image is converted to RGB32 to compare with the map's format.
    QCOMPARE(r.services.printed[0].convertToFormat(QImage::Format_RGB32), r.map());
    // The job is the program's, and once the map has a file, that file's.
    r.saveAs(r.path(QStringLiteral("まち.bmp")));
    // Save as gives the map a file name, which the second job's name then carries.
    r.services.printAnswers.push_back(2);
    r.files.insatu(view);
    // Two jobs are recorded: the one before the save under the program's name alone, the one after
    // with the file name added.
    QCOMPARE(r.services.printJobs,
             (QStringList{QStringLiteral("ぽてまち"), QStringLiteral("ぽてまち - まち.bmp")}));
}

namespace {

// How a map is written over an existing file: by save as onto its name, or by
// opening it and saving over it.
void saveOver(Rig& r, const QString& how, const QString& path) {
    // Both ways write a changed map over path: overwrite opens it first and must find overwrite
    // save enabled, while save as draws on the current map and saves onto the name.
    if (how == QStringLiteral("overwrite")) {
        r.open(path);
        QVERIFY(r.files.uwagakiEnabled());
        r.stroke(QPointF(10, 10), QPointF(100, 60));
        r.files.uwagaki();
    } else {
        r.stroke(QPointF(10, 10), QPointF(100, 60));
        r.saveAs(path);
    }
}

// Dot names among files, hidden and system entries included; QDir::Files keeps out the . and ..
// folders, so only leftover temporary files count.
QStringList hiddenFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral(".*")},
                                  QDir::Files | QDir::Hidden | QDir::System);
}

// readlink gives the target's bytes with no terminating NUL, so only n bytes are used; a failed
// call gives an empty string.
QString linkText(const QString& link) {
    char buf[4096];
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), buf, sizeof buf);
    return n > 0 ? QFile::decodeName(QByteArray(buf, int(n))) : QString();
}

// Keeps the permission bits with setuid, setgid and sticky, 07777; a failed stat gives 0.
mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

} // namespace

// Each chain entry is the text of one link, relative to the folder of the link that holds it; @ is
// replaced by the rig's folder to make an absolute link.
void TestMapFiles::symlinkedMapStaysALink_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("link");      // where the link is, in the rig's folder
    QTest::addColumn<QStringList>("chain"); // what it points to, link by link
    QTest::addColumn<bool>("targetExists");
    const QString real = QStringLiteral("maps/real.bmp");
    for (const QString& how : {QStringLiteral("save as"), QStringLiteral("overwrite")}) {
        const QByteArray h = how.toUtf8();
        QTest::newRow(h + ", relative link")
            << how << QStringLiteral("link.bmp") << QStringList{real} << true;
        QTest::newRow(h + ", absolute link") << how << QStringLiteral("link.bmp")
                                             << QStringList{QStringLiteral("@/") + real} << true;
        QTest::newRow(h + ", link to a link")
            << how << QStringLiteral("link.bmp") << QStringList{QStringLiteral("mid.bmp"), real}
            << true;
        QTest::newRow(h + ", link from another folder")
            << how << QStringLiteral("class/link.bmp") << QStringList{QStringLiteral("../") + real}
            << true;
    }
    // Only save as has this row, since overwrite must first open an existing file.
    QTest::newRow("save as, link to a file not made yet")
        << QStringLiteral("save as") << QStringLiteral("link.bmp") << QStringList{real} << false;
}

void TestMapFiles::symlinkedMapStaysALink() {
    QFETCH(QString, how);
    QFETCH(QString, link);
    QFETCH(QStringList, chain);
    QFETCH(bool, targetExists);
    Rig r;
    QVERIFY(QDir(r.dir.path()).mkpath(QStringLiteral("maps")));
    QVERIFY(QDir(r.dir.path()).mkpath(QStringLiteral("class")));
    const QString real = r.path(QStringLiteral("maps/real.bmp"));
    if (targetExists) QVERIFY(picturefile::saveBmp(pattern(120, 80), real));
    // The chain of links: link -> chain[0] -> ... each relative to its own folder.
    QString at = r.path(link);
    QStringList made;
    // Each link is made at at, then at moves to the path that link names, taken from the rig's
    // folder, so the next link of the chain is made there; an absolute target is turned back into
    // a path inside the rig.
    for (QString to : chain) {
        to.replace(QStringLiteral("@"), r.dir.path());
        QVERIFY(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(at).constData()) ==
                0);
        made << at;
        at = r.path(to.startsWith(u'/') ? QDir(r.dir.path()).relativeFilePath(to) : to);
    }
    // The link texts are read before the save, to compare with after.
    QStringList texts;
    for (const QString& l : made)
        texts << linkText(l);

    saveOver(r, how, r.path(link));
    QVERIFY(r.services.messages.isEmpty());
    QCOMPARE(r.editor.saved().hozonflag(), -1);
    // Every link is still the same link, and the file at the end holds the map.
    for (int i = 0; i < made.size(); ++i) {
        QVERIFY2(QFileInfo(made[i]).isSymLink(), qPrintable(made[i]));
        QCOMPARE(linkText(made[i]), texts[i]);
    }
    QCOMPARE(*picturefile::load(real), r.map());
    // The map's path stays the link's own path, not the file it resolves to.
    QCOMPARE(r.editor.saved().mappath(), r.path(link));
    // No temporary file is left in any of the three folders.
    for (const QString& folder :
         {r.dir.path(), r.path(QStringLiteral("maps")), r.path(QStringLiteral("class"))})
        QVERIFY(hiddenFiles(folder).isEmpty());
}

void TestMapFiles::savedMapKeepsItsMode_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("mode");
    // Each way is tried with four existing modes; 0606 gives others write but not the group, so a
    // mode built from group bits would differ.
    for (const QString& how : {QStringLiteral("save as"), QStringLiteral("overwrite")})
        for (const int mode : {0600, 0640, 0664, 0606})
            QTest::newRow(
                qPrintable(QStringLiteral("%1, %2").arg(how).arg(mode, 4, 8, QChar(u'0'))))
                << how << mode;
    // A new file takes the mode the umask leaves.
    QTest::newRow("save as, new file") << QStringLiteral("save as") << 0;
}

void TestMapFiles::savedMapKeepsItsMode() {
    QFETCH(QString, how);
    QFETCH(int, mode);
    Rig r;
    // A file created with mode 0666 under umask 027 gets 0640, the mode the new-file row expects;
    // the old mask is put back right after the save.
    const mode_t oldMask = ::umask(027);
    const QString map = r.path(QStringLiteral("map.bmp"));
    // A mode of 0 means no file exists before the save.
    if (mode) {
        QVERIFY(picturefile::saveBmp(pattern(120, 80), map));
        QVERIFY(::chmod(QFile::encodeName(map).constData(), mode_t(mode)) == 0);
    }
    saveOver(r, how, map);
    ::umask(oldMask);
    QVERIFY(r.services.messages.isEmpty());
    QCOMPARE(*picturefile::load(map), r.map());
    // An existing file keeps its mode exactly; a new one gets 0640.
    QCOMPARE(int(modeOf(map)), mode ? mode : 0640);
}

void TestMapFiles::readOnlyMapIsNotReplaced_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("save as") << QStringLiteral("save as");
    QTest::newRow("overwrite") << QStringLiteral("overwrite");
}

void TestMapFiles::readOnlyMapIsNotReplaced() {
    // A map made read-only (a teacher's model map) in a folder the child may write:
    // the save says so, and the file stays as it was, read-only.
    QFETCH(QString, how);
    Rig r;
    const QString map = r.path(QStringLiteral("model.bmp"));
    QVERIFY(picturefile::saveBmp(pattern(120, 80), map));
    // 0444 makes the file read-only for everyone, while its folder stays writable.
    QVERIFY(::chmod(QFile::encodeName(map).constData(), 0444) == 0);
    const QByteArray before = bytesOf(map);
    saveOver(r, how, map);
    QCOMPARE(r.services.messages.size(), 1);
    QCOMPARE(r.services.messages[0].text, QStringLiteral("ほぞんできませんでした。") + QChar(13) +
                                              QStringLiteral("このファイルには かきこめません。"));
    QCOMPARE(r.editor.saved().hozonflag(), 0);
    QCOMPARE(bytesOf(map), before);
    QCOMPARE(int(modeOf(map)), 0444);
    // The failed save leaves no temporary file behind.
    QVERIFY(hiddenFiles(r.dir.path()).isEmpty());
    // Save as under another name still works.
    r.saveAs(r.path(QStringLiteral("mine.bmp")));
    QCOMPARE(r.editor.saved().hozonflag(), -1);
}

void TestMapFiles::savedMapKeepsItsOwner() {
    // Saving over someone else's map in a shared folder: the map stays theirs.
    // Only root may give a file to another user.
    if (::geteuid() != 0) QSKIP("only root may keep another user's file theirs");
    Rig r;
    const QString map = r.path(QStringLiteral("teacher.bmp"));
    QVERIFY(picturefile::saveBmp(pattern(120, 80), map));
    // The map is given another user id and group, so only the root test process can save over it
    // and keep it theirs.
    QVERIFY(::chown(QFile::encodeName(map).constData(), 65534, 65534) == 0);
    QVERIFY(::chmod(QFile::encodeName(map).constData(), 0664) == 0);
    saveOver(r, QStringLiteral("overwrite"), map);
    QVERIFY(r.services.messages.isEmpty());
    QCOMPARE(*picturefile::load(map), r.map());
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(map).constData(), &st) == 0);
    // Owner, group and mode all stay as they were after the save.
    QCOMPARE(st.st_uid, uid_t(65534));
    QCOMPARE(st.st_gid, gid_t(65534));
    QCOMPARE(int(st.st_mode & 07777), 0664);
}

void TestMapFiles::longNamesSave_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saved");
    const QString bmp = QStringLiteral(".bmp");
    // 239 letters plus the four bytes of .bmp make 243 bytes.
    QTest::newRow("243 bytes") << QStringLiteral("m").repeated(239) + bmp << true;
    // 82 kana of three bytes each: a long title a child might type.
    QTest::newRow("250 bytes of kana") << QStringLiteral("ち").repeated(82) + bmp << true;
    // 251 letters plus .bmp make 255 bytes.
    QTest::newRow("255 bytes, the most a name may have")
        << QStringLiteral("m").repeated(251) + bmp << true;
    // 252 letters plus .bmp make 256 bytes, one past the limit: the save must fail with a message
    // and the flag stays 0.
    QTest::newRow("256 bytes") << QStringLiteral("m").repeated(252) + bmp << false;
}

void TestMapFiles::longNamesSave() {
    QFETCH(QString, name);
    QFETCH(bool, saved);
    Rig r;
    r.stroke(QPointF(10, 10), QPointF(200, 100));
    const QString path = r.path(name);
    r.saveAs(path);
    if (saved) {
        QVERIFY(r.services.messages.isEmpty());
        QCOMPARE(r.editor.saved().hozonflag(), -1);
        QCOMPARE(*picturefile::load(path), r.map());
        // Overwrite save writes it again.
        r.stroke(QPointF(300, 300), QPointF(400, 350));
        r.files.uwagaki();
        QCOMPARE(*picturefile::load(path), r.map());
    } else {
        QCOMPARE(r.services.messages.size(), 1);
        QCOMPARE(r.services.messages[0].text, QStringLiteral("ほぞんできませんでした。") +
                                                  QChar(13) +
                                                  QStringLiteral("なまえが ながすぎます。"));
        QCOMPARE(r.editor.saved().hozonflag(), 0);
    }
    // Whether the save succeeded or not, no temporary file is left.
    QVERIFY(hiddenFiles(r.dir.path()).isEmpty());
}

// Each row is the step after a killed save that must clear its leftover temporary file.
void TestMapFiles::abandonedTemporaryFileGoes_data() {
    QTest::addColumn<QString>("next");
    QTest::newRow("next save") << QStringLiteral("save");
    QTest::newRow("next open") << QStringLiteral("open");
    QTest::newRow("next save through a link") << QStringLiteral("link");
}

void TestMapFiles::abandonedTemporaryFileGoes() {
    QFETCH(QString, next);
    Rig r;
    const QString folder = r.path(QStringLiteral("maps"));
    QVERIFY(QDir().mkpath(folder));
    const QString map = folder + QStringLiteral("/map.bmp");
    QVERIFY(picturefile::saveBmp(pattern(120, 80), map));
    // A save killed between its temporary file and the rename.
    QCOMPARE(inChild([&]() -> int {
                 // The callback ends the child between writing the temporary file and the rename,
                 // so its file is left behind.
                 picturefile::writeBmp(pattern(640, 480), map, [] { ::raise(SIGKILL); });
                 return 99;
             }),
             1000 + SIGKILL);
    // Exactly one hidden file is left, the killed save's temporary file.
    const QStringList left = hiddenFiles(folder);
    QCOMPARE(left.size(), 1);
    // Another save, still running, writing its own temporary file right now.
    const QString running = folder + QStringLiteral("/.map.bmp~potemachi-%1-%2-Run123.tmp")
                                         .arg(temporaryfiles::thisComputer())
                                         .arg(::getppid());
    // This name carries this computer and the test process's parent, which is alive, so it reads
    // as a save still running and must be left alone.
    QFile f(running);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    // Each next step must remove the killed save's file and keep the running one.
    if (next == QStringLiteral("open")) {
        r.open(map);
    } else if (next == QStringLiteral("link")) {
        const QString link = r.path(QStringLiteral("link.bmp"));
        QVERIFY(QFile::link(map, link));
        r.saveAs(link);
    } else {
        r.saveAs(map);
    }
    QVERIFY(r.services.messages.isEmpty());
    // Only the running save's temporary file remains afterwards.
    QCOMPARE(hiddenFiles(folder), QStringList{QFileInfo(running).fileName()});
}

void TestMapFiles::dialogsStartWhereTheMapsAre() {
    // Installed: the program's folder is hidden away, so the dialogs start in a
    // maps folder among the user's pictures, and then wherever the child went.
    Rig r;
    QTemporaryDir home;
    const QString pictures = home.filePath(QStringLiteral("Pictures"));
    QVERIFY(QDir().mkpath(pictures));
    r.services.setDialogPlaces({r.dir.path(), false, pictures, home.path()});
    const QString maps = pictures + QStringLiteral("/ちず");
    // Reads the folder of the latest file dialog request.
    auto lastFolder = [&] { return r.services.fileRequests.constLast().folder; };

    r.services.fileAnswers.push_back(std::nullopt);
    r.files.yomikomu();
    QCOMPARE(lastFolder(), pictures); // nothing saved yet: no maps folder made
    QVERIFY(!QFileInfo::exists(maps));
    r.services.fileAnswers.push_back(std::nullopt);
    // The save-as dialog makes the maps folder under the pictures folder even though it is then
    // cancelled.
    r.files.hozon();
    QCOMPARE(lastFolder(), maps);
    QVERIFY(QFileInfo(maps).isDir());
    r.services.fileAnswers.push_back(std::nullopt);
    r.files.yomikomu();
    QCOMPARE(lastFolder(), maps);

    // The child saves on the class share: every dialog goes there next, the
    // photo window's too.
    const QString share = r.path(QStringLiteral("class"));
    QVERIFY(QDir().mkpath(share));
    r.saveAs(share + QStringLiteral("/うち.bmp"));
    r.services.fileAnswers.push_back(std::nullopt);
    r.files.hozon();
    QCOMPARE(lastFolder(), share);
    // The photo window works over the same editor, so its dialog starts in the folder of the last
    // save too; a cancelled open returns false.
    PhotoEditor photo(r.editor);
    r.services.fileAnswers.push_back(std::nullopt);
    QVERIFY(!photo.open());
    QCOMPARE(lastFolder(), share);
}

void TestMapFiles::fullViewAndClipboard() {
    Rig r;
    RecordingView view;
    // hyoji first shows the message with an Ok button, then opens the view modally once.
    r.files.hyoji(view);
    QCOMPARE(r.services.messages.size(), 1);
    QCOMPARE(r.services.messages[0].text, QStringLiteral("がめんをクリックするともとにもどるよ。"));
    QCOMPARE(r.services.messages[0].title, QStringLiteral("地図を見る"));
    QCOMPARE(r.services.messages[0].buttons, Services::Buttons::Ok);
    QCOMPARE(view.calls, QStringList{QStringLiteral("modal")});

    r.stroke(QPointF(10, 10), QPointF(100, 100));
    // The clipboard is filled with a 5 x 5 image first, so the test sees the copy replace it.
    r.services.clipboard = QImage(5, 5, QImage::Format_RGB32);
    const QImage before = r.map().copy();
    r.files.copyToClipboard();
    QCOMPARE(r.services.clipboard.convertToFormat(QImage::Format_RGB32), r.map());
    // Copying to the clipboard leaves the map unchanged.
    QCOMPARE(r.map(), before);
}

void TestMapFiles::menuAndButtons() {
    WindowFixture f;
    const MainMenus& m = f.w->controls().menus;
    QStringList items;
    // Each file-menu item is written as its text and shortcut, each separator as a dash.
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
    // The map-size item sits in the options menu rather than the file menu.
    QVERIFY(m.mnuoption->actions().contains(m.mnuookisa));
    const MainControls& ui = f.w->controls();
    QCOMPARE(ui.cmdyobikomu->toolTip(), QStringLiteral("絵（地図）をよびこむ。"));
    QCOMPARE(ui.cmdsimau->toolTip(), QStringLiteral("地図をとっておく。"));
    QCOMPARE(ui.cmdinsatu->toolTip(), QStringLiteral("いんさつをする"));
    QCOMPARE(ui.cmdhyoji->toolTip(), QStringLiteral("地図を見る"));
    // The three buttons carry their colours in their style sheets.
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
    // Opening 30 x 30 pictures leaves the canvas at 640 x 480.
    QCOMPARE(ui.picmain->size(), QSize(640, 480));
    // F1 copies the map.
    m.mnuclip->trigger();
    QCOMPARE(f.services.clipboard.convertToFormat(QImage::Format_RGB32),
             f.canvas().picmain().image());
}

QTEST_MAIN(TestMapFiles)
#include "tst_mapfiles.moc"
