// Random-event test: a child presses anything in any order. Random pointer events
// in every tool state, with every button and key combination, never crash the
// canvas, never leave it without a bitmap, never lose the undo ring, and never
// leave a stroke's borrowed pen behind once no stroke is open.
#include "support/TestSupport.h"

#include <QRandomGenerator>
#include <QtTest>

class TestRandomEvents : public QObject {
    Q_OBJECT
private slots:
    void randomEventsInEveryState_data();
    void randomEventsInEveryState();
    void randomEventsThroughTheWindow();
};

namespace {
// Seventeen tool states, 0 through 16, each one data row and one seed for the random sequence
// below.
const int kStates[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
}

void TestRandomEvents::randomEventsInEveryState_data() {
    QTest::addColumn<int>("state");
    for (int s : kStates)
        QTest::addRow("state %d", s) << s;
}

void TestRandomEvents::randomEventsInEveryState() {
    QFETCH(int, state);
    CanvasRig r(state);
    // Pictures the stamp and paste tools paint from.
    QImage sheet(738, 332, QImage::Format_RGB32);
    sheet.fill(qRgb(200, 40, 40));
    r.c.stamps().picstamp = {sheet, sheet};
    r.c.stamps().picstampm = {sheet, sheet};
    r.c.stamps().bigstamp = r.c.stamps().bigstampm = QImage(768, 320, QImage::Format_RGB32);
    r.c.selection().hold(sheet);
    r.tools.outlines().selectionFrame.rect = QRectF(100, 100, 80, 60);
    r.map.mojiretu = QStringLiteral("あ\rい");
    r.map.userstampfile[0] = QStringLiteral("x");
    r.c.stamps().userpic[0] = r.c.stamps().userblack[0] = sheet;
    // The seed depends on the row, so each row replays the same sequence on every run: for
    // example, state 5 always starts from seed 1005.
    QRandomGenerator rng(quint32(1000 + state));
    for (int i = 0; i < 3000; ++i) {
        // bounded's upper limit is exclusive, so x runs from -60 to 759 and y from -60 to 559,
        // reaching 60 pixels past zero on both axes.
        const QPointF p(rng.bounded(-60, 760), rng.bounded(-60, 560));
        // A value from 0 to 7 covers every combination of three modifier bits.
        const int shift = rng.bounded(8);
        // One event in six uses the right button.
        const int button = (rng.bounded(6) == 0) ? PointerEvent::Right : PointerEvent::Left;
        // Cases 0 to 5 each come one time in ten; the other four values drag, with the left button
        // or with no button at all.
        switch (rng.bounded(10)) {
        case 0:
            r.press(p, shift, button);
            break;
        case 1:
            r.release(p, shift, button);
            break;
        case 2:
            r.tools.curve().arm();
            break;
        case 3:
            r.map.bairitu = QList<double>{0.5, 1, 2, 3}[rng.bounded(4)];
            break;
        case 4:
            r.c.stamps().kaiten = rng.bounded(4);
            break;
        case 5:
            r.lines.futosa = rng.bounded(9);
            break;
        default:
            r.drag(p, shift, rng.bounded(2) ? PointerEvent::Left : 0);
            break;
        }
        // Edge drags come and go; keep exercising the tool of this row.
        if (!isEdgeDrag(r.c.toolState()) && rng.bounded(50) == 0) r.c.chooseTool(ToolState(state));
        QVERIFY(r.c.picmain().width() > 0 && r.c.picmain().height() > 0);
        // The undo ring has six slots, so the index must stay from 0 to 5.
        QVERIFY(r.c.undo().undoindex >= 0 && r.c.undo().undoindex < 6);
        QVERIFY(r.c.stroke().path.size() <= StrokeState::kPathLimit);
        // With no stroke open, no path, borrowed pen or rubber line may remain.
        if (!r.c.strokeOpen()) {
            QVERIFY(!r.c.stroke().motopen);
            QVERIFY(r.c.stroke().path.empty());
            QVERIFY(!r.c.outlines().rubberLine.visible);
        }
    }
}

void TestRandomEvents::randomEventsThroughTheWindow() {
    WindowFixture f;
    QRandomGenerator rng(7);
    f.services.colorAnswers.assign(200, std::nullopt);
    for (int i = 0; i < 1500; ++i) {
        // When what is 2, clearAll runs only one time in ten; the other times it falls through to
        // the pointer branch as a press.
        const int what = rng.bounded(12);
        if (what == 0) {
            f.chooseTool(rng.bounded(12), rng.bounded(4) ? Qt::LeftButton : Qt::RightButton);
        } else if (what == 1) {
            EditCommands(f.w->editor()).yarinaosu();
        } else if (what == 2 && rng.bounded(10) == 0) {
            EditCommands(f.w->editor()).clearAll();
        } else {
            const QPoint p(rng.bounded(0, 700), rng.bounded(0, 520));
            const auto m =
                Qt::KeyboardModifiers(rng.bounded(2) ? Qt::ShiftModifier : Qt::NoModifier);
            // Values 2 to 5 press, 6 to 8 drag and 9 to 11 release.
            if (what < 6)
                f.press(p, Qt::LeftButton, m);
            else if (what < 9)
                f.drag(p, Qt::LeftButton, m);
            else
                f.release(p, Qt::LeftButton, m);
        }
        // Any popup shown by this step is hidden before the next event.
        if (f.w->controls().lastPopup) f.w->controls().lastPopup->hide();
    }
    // Checked once, after all 1500 steps.
    QVERIFY(f.canvas().picmain().width() > 0);
    QVERIFY(f.w->isVisible());
}

QTEST_MAIN(TestRandomEvents)
#include "tst_randomevents.moc"
