// The saved state without a window: the exit question.
#include "support/EditorFixture.h"

class TestSavedState : public QObject {
    Q_OBJECT
private slots:
    void exitQuestion_data();
    void exitQuestion();
    void drawingUnsaves_data();
    void drawingUnsaves();
};

// Each row gives the saved flag to start from, the answer queued for the exit question, and
// whether a question is expected and exit allowed; hozonflag 0 stands for unsaved and -1 for
// saved.
void TestSavedState::exitQuestion_data() {
    QTest::addColumn<int>("hozonflag");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("mayExit");
    QTest::newRow("unsaved, Yes") << 0 << int(Services::Answer::Yes) << true << true;
    QTest::newRow("unsaved, No") << 0 << int(Services::Answer::No) << true << false;
    QTest::newRow("saved") << -1 << int(Services::Answer::No) << false << true;
}

void TestSavedState::exitQuestion() {
    QFETCH(int, hozonflag);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, mayExit);
    EditorFixture f;
    f.editor->saved().setHozonflag(hozonflag);
    // The answer is queued even for the saved row, where no question comes and it stays unused, so
    // only the message count shows whether mayExit asked.
    f.services.messageAnswers.push_back(Services::Answer(answer));
    QCOMPARE(f.editor->saved().mayExit(), mayExit);
    QCOMPARE(f.services.messages.size(), asked ? 1 : 0);
}

void TestSavedState::drawingUnsaves_data() {
    QTest::addColumn<bool>("draws");
    QTest::newRow("a click of the free line draws nothing") << false;
    QTest::newRow("a stroke") << true;
}

// The canvas's own changes are noticed without a command saying so.
void TestSavedState::drawingUnsaves() {
    QFETCH(bool, draws);
    EditorFixture f;
    // A path and the overwrite permission are set first, so the test can show that unsaving leaves
    // both alone.
    f.editor->saved().setMappath(QStringLiteral("map.bmp"), true);
    f.editor->saved().setHozonflag(-1);
    // The no-draw row presses and releases at one point with the fixture's starting tool, which
    // leaves the map unchanged and so must leave the flag at -1.
    if (draws) {
        f.stroke(QPointF(100, 100), QPointF(200, 100));
    } else {
        f.press(QPointF(100, 100));
        f.release(QPointF(100, 100));
    }
    QCOMPARE(f.editor->saved().hozonflag(), draws ? 0 : -1);
    // A stroke changes only the flag from -1 to 0; the path and overwrite permission set earlier
    // survive it.
    QCOMPARE(f.editor->saved().mappath(), QStringLiteral("map.bmp"));
    QVERIFY(f.editor->saved().overwritable());
}

QTEST_MAIN(TestSavedState)
#include "tst_savedstate.moc"
