// The selection clipboard against a map editor with scripted services, no window:
// what cut, copy, delete and paste leave on the map, in the paste buffer, in the
// backup and on the clipboard, and how a paste placement is dragged and ended.
#include "support/EditorFixture.h"

#include "editor/MapClipboard.h"
#include "editor/MapEditor.h"
#include "lines/LineKind.h"

#include <QPainter>

namespace {

// A map whose every pixel differs from its neighbours, so any misplaced copy shows.
QImage patterned(QSize s) {
    QImage img(s, QImage::Format_RGB32);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            img.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 5) & 0xFF, ((x + y) * 3) & 0xFF));
    return img;
}

struct Rig {
    ScriptedServices services;
    MapEditor editor{services};
    MapClipboard clip{editor};

    Rig() {
        editor.startValues();
        canvas().picmain().setPicture(patterned(canvas().picmain().size()));
        ToolChoice(editor).choose(ToolState::Selection);
    }
    Canvas& canvas() { return canvasOf(editor); }
    const QImage& map() { return canvas().picmain().image(); }
    void frame(QRectF r) {
        ToolContext(canvas()).outlines().selectionFrame.rect = r;
        ToolContext(canvas()).outlines().selectionFrame.visible = true;
    }
    void press(QPointF p) { canvas().press({PointerEvent::Left, 0, p}); }
    void drag(QPointF p) { canvas().move({PointerEvent::Left, 0, p}); }
    void release(QPointF p) { canvas().release({PointerEvent::Left, 0, p}); }
};

} // namespace

class TestClipboard : public QObject {
    Q_OBJECT
private slots:
    void copyThenPaste();
    void cutLeavesExactWhiteHole_data();
    void cutLeavesExactWhiteHole();
    void deleteLeavesClipboardAndBackup();
    void frameClampedToMap_data();
    void frameClampedToMap();
    void pasteWithoutUsablePicture_data();
    void pasteWithoutUsablePicture();
    void transparentPictureComesOutWhite();
    void pasteDragPlacesAndPressOutsideEnds();
    void hiddenFrameGrabsNothing();
    void selectionDragCutThenUndo();
    void menuFollowsFrameAndClipboard_data();
    void menuFollowsFrameAndClipboard();
};

void TestClipboard::copyThenPaste() {
    Rig r;
    const QImage before = r.map();
    r.frame(QRectF(30, 40, 50, 20));
    r.clip.copy();
    const QImage part = before.copy(30, 40, 50, 20);
    QCOMPARE(r.services.clipboard.convertToFormat(QImage::Format_RGB32), part);
    QCOMPARE(r.canvas().selection().picture().image(), part);
    QVERIFY(!r.canvas().outlines().selectionFrame.visible);
    QCOMPARE(r.map(), before); // copying leaves the map alone

    r.clip.paste();
    QCOMPARE(r.editor.toolState(), ToolState::PastePlacement);
    QCOMPARE(ToolContext(r.canvas()).picback().image(), before);
    QVERIFY(r.canvas().outlines().selectionFrame.visible);
    QCOMPARE(r.canvas().outlines().selectionFrame.rect, QRectF(0, 0, 50, 20));
    // The picture lies one pixel inside its frame, the rest of the map untouched.
    QCOMPARE(r.map().copy(1, 1, 50, 20), part);
    QImage rest = r.map();
    QPainter(&rest).drawImage(1, 1, before.copy(1, 1, 50, 20));
    QCOMPARE(rest, before);
}

void TestClipboard::cutLeavesExactWhiteHole_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("penWidth");
    QTest::newRow("plain line") << 0 << 1;
    QTest::newRow("dotted line") << 1 << 1;
    QTest::newRow("dashed line") << 2 << 1;
    QTest::newRow("wide pen") << 0 << 7;
}

// Whatever line kind and width are chosen, the hole is solid white and exactly
// the frame; the clipboard holds what was there.
void TestClipboard::cutLeavesExactWhiteHole() {
    QFETCH(int, kind);
    QFETCH(int, penWidth);
    Rig r;
    LineCommands(r.editor).chooseLineKind(kind);
    r.canvas().picmain().penWidth = penWidth;
    const QImage before = r.map();
    const QRect hole(100, 60, 33, 17);
    r.frame(hole);
    r.clip.cut();
    QCOMPARE(countPixels(r.map(), 0xFFFFFF, hole), hole.width() * hole.height());
    QImage outside = r.map();
    QPainter(&outside).fillRect(hole, Qt::white);
    QImage beforeOutside = before;
    QPainter(&beforeOutside).fillRect(hole, Qt::white);
    QCOMPARE(outside, beforeOutside);
    QCOMPARE(r.services.clipboard.convertToFormat(QImage::Format_RGB32), before.copy(hole));
    QCOMPARE(ToolContext(r.canvas()).picback().image(), r.map());
    QCOMPARE(r.canvas().picmain().penWidth, penWidth);
    QVERIFY(!r.canvas().outlines().selectionFrame.visible);
}

void TestClipboard::deleteLeavesClipboardAndBackup() {
    Rig r;
    const QImage other = patterned(QSize(9, 4)).mirrored();
    r.services.otherProgramCopies(other);
    ToolContext(r.canvas()).picback().setPicture(QImage(), false);
    const QImage backup = ToolContext(r.canvas()).picback().image();
    const QRect hole(5, 6, 20, 10);
    r.frame(hole);
    r.clip.remove();
    QCOMPARE(countPixels(r.map(), 0xFFFFFF, hole), 200);
    QCOMPARE(r.services.clipboard, other);
    QCOMPARE(ToolContext(r.canvas()).picback().image(), backup);
    QVERIFY(!r.canvas().outlines().selectionFrame.visible);
}

void TestClipboard::frameClampedToMap_data() {
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<QRect>("copied"); // null: nothing happens
    QTest::newRow("inside") << QRectF(10, 10, 5, 5) << QRect(10, 10, 5, 5);
    QTest::newRow("over the top-left") << QRectF(-10, -20, 30, 40) << QRect(0, 0, 20, 20);
    QTest::newRow("over the bottom-right") << QRectF(630, 470, 50, 50) << QRect(630, 470, 10, 10);
    QTest::newRow("wholly off the map") << QRectF(700, 10, 20, 20) << QRect();
    QTest::newRow("left of the map") << QRectF(-40, 10, 30, 20) << QRect();
}

void TestClipboard::frameClampedToMap() {
    QFETCH(QRectF, frame);
    QFETCH(QRect, copied);
    for (const char* command : {"copy", "cut", "delete"}) {
        Rig r;
        QCOMPARE(r.canvas().picmain().size(), QSize(640, 480));
        const QImage before = r.map();
        const QImage mark = patterned(QSize(3, 3));
        r.services.otherProgramCopies(mark);
        r.frame(frame);
        const QByteArray c(command);
        if (c == "copy") r.clip.copy();
        if (c == "cut") r.clip.cut();
        if (c == "delete") r.clip.remove();
        if (copied.isNull()) {
            // Nothing of the frame lies on the map: as if there were no frame.
            QCOMPARE(r.map(), before);
            QCOMPARE(r.services.clipboard, mark);
            continue;
        }
        if (c != "delete")
            QCOMPARE(r.services.clipboard.convertToFormat(QImage::Format_RGB32),
                     before.copy(copied));
        if (c != "copy")
            QCOMPARE(countPixels(r.map(), 0xFFFFFF), countPixels(before, 0xFFFFFF) +
                                                         copied.width() * copied.height() -
                                                         countPixels(before, 0xFFFFFF, copied));
    }
}

void TestClipboard::pasteWithoutUsablePicture_data() {
    const QStringList png{QStringLiteral("image/png")};
    const QString noAnswer = QStringLiteral("コピーした えが とどきません。");
    const QString tooLarge = QStringLiteral("えが 大きすぎます。");
    QTest::addColumn<QStringList>("announced");
    QTest::addColumn<QImage>("sent");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QString>("reason");    // empty: nothing is said
    QTest::addColumn<bool>("offeredAfter"); // "はりつけ(&P)" after the attempt
    QTest::newRow("empty clipboard") << QStringList() << QImage() << true << QString() << false;
    QTest::newRow("only text announced")
        << QStringList{QStringLiteral("text/plain")} << QImage() << true << QString() << false;
    // The holder may answer a second try, so the item stays.
    QTest::newRow("holder never sends") << png << QImage() << false << noAnswer << true;
    QTest::newRow("holder sends no picture") << png << QImage() << true << noAnswer << true;
    // Over the limit by a side or by its pixels: known once fetched, so no longer offered.
    QTest::newRow("wider than the limit")
        << png << QImage(8193, 1, QImage::Format_Mono) << true << tooLarge << false;
    QTest::newRow("more pixels than the limit")
        << png << QImage(8000, 8400, QImage::Format_Mono) << true << tooLarge << false;
}

// No picture to place: no placement, no frame, no stale buffer on the map; when
// one was offered, the child is told why, after a wait with a bound.
void TestClipboard::pasteWithoutUsablePicture() {
    QFETCH(QStringList, announced);
    QFETCH(QImage, sent);
    QFETCH(bool, answers);
    QFETCH(QString, reason);
    QFETCH(bool, offeredAfter);
    Rig r;
    r.frame(QRectF(0, 0, 60, 60));
    r.clip.copy(); // the buffer holds an old selection
    r.services.otherProgramOffers(announced, sent, answers);
    const QImage before = r.map();
    const QImage buffer = r.canvas().selection().picture().image();
    r.clip.paste();
    QCOMPARE(r.editor.toolState(), ToolState::Selection);
    QVERIFY(!r.canvas().outlines().selectionFrame.visible);
    QCOMPARE(r.map(), before);
    QCOMPARE(r.canvas().selection().picture().image(), buffer);
    if (reason.isEmpty()) {
        QVERIFY(r.services.messages.isEmpty());
        QVERIFY(r.services.clipboardWaits.isEmpty()); // nothing offered: nobody asked
    } else {
        QCOMPARE(r.services.messages.size(), 1);
        QCOMPARE(r.services.messages[0].text,
                 QStringLiteral("はりつけられませんでした。") + QChar(13) + reason);
        QCOMPARE(r.services.messages[0].title, QStringLiteral("はりつけ"));
        QCOMPARE(r.services.clipboardWaits,
                 QList<std::chrono::milliseconds>{MapClipboard::kPasteWait});
        QVERIFY(MapClipboard::kPasteWait <= std::chrono::seconds(5));
    }
    QCOMPARE(r.clip.openMenu().paste, offeredAfter);
}

void TestClipboard::transparentPictureComesOutWhite() {
    Rig r;
    QImage pic(4, 2, QImage::Format_ARGB32);
    pic.fill(Qt::transparent);
    pic.setPixel(0, 0, qRgba(255, 0, 0, 255));
    r.services.otherProgramCopies(pic);
    r.clip.paste();
    QCOMPARE(r.map().pixel(1, 1) & 0xFFFFFF, 0xFF0000u);
    QCOMPARE(countPixels(r.map(), 0xFFFFFF, QRect(1, 1, 4, 2)), 7);
}

void TestClipboard::pasteDragPlacesAndPressOutsideEnds() {
    Rig r;
    const QImage before = r.map();
    QImage pic(30, 20, QImage::Format_RGB32);
    pic.fill(qRgb(1, 2, 3));
    r.services.otherProgramCopies(pic);
    r.clip.paste();
    r.press(QPointF(10, 5)); // grabbed 10, 5 from the frame's corner
    // In small steps: the frame follows only a pointer inside it.
    for (int i = 1; i <= 20; ++i)
        r.drag(QPointF(10 + 5 * i, 5 + 3 * i));
    QCOMPARE(r.canvas().outlines().selectionFrame.rect, QRectF(100, 60, 30, 20));
    QCOMPARE(countPixels(r.map(), qRgb(1, 2, 3)), 600);
    QCOMPARE(countPixels(r.map(), qRgb(1, 2, 3), QRect(100, 60, 30, 20)), 600);
    QCOMPARE(r.map().copy(0, 0, 100, 60), before.copy(0, 0, 100, 60)); // the first place is clean
    r.release(QPointF(110, 65));
    r.press(QPointF(300, 300));
    QCOMPARE(r.editor.toolState(), ToolState::Selection);
    QVERIFY(!r.canvas().outlines().selectionFrame.visible);
    QCOMPARE(countPixels(r.map(), qRgb(1, 2, 3), QRect(100, 60, 30, 20)), 600);
}

// After "やりなおす" in paste placement the frame is hidden; a press where it was
// ends the placement, and a drag cannot bring the undone picture back.
void TestClipboard::hiddenFrameGrabsNothing() {
    Rig r;
    const QImage before = r.map();
    QImage pic(40, 40, QImage::Format_RGB32);
    pic.fill(qRgb(9, 9, 9));
    r.services.otherProgramCopies(pic);
    r.clip.paste();
    EditCommands(r.editor).yarinaosu();
    QCOMPARE(r.map(), before);
    QCOMPARE(r.editor.toolState(), ToolState::PastePlacement);
    r.press(QPointF(20, 20));
    QCOMPARE(r.editor.toolState(), ToolState::Selection);
    r.drag(QPointF(30, 30));
    r.release(QPointF(30, 30));
    QCOMPARE(countPixels(r.map(), qRgb(9, 9, 9)), 0);
}

void TestClipboard::selectionDragCutThenUndo() {
    Rig r;
    r.canvas().startUndo();
    const QImage before = r.map();
    r.press(QPointF(50, 50));
    r.drag(QPointF(120, 90));
    r.release(QPointF(120, 90));
    QCOMPARE(r.map(), before); // the drag drew nothing
    QCOMPARE(r.canvas().outlines().selectionFrame.rect, QRectF(50, 50, 70, 40));
    r.clip.cut();
    QCOMPARE(countPixels(r.map(), 0xFFFFFF, QRect(50, 50, 70, 40)), 70 * 40);
    EditCommands(r.editor).yarinaosu();
    QCOMPARE(r.map(), before);
}

void TestClipboard::menuFollowsFrameAndClipboard_data() {
    QTest::addColumn<bool>("framed");
    QTest::addColumn<QStringList>("announced");
    QTest::addColumn<bool>("paste");
    const QStringList none;
    const QStringList png{QStringLiteral("TARGETS"), QStringLiteral("image/png")};
    QTest::newRow("nothing") << false << none << false;
    QTest::newRow("frame only") << true << none << false;
    QTest::newRow("picture only") << false << png << true;
    QTest::newRow("both") << true << png << true;
    QTest::newRow("a BMP among text")
        << false << QStringList{QStringLiteral("text/plain"), QStringLiteral("image/bmp")} << true;
    QTest::newRow("Qt's own picture")
        << false << QStringList{QStringLiteral("application/x-qt-image")} << true;
    QTest::newRow("text and files only")
        << true << QStringList{QStringLiteral("text/plain"), QStringLiteral("text/uri-list")}
        << false;
}

// The items follow the frame and what the clipboard's holder announces; opening
// the menu never fetches the picture itself, so a slow holder cannot stop it.
void TestClipboard::menuFollowsFrameAndClipboard() {
    QFETCH(bool, framed);
    QFETCH(QStringList, announced);
    QFETCH(bool, paste);
    Rig r;
    if (framed) r.frame(QRectF(1, 1, 5, 5));
    r.services.otherProgramOffers(announced, patterned(QSize(2, 2)), false);
    ToolContext(r.canvas()).outlines().textOutline.visible = true;
    const MapClipboard::EditMenu m = r.clip.openMenu();
    QVERIFY(!r.canvas().outlines().textOutline.visible);
    QCOMPARE(m.cut, framed);
    QCOMPARE(m.copy, framed);
    QCOMPARE(m.del, framed);
    QCOMPARE(m.paste, paste);
    QVERIFY(r.services.clipboardWaits.isEmpty());
}

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
