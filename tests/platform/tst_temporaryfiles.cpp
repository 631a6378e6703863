// This program's temporary files: a name short enough beside any file name the
// file system allows, recognised as ours; and the removal of abandoned ones only:
// never a file another running save is writing, another program's file, a link
// or a folder.
#include "platform/TemporaryFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

namespace tf = temporaryfiles;

class TestTemporaryFiles : public QObject {
    Q_OBJECT
private slots:
    void namesFitBesideAnyName_data();
    void namesFitBesideAnyName();
    void onlyAbandonedOnesGo_data();
    void onlyAbandonedOnesGo();
};

namespace {

// The id of a process that has ended.
qint64 endedPid() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

} // namespace

void TestTemporaryFiles::namesFitBesideAnyName_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("short") << QStringLiteral("map.bmp");
    // 82 kana of three bytes each and ".bmp": 250 bytes.
    QTest::newRow("250 bytes of kana")
        << QStringLiteral("ち").repeated(82) + QStringLiteral(".bmp");
    QTest::newRow("255 bytes") << QStringLiteral("a").repeated(251) + QStringLiteral(".bmp");
    // The cut falls inside a character and must step back to its start.
    QTest::newRow("kana after one letter")
        << QStringLiteral("a") + QStringLiteral("ず").repeated(40);
}

void TestTemporaryFiles::namesFitBesideAnyName() {
    QFETCH(QString, target);
    QTemporaryDir dir;
    QString path;
    const int fd = tf::create(dir.path(), target, &path);
    QVERIFY2(fd >= 0, strerror(errno));
    ::close(fd);
    const QString name = QFileInfo(path).fileName();
    QVERIFY(QFile::exists(path));
    QVERIFY(name.startsWith(u'.'));
    QVERIFY(QFile::encodeName(name).size() <= 80);
    QVERIFY(name.toUtf8().isValidUtf8());
    const auto writer = tf::writerOf(name);
    QVERIFY(writer);
    QCOMPARE(writer->computer, tf::thisComputer());
    QCOMPARE(writer->pid, qint64(::getpid()));
    // A second one for the same target never takes the first one's name.
    QString second;
    const int fd2 = tf::create(dir.path(), target, &second);
    QVERIFY(fd2 >= 0);
    ::close(fd2);
    QVERIFY(second != path);
}

void TestTemporaryFiles::onlyAbandonedOnesGo_data() {
    QTest::addColumn<QString>("name"); // %1 this computer, %2 the writer's process id
    QTest::addColumn<bool>("writerRuns");
    QTest::addColumn<int>("quietHours"); // how long the file has not changed
    QTest::addColumn<QString>("kind");   // "file", "link" or "folder"
    QTest::addColumn<bool>("removed");

    const QString ours = QStringLiteral(".map.bmp~potemachi-%1-%2-Ab12Cd.tmp");
    const QString elsewhere = QStringLiteral(".map.bmp~potemachi-0a0b0c-%2-Ab12Cd.tmp");
    const QString earlier = QStringLiteral(".map.bmp.%2-0.tmp");
    const QString file = QStringLiteral("file");
    QTest::newRow("ours, writer gone") << ours << false << 0 << file << true;
    QTest::newRow("ours, writer running") << ours << true << 0 << file << false;
    QTest::newRow("ours, writer running, a day quiet") << ours << true << 25 << file << true;
    QTest::newRow("another computer's, fresh") << elsewhere << false << 1 << file << false;
    QTest::newRow("another computer's, a day quiet") << elsewhere << false << 25 << file << true;
    QTest::newRow("earlier version's, writer gone") << earlier << false << 1 << file << false;
    QTest::newRow("earlier version's, a day quiet") << earlier << false << 25 << file << true;
    QTest::newRow("another program's")
        << QStringLiteral(".map.bmp.%2.tmp") << false << 25 << file << false;
    QTest::newRow("not hidden") << ours.mid(1) << false << 25 << file << false;
    QTest::newRow("a link of our naming") << ours << false << 25 << QStringLiteral("link") << false;
    QTest::newRow("a folder of our naming")
        << ours << false << 25 << QStringLiteral("folder") << false;
}

void TestTemporaryFiles::onlyAbandonedOnesGo() {
    QFETCH(QString, name);
    QFETCH(bool, writerRuns);
    QFETCH(int, quietHours);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    const qint64 pid = writerRuns ? qint64(::getppid()) : endedPid();
    const QString path = dir.filePath(QString(name)
                                          .replace(QStringLiteral("%1"), tf::thisComputer())
                                          .replace(QStringLiteral("%2"), QString::number(pid)));
    const QString map = dir.filePath(QStringLiteral("map.bmp"));
    QFile f(map);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("the map");
    f.close();
    if (kind == QStringLiteral("link"))
        QVERIFY(QFile::link(map, path));
    else if (kind == QStringLiteral("folder"))
        QVERIFY(QDir().mkdir(path));
    else
        QVERIFY(QFile::copy(map, path));

    const QDateTime now = QDateTime::currentDateTimeUtc().addSecs(quietHours * 3600);
    QCOMPARE(tf::removeAbandoned(dir.path(), now), removed ? 1 : 0);
    QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !removed);
    // The map itself is never touched.
    QVERIFY(QFile::exists(map));
    QCOMPARE(QFileInfo(map).size(), qint64(7));
}

QTEST_MAIN(TestTemporaryFiles)
#include "tst_temporaryfiles.moc"
