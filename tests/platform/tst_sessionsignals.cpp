// The session's signals reach the event thread, and the program then ends by the
// signal itself, as whoever sent it expects.
#include "platform/SessionSignals.h"

#include <QCoreApplication>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

class TestSessionSignals : public QObject {
    Q_OBJECT
private slots:
    void signalReachesEventThread_data();
    void signalReachesEventThread();
    void endsBySignal_data();
    void endsBySignal();
};

void TestSessionSignals::signalReachesEventThread_data() {
    QTest::addColumn<int>("sig");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

// Heard on the event thread, not in the handler; the handling before comes back
// afterwards.
void TestSessionSignals::signalReachesEventThread() {
    QFETCH(int, sig);
    struct sigaction before {};
    QVERIFY(::sigaction(sig, nullptr, &before) == 0);
    QList<int> heard;
    {
        SessionSignals signals_([&heard](int s) { heard << s; });
        QVERIFY(signals_.active());
        ::raise(sig);
        QVERIFY(heard.isEmpty());
        QTRY_COMPARE(heard, QList<int>{sig});
    }
    struct sigaction now {};
    QVERIFY(::sigaction(sig, nullptr, &now) == 0);
    QVERIFY(now.sa_handler == before.sa_handler);
}

void TestSessionSignals::endsBySignal_data() {
    signalReachesEventThread_data();
}

void TestSessionSignals::endsBySignal() {
    QFETCH(int, sig);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        SessionSignals::endBy(sig);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), sig);
}

QTEST_MAIN(TestSessionSignals)
#include "tst_sessionsignals.moc"
