// The line commands without a window: the line-kind menu.
#include "support/EditorFixture.h"

#include "editor/MapClipboard.h"

// Each slot builds its own EditorFixture; the _data slots feed their partner one row per run.
class TestLineCommands : public QObject {
    Q_OBJECT
private slots:
    void lineKindMenu_data();
    void lineKindMenu();
    void doubleLineGap_data();
    void doubleLineGap();
    void penColourTakesTheFrameAway_data();
    void penColourTakesTheFrameAway();
};

void TestLineCommands::lineKindMenu_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("sentype");
    QTest::addColumn<int>("nijyuflag");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("doubleForm");
    // Rows give current = sentype, plus 3 when nijyuflag is -1: row three has 2 + 3 = 5. The
    // double form is offered for tools 1 and 5 but not for the free line, tool 0.
    QTest::newRow("free line, solid") << 0 << 0 << 0 << 0 << false;
    QTest::newRow("straight line, dotted") << 1 << 1 << 0 << 1 << true;
    QTest::newRow("rectangle, double dashed") << 5 << 2 << -1 << 5 << true;
}

void TestLineCommands::lineKindMenu() {
    QFETCH(int, tool);
    QFETCH(int, sentype);
    QFETCH(int, nijyuflag);
    QFETCH(int, current);
    QFETCH(bool, doubleForm);
    EditorFixture f;
    f.chooseTool(tool);
    // futosa starts at 5 so that the reset to 0 when the menu opens can be seen.
    f.lines().futosa = 5;
    f.lines().sentype = sentype;
    f.lines().nijyuflag = nijyuflag;
    const LineCommands::LineKindMenu menu = LineCommands(*f.editor).openLineKindMenu();
    QCOMPARE(menu.current, current);
    QCOMPARE(menu.doubleForm, doubleForm);
    // Opening the menu starts from the thinnest line.
    QCOMPARE(f.lines().futosa, 0);
    // futosa 0 gives a pen width of 1.
    QCOMPARE(f.canvas().picmain().penWidth, 1);
    // Kind 4 splits as 3 + 1: sentype 1, dotted, with nijyuflag -1 for the double form.
    LineCommands(*f.editor).chooseLineKind(4); // double dotted
    QCOMPARE(f.canvas().picmain().penStyle, int(Surface::PenDot));
    QCOMPARE(f.lines().sentype, 1);
    QCOMPARE(f.lines().nijyuflag, -1);
}

void TestLineCommands::doubleLineGap_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("gap");
    QTest::addColumn<bool>("refused");
    // Answers from 3 to 40 are taken; "40cm" keeps its leading 40.
    QTest::newRow("12") << QStringLiteral("12") << 12 << false;
    QTest::newRow("the lowest") << QStringLiteral("3") << 3 << false;
    QTest::newRow("a number with letters") << QStringLiteral("40cm") << 40 << false;
    // Refused answers, 2, 41 and cancel alike, leave the gap at 10 and show one message.
    QTest::newRow("too small") << QStringLiteral("2") << 10 << true;
    QTest::newRow("too large") << QStringLiteral("41") << 10 << true;
    QTest::newRow("cancelled") << QString() << 10 << true;
}

void TestLineCommands::doubleLineGap() {
    QFETCH(QString, answer);
    QFETCH(int, gap);
    QFETCH(bool, refused);
    EditorFixture f;
    f.lines().nijyuhaba = 10;
    f.services.inputAnswers.push_back(answer);
    LineCommands(*f.editor).changeDoubleLineGap();
    // The input dialog is opened with the current gap, 10, as its default.
    QCOMPARE(f.services.inputDefaults, QStringList{QStringLiteral("10")});
    QCOMPARE(f.lines().nijyuhaba, gap);
    QCOMPARE(f.services.messages.size(), refused ? 1 : 0);
}

void TestLineCommands::penColourTakesTheFrameAway_data() {
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("a colour") << false;
    QTest::newRow("cancelled") << true;
}

void TestLineCommands::penColourTakesTheFrameAway() {
    QFETCH(bool, cancelled);
    EditorFixture f;
    f.canvas().picmain().penColor = 0x123456;
    MapClipboard(*f.editor).chooseSelectionTool();
    f.stroke(QPointF(10, 10), QPointF(60, 60));
    QVERIFY(f.canvas().outlines().selectionFrame.visible);
    // std::nullopt stands for the colour dialog being cancelled.
    f.services.colorAnswers.push_back(cancelled ? std::nullopt
                                                : std::optional<QColor>(QColor(0, 0, 255)));
    LineCommands(*f.editor).changePenColour();
    // The selection frame is hidden even when the dialog is cancelled, while the pen colour
    // changes only when a colour is given.
    QVERIFY(!f.canvas().outlines().selectionFrame.visible);
    QCOMPARE(f.canvas().picmain().penColor, cancelled ? QRgb(0x123456) : QRgb(0x0000FF));
}

QTEST_MAIN(TestLineCommands)
#include "tst_linecommands.moc"
