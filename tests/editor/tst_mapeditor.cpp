// The map editor as the listener hub, without a window: the pop-up a non-left
// press asks for in every tool state reaches the listeners.
#include "support/EditorFixture.h"

// One fixture per slot; the tool state is chosen directly through ToolChoice, without a stroke.
class TestMapEditor : public QObject {
    Q_OBJECT
private slots:
    void popupPerState_data();
    void popupPerState();
    void listenersHearOnceUntilRemoved();
};

void TestMapEditor::popupPerState_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<CanvasPopup>("popup");
    QTest::addColumn<bool>("colourEnabled");
    // States 0 to 10 all ask for the Yarinaosu pop-up, and its colour entry is disabled only in
    // states 2, 3 and 4.
    for (int s = 0; s <= 10; ++s)
        QTest::addRow("state %d", s) << s << CanvasPopup::Yarinaosu << !(s >= 2 && s <= 4);
    QTest::newRow("state 11") << 11 << CanvasPopup::StampScale << true;
    QTest::newRow("state 12") << 12 << CanvasPopup::Yarinaosu << true;
    QTest::newRow("state 13") << 13 << CanvasPopup::Edit << true;
    // These states ask for no pop-up at all.
    for (int s : {14, 15, 98, 99, 100}) QTest::addRow("state %d", s) << s << CanvasPopup::None << true;
    QTest::newRow("state 16") << 16 << CanvasPopup::StampScale << true;
}

void TestMapEditor::popupPerState() {
    QFETCH(int, state);
    QFETCH(CanvasPopup, popup);
    QFETCH(bool, colourEnabled);
    EditorFixture f;
    ToolChoice(*f.editor).choose(ToolState(state));
    const QImage before = f.canvas().picmain().image().copy();
    f.press(QPointF(300, 200), PointerEvent::Right);
    f.release(QPointF(300, 200), PointerEvent::Right);
    // f.popups holds the pop-ups the listeners heard, so None must leave it empty.
    QCOMPARE(f.popups, popup == CanvasPopup::None ? QList<CanvasPopup>{} : QList<CanvasPopup>{popup});
    if (popup == CanvasPopup::Yarinaosu) {
        QCOMPARE(EditCommands(*f.editor).yarinaosuMenu().colour, colourEnabled);
        QVERIFY(EditCommands(*f.editor).yarinaosuMenu().undo);
    }
    // A right click neither draws on the map nor stores a snapshot.
    QCOMPARE(f.canvas().picmain().image(), before);
    QCOMPARE(f.canvas().undo().undoindex, 0);
}

namespace {
// Counts tool-state news only; the other notices keep their defaults from EditorListener.
struct Counter : EditorListener {
    int states = 0;
    void toolStateChanged(ToolState) override { ++states; }
};
} // namespace

// A listener added twice hears each piece of news once, and none once removed.
void TestMapEditor::listenersHearOnceUntilRemoved() {
    EditorFixture f;
    Counter c;
    f.editor->addListener(&c);
    // The second add is ignored, since the count below is 1, not 2.
    f.editor->addListener(&c);
    ToolChoice(*f.editor).choose(ToolState::Road);
    QCOMPARE(c.states, 1);
    f.editor->removeListener(&c);
    ToolChoice(*f.editor).choose(ToolState::River);
    QCOMPARE(c.states, 1);
    // The fixture's own listener heard both choices, Road and River.
    QCOMPARE(f.toolStates.size(), 2);
}

QTEST_MAIN(TestMapEditor)
#include "tst_mapeditor.moc"
