// A finger or pen contact told as a stroke, a tap or a long press: what reaches
// the widget is the left button from the press point for a stroke or a tap (with
// the small moves held back, so the mouse's strokes are repeated exactly), and
// the right button's click for a contact held still for 0.6 s, after which the
// contact does nothing more (the faults: a stray dot or stroke under a long
// press, a stroke that starts where the finger has already moved to).
#include "platform/LongPress.h"

#include <QtTest>

namespace {

// One input: p press, m move, r release, t the hold's timer.
struct Input {
    char kind;
    QPointF at;
    qint64 ms;
};

using Step = LongPress::Step;
constexpr int L = 1, R = 2;
Step hover(QPointF p) {
    return {Step::Move, 0, p};
}
Step press(int b, QPointF p) {
    return {Step::Press, b, p};
}
Step drag(QPointF p) {
    return {Step::Move, L, p};
}
Step release(int b, QPointF p) {
    return {Step::Release, b, p};
}

LongPress::Steps run(LongPress& hold, const QList<Input>& inputs) {
    LongPress::Steps all;
    for (const Input& in : inputs) {
        const LongPress::Steps steps = in.kind == 'p'   ? hold.press(in.at, in.ms)
                                       : in.kind == 'm' ? hold.move(in.at, in.ms)
                                       : in.kind == 'r' ? hold.release(in.at, in.ms)
                                                        : hold.tick(in.ms);
        all.insert(all.end(), steps.begin(), steps.end());
    }
    return all;
}

char* describe(const LongPress::Steps& steps) {
    QString s;
    for (const Step& st : steps)
        s += QStringLiteral("%1%2(%3,%4) ")
                 .arg(QLatin1Char("PMR"[st.kind]))
                 .arg(st.button)
                 .arg(st.at.x())
                 .arg(st.at.y());
    return qstrdup(qPrintable(s));
}

} // namespace

Q_DECLARE_METATYPE(QList<Input>)
Q_DECLARE_METATYPE(LongPress::Steps)

class TestLongPress : public QObject {
    Q_OBJECT
private slots:
    void contact_data();
    void contact();
    void progressWhileHeld();
};

void TestLongPress::contact_data() {
    QTest::addColumn<QList<Input>>("inputs");
    QTest::addColumn<LongPress::Steps>("steps");
    const QPointF p(10, 10);
    QTest::newRow("tap") << QList<Input>{{'p', p, 0}, {'r', p, 100}}
                         << LongPress::Steps{hover(p), press(L, p), release(L, p)};
    QTest::newRow("tap with a wobble")
        << QList<Input>{{'p', p, 0}, {'m', {13, 12}, 50}, {'r', {12, 12}, 120}}
        << LongPress::Steps{hover(p), press(L, p), drag({13, 12}), release(L, {12, 12})};
    QTest::newRow("stroke: the kept moves first")
        << QList<Input>{{'p', p, 0},
                        {'m', {14, 10}, 30},
                        {'m', {30, 10}, 60},
                        {'m', {50, 10}, 90},
                        {'r', {50, 10}, 120}}
        << LongPress::Steps{hover(p),       press(L, p),    drag({14, 10}),
                            drag({30, 10}), drag({50, 10}), release(L, {50, 10})};
    QTest::newRow("within the tolerance")
        << QList<Input>{{'p', p, 0}, {'m', {18, 10}, 30}, {'t', {}, 100}} << LongPress::Steps{};
    QTest::newRow("just beyond it") << QList<Input>{{'p', p, 0}, {'m', {18.1, 10}, 30}}
                                    << LongPress::Steps{hover(p), press(L, p), drag({18.1, 10})};
    QTest::newRow("stroke after a pause")
        << QList<Input>{{'p', p, 0}, {'t', {}, 590}, {'m', {40, 10}, 599}}
        << LongPress::Steps{hover(p), press(L, p), drag({40, 10})};
    QTest::newRow("long press") << QList<Input>{{'p', p, 0},
                                                {'t', {}, 599},
                                                {'t', {}, 600},
                                                {'m', {30, 10}, 700},
                                                {'r', {30, 10}, 800}}
                                << LongPress::Steps{press(R, p), release(R, p)};
    QTest::newRow("long press with a wander") << QList<Input>{{'p', p, 0},
                                                              {'m', {16, 14}, 300},
                                                              {'m', {12, 8}, 500},
                                                              {'t', {}, 650},
                                                              {'r', {12, 8}, 700}}
                                              << LongPress::Steps{press(R, p), release(R, p)};
    // The timer late: the hold counts from the contact's own times.
    QTest::newRow("move after the deadline")
        << QList<Input>{{'p', p, 0}, {'m', {40, 10}, 700}, {'r', {40, 10}, 750}}
        << LongPress::Steps{press(R, p), release(R, p)};
    QTest::newRow("release after the deadline")
        << QList<Input>{{'p', p, 0}, {'r', p, 650}} << LongPress::Steps{press(R, p), release(R, p)};
    QTest::newRow("the stroke is not a hold")
        << QList<Input>{{'p', p, 0}, {'m', {40, 10}, 50}, {'t', {}, 900}, {'r', {40, 10}, 950}}
        << LongPress::Steps{hover(p), press(L, p), drag({40, 10}), release(L, {40, 10})};
    QTest::newRow("next contact after a hold")
        << QList<Input>{{'p', p, 0},
                        {'t', {}, 600},
                        {'r', p, 700},
                        {'p', {20, 20}, 1000},
                        {'r', {20, 20}, 1050}}
        << LongPress::Steps{press(R, p), release(R, p), hover({20, 20}), press(L, {20, 20}),
                            release(L, {20, 20})};
    QTest::newRow("hover without a contact")
        << QList<Input>{{'m', {5, 5}, 0}, {'t', {}, 900}} << LongPress::Steps{hover({5, 5})};
}

void TestLongPress::contact() {
    QFETCH(QList<Input>, inputs);
    QFETCH(LongPress::Steps, steps);
    LongPress hold;
    const LongPress::Steps got = run(hold, inputs);
    QVERIFY2(got == steps, describe(got));
    QVERIFY(!hold.pending() || inputs.last().kind != 'r');
}

void TestLongPress::progressWhileHeld() {
    LongPress hold;
    QCOMPARE(hold.progress(0), 0.0);
    hold.press(QPointF(3, 4), 1000);
    QVERIFY(hold.pending());
    QCOMPARE(hold.pressPoint(), QPointF(3, 4));
    QCOMPARE(hold.progress(1300), 0.5);
    hold.tick(1600);
    QVERIFY(!hold.pending());
    QCOMPARE(hold.progress(1700), 0.0);
}

QTEST_GUILESS_MAIN(TestLongPress)
#include "tst_longpress.moc"
