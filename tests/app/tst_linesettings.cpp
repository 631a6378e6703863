// Line settings through the real main window: the thickness grid and road width
// panel with their hit tests in the panels' own pixels at any window height, the line kind menu,
// the double-line gap input, the curve and river options, the railway labels and the pen colour.
#include "support/TestSupport.h"

#include <QTest>

namespace {

// Compared as int against panel pixels, which carry no alpha.
constexpr QRgb kBlue = 0x0000FF;

// Sizes the window so that the area under the menu bar is this high.
void setInnerHeight(frmmap5& w, int h) {
    // The outside part (window height minus inner height) is kept, e.g. inner 500 with 24 outside
    // gives 524; processEvents applies the resize before innerHeight is read.
    w.resize(w.width(), h + (w.height() - w.innerHeight()));
    QCoreApplication::processEvents();
}

int panelPixel(const Surface& s, int x, int y) {
    return s.pixel(x, y);
}

// A left press and release at (5, 5) with nothing held afterwards, as a real click.
void click(LabelButton* l) {
    sendMouse(l, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    sendMouse(l, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
}

struct ItemState {
    bool single, twin;
    QList<bool> items; // the six line kinds, single then double
};

// Order: single solid, dotted, dashed, then the same three as double lines; the kind and item
// columns index into this list.
QList<QAction*> kindItems(const MainMenus& m) {
    return {m.mnutyokusen, m.mnutensen, m.mnusasen, m.mnutyokusen2, m.mnutensen2, m.mnusasen2};
}

QList<bool> enabledItems(const MainMenus& m) {
    QList<bool> v;
    for (QAction* a : kindItems(m))
        v << a->isEnabled();
    return v;
}

} // namespace

class TestLineSettings : public QObject {
    Q_OBJECT
private slots:
    void doubleLineWidth_data();
    void doubleLineWidth();
    void thicknessHit_data();
    void thicknessHit();
    void thicknessPenWidth_data();
    void thicknessPenWidth();
    void roadWidthHit_data();
    void roadWidthHit();
    void lineKindMenuOpening_data();
    void lineKindMenuOpening();
    void lineKindMenuClosedWithoutChoice();
    void lineKindItems_data();
    void lineKindItems();
    void doubleStraightLine();
    void curveAndRiverOptions();
    void railwayLabels_data();
    void railwayLabels();
    void penColour_data();
    void penColour();
};

// The gap must be 3 to 40 before rounding (2.9 and 40.5 are refused); halves round to the even
// neighbour (3.5 and 4.5 both store 4); a leading ASCII number is read and the rest ignored.
void TestLineSettings::doubleLineWidth_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("refused");
    // The gap starts at 9 here, so that a refused answer shows as 9.
    QTest::newRow("3") << "3" << 3 << false;
    QTest::newRow("40") << "40" << 40 << false;
    QTest::newRow("2") << "2" << 9 << true;
    QTest::newRow("41") << "41" << 9 << true;
    QTest::newRow("40.5") << "40.5" << 9 << true;
    QTest::newRow("2.9 rounds to 3 but is below 3") << "2.9" << 9 << true;
    QTest::newRow("3.5 stored as 4") << "3.5" << 4 << false;
    QTest::newRow("4.5 stored as 4") << "4.5" << 4 << false;
    QTest::newRow("leading number") << "12ぴくせる" << 12 << false;
    QTest::newRow("no number") << "ふとい" << 9 << true;
    QTest::newRow("full-width digits are no number") << "１２" << 9 << true;
    QTest::newRow("empty or cancelled") << "" << 9 << true;
}

void TestLineSettings::doubleLineWidth() {
    QFETCH(QString, answer);
    QFETCH(int, stored);
    QFETCH(bool, refused);
    WindowFixture f;
    f.lines().nijyuhaba = 9;
    // Queued for the faked input box, which answers the next prompt with it.
    f.services.inputAnswers.push_back(answer);
    f.w->controls().menus.mnuhabahenko->trigger();
    QCOMPARE(f.services.inputPrompts, QStringList{"２重線の幅を入れてください。3から40の間です。"});
    QCOMPARE(f.services.inputTitles, QStringList{"線の幅の変更"});
    // The box offers the current gap, 9, as its default.
    QCOMPARE(f.services.inputDefaults, QStringList{"9"});
    QCOMPARE(f.lines().nijyuhaba, stored);
    if (!refused) {
        QVERIFY(f.services.messages.isEmpty());
        return;
    }
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text, QStringLiteral("数字は3から40の間です。"));
    QCOMPARE(f.services.messages[0].title, QStringLiteral("数字を変えてください。"));
    QCOMPARE(f.services.messages[0].buttons, Services::Buttons::Ok);
    // Asked once only.
    QCOMPARE(f.services.inputPrompts.size(), 1);
}

// The grid is 3 x 3 cells of 23 panel pixels, cell = row * 3 + column: x 46 is column 2, so cell
// 2; y 64 is row 2, so cell 6 at x 5; 69 and beyond is off the grid and keeps 4, as does the right
// button.
void TestLineSettings::thicknessHit_data() {
    QTest::addColumn<int>("innerHeight");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("futosa");
    QTest::addColumn<int>("markLeft"); // first and last blue column of the marker on row 1
    QTest::addColumn<int>("markRight");
    // The thickness is 4 before each press. A window too low for the palette shows
    // the panel smaller as a whole: its own pixels, grid and marker stay as they are.
    for (int h : {554, 531, 500}) {
        const QByteArray n = "inner " + QByteArray::number(h) + ", ";
        QTest::newRow(n + "x 22") << h << 22.f << 5.f << 1 << 0 << 0 << 23;
        QTest::newRow(n + "x 23") << h << 23.f << 5.f << 1 << 1 << 23 << 46;
        QTest::newRow(n + "x just below 23")
            << h << std::nextafter(23.0f, 0.0f) << 5.f << 1 << 0 << 0 << 23;
        QTest::newRow(n + "x 46") << h << 46.f << 5.f << 1 << 2 << 46 << 69;
        // -1 skips the marker check for this row.
        QTest::newRow(n + "bottom right") << h << 68.9f << 68.9f << 1 << 8 << -1 << -1;
        QTest::newRow(n + "x 69 keeps") << h << 69.f << 30.f << 1 << 4 << -1 << -1;
        QTest::newRow(n + "y 69 keeps") << h << 30.f << 69.f << 1 << 4 << -1 << -1;
        QTest::newRow(n + "y 64") << h << 5.f << 64.f << 1 << 6 << -1 << -1;
        QTest::newRow(n + "right button") << h << 5.f << 5.f << 2 << 4 << -1 << -1;
    }
}

void TestLineSettings::thicknessHit() {
    QFETCH(int, innerHeight);
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(int, button);
    QFETCH(int, futosa);
    QFETCH(int, markLeft);
    QFETCH(int, markRight);
    WindowFixture f;
    setInnerHeight(*f.w, innerHeight);
    QCOMPARE(f.w->innerHeight(), innerHeight);
    f.lines().futosa = 4;
    // Emitted directly in panel pixels, so the window's display scale cannot affect the hit.
    emit f.w->controls().picfutosa->pressed(button, x, y);
    QCOMPARE(f.lines().futosa, futosa);
    if (markLeft < 0) return;
    // The marker lies on the cell chosen, in the panel's own pixels.
    const Surface& p = f.w->controls().futosaPanel;
    QCOMPARE(panelPixel(p, markLeft, 1), int(kBlue));
    QCOMPARE(panelPixel(p, markRight - 1, 1), int(kBlue));
    // The pixel just past the marker's right edge must already be some other colour.
    QVERIFY(panelPixel(p, markRight + 1, 1) != int(kBlue));
    // Cell 0's marker starts at x 0, so there is no pixel to its left to check.
    if (markLeft > 0) QVERIFY(panelPixel(p, markLeft - 1, 1) != int(kBlue));
}

void TestLineSettings::thicknessPenWidth_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("width");
    // Press (60, 60) is column 2, row 2, so cell 8; (30, 60) is cell 7; (5, 30) is cell 3. The
    // resulting pen width depends on both the tool and the cell.
    QTest::newRow("straight line, cell 8") << 1 << QPoint(60, 60) << 32;
    QTest::newRow("river, cell 8") << 4 << QPoint(60, 60) << 40;
    QTest::newRow("straight line, cell 7") << 1 << QPoint(30, 60) << 26;
    QTest::newRow("river, cell 0") << 4 << QPoint(5, 5) << 8;
    QTest::newRow("free line, cell 0") << 0 << QPoint(5, 5) << 1;
    QTest::newRow("circle, cell 3") << 6 << QPoint(5, 30) << 8;
}

void TestLineSettings::thicknessPenWidth() {
    QFETCH(int, tool);
    QFETCH(QPoint, press);
    QFETCH(int, width);
    WindowFixture f;
    f.chooseTool(tool);
    // Double dotted lines, then a thickness: single lines again, still dotted.
    f.w->controls().menus.mnutensen2->trigger();
    QCOMPARE(f.lines().nijyuflag, -1);
    // A real press through sendMouse, so the panel's own hit path runs instead of a direct emit.
    sendMouse(f.w->controls().picfutosa, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(f.canvas().picmain().penWidth, width);
    // A thickness ends double mode (-1 becomes 0) but keeps the dotted style and sentype 1.
    QCOMPARE(f.lines().nijyuflag, 0);
    QCOMPARE(f.canvas().picmain().penStyle, int(Surface::PenDot));
    QCOMPARE(f.lines().sentype, 1);
}

void TestLineSettings::roadWidthHit_data() {
    QTest::addColumn<int>("innerHeight");
    QTest::addColumn<float>("y");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("roadwidth");
    // The road width is 1 before each press; in the panel's own pixels at any window height.
    for (int h : {554, 500}) {
        const QByteArray n = "inner " + QByteArray::number(h) + ", ";
        // Bands of 17 panel pixels: y 0 gives 1, 17 gives 2, 34 gives 3, 51 up to just below 72
        // gives 4; 72 is past the panel and keeps 1.
        QTest::newRow(n + "y 0") << h << 0.f << 1 << 1;
        QTest::newRow(n + "y 17") << h << 17.0f << 1 << 2;
        QTest::newRow(n + "just below 17") << h << std::nextafter(17.0f, 0.0f) << 1 << 1;
        QTest::newRow(n + "y 34") << h << 34.0f << 1 << 3;
        QTest::newRow(n + "y 51") << h << 51.0f << 1 << 4;
        QTest::newRow(n + "y 70") << h << 70.0f << 1 << 4;
        QTest::newRow(n + "just below 72") << h << std::nextafter(72.0f, 0.0f) << 1 << 4;
        QTest::newRow(n + "y 72 keeps") << h << 72.0f << 1 << 1;
        QTest::newRow(n + "right button") << h << 60.0f << 2 << 1;
    }
}

void TestLineSettings::roadWidthHit() {
    QFETCH(int, innerHeight);
    QFETCH(float, y);
    QFETCH(int, button);
    QFETCH(int, roadwidth);
    WindowFixture f;
    // Tool 2 is the one that shows the road width panel.
    f.chooseTool(2);
    QVERIFY(f.w->controls().picroadwidth->isVisible());
    setInnerHeight(*f.w, innerHeight);
    QCOMPARE(f.w->innerHeight(), innerHeight);
    f.lines().roadwidth = 1;
    // Pressed at x 30, since only y picks the width.
    emit f.w->controls().picroadwidth->pressed(button, 30, y);
    QCOMPARE(f.lines().roadwidth, roadwidth);
}

void TestLineSettings::lineKindMenuOpening_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("kind"); // index of the item chosen before: 0..2 single, 3..5 double
    QTest::addColumn<bool>("twinEnabled");
    QTest::addColumn<QList<bool>>("items");
    const bool T = true, F = false;
    // Opening the menu disables only the item of the current kind; the free line also disables the
    // double submenu.
    QTest::newRow("straight, single solid") << 1 << 0 << T << QList<bool>{F, T, T, T, T, T};
    QTest::newRow("straight, single dashed") << 1 << 2 << T << QList<bool>{T, T, F, T, T, T};
    QTest::newRow("straight, double dotted") << 1 << 4 << T << QList<bool>{T, T, T, T, F, T};
    QTest::newRow("box, double solid") << 5 << 3 << T << QList<bool>{T, T, T, F, T, T};
    QTest::newRow("circle, double dashed") << 6 << 5 << T << QList<bool>{T, T, T, T, T, F};
    // The free line ends double mode when chosen and never offers it.
    QTest::newRow("free line, single dotted") << 0 << 1 << F << QList<bool>{T, F, T, T, T, T};
    // Switching to the free line after double dashed leaves single dashed as the current kind.
    QTest::newRow("free line after double dashed") << 0 << 5 << F << QList<bool>{T, T, F, T, T, T};
}

void TestLineSettings::lineKindMenuOpening() {
    QFETCH(int, tool);
    QFETCH(int, kind);
    QFETCH(bool, twinEnabled);
    QFETCH(QList<bool>, items);
    WindowFixture f;
    const MainMenus& m = f.w->controls().menus;
    // The kind is chosen with the straight line (tool 1) first, then the tool under test is taken.
    f.chooseTool(1);
    kindItems(m)[kind]->trigger();
    f.chooseTool(tool);
    // Every item was left in some state by the choice; opening sets them all.
    for (QAction* a : kindItems(m))
        a->setEnabled(!a->isEnabled());
    m.mnu1jyusen->menuAction()->setEnabled(false);
    // Emitted by hand, as opening the menu would.
    emit m.mnusenhenko->aboutToShow();
    QCOMPARE(enabledItems(m), items);
    QVERIFY(m.mnu1jyusen->menuAction()->isEnabled());
    QCOMPARE(m.mnu2jyusen->menuAction()->isEnabled(), twinEnabled);
    QVERIFY(m.mnusenhenko->menuAction()->isVisible());
}

void TestLineSettings::lineKindMenuClosedWithoutChoice() {
    WindowFixture f;
    f.chooseTool(1);
    sendMouse(f.w->controls().picfutosa, QEvent::MouseButtonPress, QPoint(60, 30), Qt::LeftButton,
              Qt::LeftButton);
    // Press (60, 30) is column 2, row 1, so cell 5, which gives pen width 16 for the straight
    // line.
    QCOMPARE(f.lines().futosa, 5);
    QCOMPARE(f.canvas().picmain().penWidth, 16);
    const Surface& p = f.w->controls().futosaPanel;
    // (47, 24) lies inside cell 5's marker, which spans x 46..68 and y 23..45.
    QCOMPARE(p.pixel(47, 24), int(kBlue));
    // Shrunk before the menu opens, so the marker checks below run at the lower height.
    setInnerHeight(*f.w, 500);
    emit f.w->controls().menus.mnusenhenko->aboutToShow();
    emit f.w->controls().menus.mnusenhenko->aboutToHide();
    // Opening and closing the menu without a choice resets the thickness to cell 0 and the pen
    // width to 1.
    QCOMPARE(f.lines().futosa, 0);
    QCOMPARE(f.canvas().picmain().penWidth, 1);
    // Cell 0 is marked, whole in the panel's own pixels whatever the window's
    // height, and cell 5 is not.
    QCOMPARE(p.pixel(1, 1), int(kBlue));
    QCOMPARE(p.pixel(22, 22), int(kBlue));
    QVERIFY(p.pixel(24, 1) != int(kBlue));
    QVERIFY(p.pixel(47, 24) != int(kBlue));
}

void TestLineSettings::lineKindItems_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("penStyle");
    QTest::addColumn<int>("sentype");
    QTest::addColumn<int>("nijyuflag");
    QTest::addColumn<QList<bool>>("items");
    const bool T = true, F = false;
    // Before each: single dashed chosen (single: T T F), double left all enabled.
    QTest::newRow("single solid") << 0 << int(Surface::PenSolid) << 0 << 0
                                  << QList<bool>{F, T, T, T, T, T};
    QTest::newRow("single dotted")
        << 1 << int(Surface::PenDot) << 1 << 0 << QList<bool>{T, F, T, T, T, T};
    QTest::newRow("single dashed")
        << 2 << int(Surface::PenDash) << 2 << 0 << QList<bool>{T, T, F, T, T, T};
    QTest::newRow("double solid") << 3 << int(Surface::PenSolid) << 0 << -1
                                  << QList<bool>{T, T, F, F, T, T};
    QTest::newRow("double dotted")
        << 4 << int(Surface::PenDot) << 1 << -1 << QList<bool>{T, T, F, T, F, T};
    QTest::newRow("double dashed")
        << 5 << int(Surface::PenDash) << 2 << -1 << QList<bool>{T, T, F, T, T, F};
}

void TestLineSettings::lineKindItems() {
    QFETCH(int, item);
    QFETCH(int, penStyle);
    QFETCH(int, sentype);
    QFETCH(int, nijyuflag);
    QFETCH(QList<bool>, items);
    WindowFixture f;
    const MainMenus& m = f.w->controls().menus;
    f.chooseTool(1);
    m.mnusasen->trigger();
    kindItems(m)[item]->trigger();
    QCOMPARE(f.canvas().picmain().penStyle, penStyle);
    QCOMPARE(f.lines().sentype, sentype);
    QCOMPARE(f.lines().nijyuflag, nijyuflag);
    QCOMPARE(enabledItems(m), items);
}

void TestLineSettings::doubleStraightLine() {
    WindowFixture f;
    f.chooseTool(1);
    // Opened first, as the real menu would be before its item is chosen.
    emit f.w->controls().menus.mnusenhenko->aboutToShow();
    f.w->controls().menus.mnutyokusen2->trigger();
    f.services.inputAnswers.push_back(QStringLiteral("8"));
    f.w->controls().menus.mnuhabahenko->trigger();
    f.stroke(QPoint(50, 100), QPoint(150, 100));
    const QImage& img = f.canvas().picmain().image();
    // Two lines 8 apart around the stroke, nothing on it.
    QCOMPARE(countPixels(img, 0x000000, QRect(100, 90, 1, 21)), 2);
    QCOMPARE(img.pixel(100, 96) & 0xFFFFFF, 0u);
    QCOMPARE(img.pixel(100, 104) & 0xFFFFFF, 0u);
}

void TestLineSettings::curveAndRiverOptions() {
    WindowFixture f;
    MainMenus& m = f.w->controls().menus;
    // Exactly one of the two river options is enabled at any time; kawawaku is -1 with the frame
    // and 0 without.
    QVERIFY(m.mnuwakuari->isEnabled());
    QVERIFY(!m.mnuwakunasi->isEnabled());
    m.mnuwakuari->trigger();
    QCOMPARE(f.lines().kawawaku, -1);
    QVERIFY(!m.mnuwakuari->isEnabled());
    QVERIFY(m.mnuwakunasi->isEnabled());
    m.mnuwakunasi->trigger();
    QCOMPARE(f.lines().kawawaku, 0);
    QVERIFY(m.mnuwakuari->isEnabled());
    QVERIFY(!m.mnuwakunasi->isEnabled());

    QVERIFY(!f.canvas().curve().armed());
    m.mnumageru->trigger();
    QVERIFY(f.canvas().curve().armed());
    // Arming again while bending starts over.
    f.tools().curve().advance(QPointF(1, 1));
    QVERIFY(f.canvas().curve().bending());
    m.mnumageru->trigger();
    QVERIFY(f.canvas().curve().armed());
}

void TestLineSettings::railwayLabels_data() {
    QTest::addColumn<QList<int>>("clicks"); // 0 lbljr, 1 lblsitetu
    QTest::addColumn<int>("sitetuflag");
    QTest::addColumn<QRgb>("jrBack");
    QTest::addColumn<QRgb>("sitetuBack");
    // The chosen label has a blue background and the other a yellow one; choosing JR again changes
    // nothing.
    QTest::newRow("start") << QList<int>{} << 0 << QRgb(0x0000FF) << QRgb(0xFFFF00);
    QTest::newRow("private") << QList<int>{1} << 1 << QRgb(0xFFFF00) << QRgb(0x0000FF);
    QTest::newRow("private, then JR") << QList<int>{1, 0} << 0 << QRgb(0x0000FF) << QRgb(0xFFFF00);
    QTest::newRow("JR twice") << QList<int>{0, 0} << 0 << QRgb(0x0000FF) << QRgb(0xFFFF00);
}

void TestLineSettings::railwayLabels() {
    QFETCH(QList<int>, clicks);
    QFETCH(int, sitetuflag);
    QFETCH(QRgb, jrBack);
    QFETCH(QRgb, sitetuBack);
    WindowFixture f;
    f.chooseTool(3);
    QVERIFY(f.w->controls().lbljr->isVisible());
    QVERIFY(f.w->controls().lblsitetu->isVisible());
    for (int c : clicks)
        click(c == 0 ? f.w->controls().lbljr : f.w->controls().lblsitetu);
    QCOMPARE(f.lines().sitetuflag, sitetuflag);
    QCOMPARE(f.w->controls().lbljr->backColor(), jrBack);
    QCOMPARE(f.w->controls().lblsitetu->backColor(), sitetuBack);
    // The pressed look: a grey caption until the button comes up.
    for (LabelButton* l : {f.w->controls().lbljr, f.w->controls().lblsitetu}) {
        sendMouse(l, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(l->textColor(), QRgb(0x808080));
        sendMouse(l, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(l->textColor(), QRgb(0x000000));
    }
}

void TestLineSettings::penColour_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<QColor>("answer"); // invalid: cancelled
    QTest::addColumn<QRgb>("penColor");
    QTest::newRow("button, red") << false << QColor(0xFF, 0, 0) << QRgb(0xFF0000);
    // A cancelled dialog leaves the pen colour at 0x123456.
    QTest::newRow("button, cancelled") << false << QColor() << QRgb(0x123456);
    QTest::newRow("pop-up item, green") << true << QColor(0, 0x80, 0) << QRgb(0x008000);
    QTest::newRow("pop-up item, cancelled") << true << QColor() << QRgb(0x123456);
}

void TestLineSettings::penColour() {
    QFETCH(bool, fromMenu);
    QFETCH(QColor, answer);
    QFETCH(QRgb, penColor);
    WindowFixture f;
    f.canvas().picmain().penColor = 0x123456;
    // Made visible so the test shows that both paths hide the selection frame.
    f.tools().outlines().selectionFrame.visible = true;
    // An invalid colour is queued as an empty answer, which stands for a cancelled dialog.
    f.services.colorAnswers.push_back(answer.isValid() ? std::optional<QColor>(answer)
                                                       : std::optional<QColor>());
    if (fromMenu) {
        f.w->controls().menus.mnucolor->trigger();
    } else {
        ImageButton* b = f.w->controls().imgcolor;
        // The button loses its border while held and gets it back on release.
        QVERIFY(b->border());
        sendMouse(b, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        QVERIFY(!b->border());
        sendMouse(b, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
        QVERIFY(b->border());
    }
    // Exactly one colour dialog, whichever path opened it.
    QCOMPARE(f.services.colorDialogs, 1);
    QCOMPARE(f.canvas().picmain().penColor, penColor);
    QVERIFY(!f.canvas().outlines().selectionFrame.visible);
}

QTEST_MAIN(TestLineSettings)
#include "tst_linesettings.moc"
