// userstamp.dat: reading it line by line, writing it back, and refusing anything
// under its name that is not a regular file.
#include "stamps/UserStampList.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>

class TestUserStampList : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void writeThenReadRoundTrip();
    void pathsWithQuotesCannotBeWritten();
    void notARegularFileIsMissing_data();
    void notARegularFileIsMissing();
};

namespace {
QByteArray tenLines(int slot, const QByteArray& line) {
    QByteArray out;
    for (int i = 0; i < 10; ++i)
        out += (i == slot ? line : QByteArray("\"\",\"\"")) + "\r\n";
    return out;
}
} // namespace

void TestUserStampList::parse_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("stamp3");
    QTest::addColumn<QString>("black3");
    QTest::addColumn<QString>("stamp4");

    const QByteArray slot4 = "\"/p/userstamp4.bmp\",\"/p/userblack4.bmp\"";
    auto withSlot4 = [&](QByteArray text) {
        // Line 4 of the text holds slot 4's paths; the row checks it is not shifted.
        QList<QByteArray> lines = text.split('\n');
        lines[4] = slot4 + "\r";
        return lines.join('\n');
    };
    QTest::newRow("ten empty lines")
        << tenLines(-1, {}) << 10 << QString() << QString() << QString();
    QTest::newRow("three lines") << QByteArray("\"a\",\"b\"\r\n\"c\",\"d\"\r\n\"e\",\"f\"\r\n") << 3
                                 << QString() << QString() << QString();
    QTest::newRow("quoted commas")
        << tenLines(3, "\"/home/x/my,stamps/userstamp3.bmp\",\"/home/x/my,stamps/userblack3.bmp\"")
        << 10 << QStringLiteral("/home/x/my,stamps/userstamp3.bmp")
        << QStringLiteral("/home/x/my,stamps/userblack3.bmp") << QString();
    QByteArray unquoted;
    for (int i = 0; i < 10; ++i)
        unquoted += "u" + QByteArray::number(i) + " , b" + QByteArray::number(i) + "\n";
    QTest::newRow("unquoted, LF only")
        << unquoted << 10 << QStringLiteral("u3") << QStringLiteral("b3") << QStringLiteral("u4");
    QTest::newRow("no line end after the last line")
        << tenLines(3, "\"s\",\"b\"").chopped(2) << 10 << QStringLiteral("s") << QStringLiteral("b")
        << QString();
    QTest::newRow("empty file") << QByteArray() << 0 << QString() << QString() << QString();
    QTest::newRow("shift-jis path")
        << tenLines(3, "\"C:\\\x83\x7D\x83\x62\x83\x76\\userstamp3.bmp\",\"x\"") << 10
        << QStringLiteral("C:\\マップ\\userstamp3.bmp") << QStringLiteral("x") << QString();
    // A broken line empties its own slot only: the slots after it keep their lines
    // (reading fields in a run would move every later picture onto the next mask).
    QTest::newRow("three fields on a line")
        << withSlot4(tenLines(3, "\"a\",\"b\",\"c\"")) << 10 << QString() << QString()
        << QStringLiteral("/p/userstamp4.bmp");
    QTest::newRow("one field on a line") << withSlot4(tenLines(3, "\"a\"")) << 10 << QString()
                                         << QString() << QStringLiteral("/p/userstamp4.bmp");
    QTest::newRow("unclosed quote") << withSlot4(tenLines(3, "\"a,b")) << 10 << QString()
                                    << QString() << QStringLiteral("/p/userstamp4.bmp");
    QTest::newRow("text after a closing quote")
        << withSlot4(tenLines(3, "\"a\"x,\"b\"")) << 10 << QString() << QString()
        << QStringLiteral("/p/userstamp4.bmp");
    QTest::newRow("blank line") << withSlot4(tenLines(3, "")) << 10 << QString() << QString()
                                << QStringLiteral("/p/userstamp4.bmp");
}

void TestUserStampList::parse() {
    QFETCH(QByteArray, text);
    QFETCH(int, lines);
    QFETCH(QString, stamp3);
    QFETCH(QString, black3);
    QFETCH(QString, stamp4);
    const UserStampList list = UserStampList::parse(text);
    QCOMPARE(list.linesRead, lines);
    QCOMPARE(list.complete(), lines == 10);
    QCOMPARE(list.stampFile[3], stamp3);
    QCOMPARE(list.blackFile[3], black3);
    QCOMPARE(list.stampFile[4], stamp4);
    if (!stamp4.isEmpty() && stamp4.startsWith(u'/'))
        QCOMPARE(list.blackFile[4], QStringLiteral("/p/userblack4.bmp"));
}

void TestUserStampList::writeThenReadRoundTrip() {
    QTemporaryDir dir;
    UserStampList list;
    list.stampFile[0] = QStringLiteral("/tmp/ぽて/userstamp0.bmp");
    list.blackFile[0] = QStringLiteral("/tmp/ぽて/userblack0.bmp");
    list.stampFile[9] = QStringLiteral("/a,b/userstamp9.bmp");
    list.blackFile[9] = QStringLiteral("/a,b/userblack9.bmp");
    const QByteArray bytes = list.serialize();
    // Ten CR LF lines of two quoted fields, UTF-8.
    QCOMPARE(bytes.count("\r\n"), 10);
    QVERIFY(bytes.startsWith("\"/tmp/\xE3\x81\xBD\xE3\x81\xA6/userstamp0.bmp\",\"/tmp/"));
    QVERIFY(bytes.contains("\r\n\"\",\"\"\r\n"));
    QFile f(dir.filePath(QStringLiteral("userstamp.dat")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    const UserStampList back = UserStampList::read(f.fileName());
    QVERIFY(back.complete());
    QCOMPARE(back.stampFile, list.stampFile);
    QCOMPARE(back.blackFile, list.blackFile);
}

void TestUserStampList::pathsWithQuotesCannotBeWritten() {
    UserStampList list;
    QVERIFY(list.representable());
    list.stampFile[2] = QStringLiteral("/home/\"kid\"/userstamp2.bmp");
    QVERIFY(!list.representable());
    list.stampFile[2].clear();
    list.blackFile[7] = QStringLiteral("/home/a\nb/userblack7.bmp");
    QVERIFY(!list.representable());
}

void TestUserStampList::notARegularFileIsMissing_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("device") << "device";
    QTest::newRow("link to a pipe") << "link";
}

void TestUserStampList::notARegularFileIsMissing() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("userstamp.dat"));
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe")));
    if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (kind == "folder") QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("userstamp.dat")));
    if (kind == "device") path = QStringLiteral("/dev/zero");
    if (kind == "link") {
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        QVERIFY(QFile::link(QString::fromLocal8Bit(fifo), path));
    }
    // A pipe with no writer would block an ordinary open for ever.
    QElapsedTimer t;
    t.start();
    const UserStampList list = UserStampList::read(path);
    QVERIFY(t.elapsed() < 5000);
    QCOMPARE(list.linesRead, 0);
    QVERIFY(!list.complete());
}

QTEST_MAIN(TestUserStampList)
#include "tst_userstamplist.moc"
