// userstamp.dat: reading its twenty fields and writing it back.
#include "stamps/UserStampList.h"

#include <QTemporaryDir>
#include <QtTest>

class TestUserStampList : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void writeThenReadRoundTrip();
    void missingFileReadsNothing();
};

void TestUserStampList::parse_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("fields");
    QTest::addColumn<QString>("stamp3");
    QTest::addColumn<QString>("black3");
    QByteArray ten;
    for (int i = 0; i < 10; ++i) ten += "\"\",\"\"\r\n";
    QTest::newRow("ten empty records") << ten << 20 << QString() << QString();
    QByteArray three = "\"a\",\"b\"\r\n\"c\",\"d\"\r\n\"e\",\"f\"\r\n";
    QTest::newRow("three records") << three << 6 << QString() << QString();
    QByteArray commas;
    for (int i = 0; i < 10; ++i)
        commas += i == 3 ? QByteArray("\"/home/x/my,stamps/userstamp3.bmp\",\"/home/x/my,stamps/userblack3.bmp\"\r\n")
                         : QByteArray("\"\",\"\"\r\n");
    QTest::newRow("quoted commas") << commas << 20 << QStringLiteral("/home/x/my,stamps/userstamp3.bmp")
                                   << QStringLiteral("/home/x/my,stamps/userblack3.bmp");
    QByteArray unquoted;
    for (int i = 0; i < 10; ++i) unquoted += "u" + QByteArray::number(i) + " , b" + QByteArray::number(i) + "\n";
    QTest::newRow("unquoted, LF only") << unquoted << 20 << QStringLiteral("u3") << QStringLiteral("b3");
    QTest::newRow("empty file") << QByteArray() << 0 << QString() << QString();
    QByteArray sjis;
    for (int i = 0; i < 10; ++i)
        sjis += i == 3 ? QByteArray("\"C:\\\x83\x7D\x83\x62\x83\x76\\userstamp3.bmp\",\"x\"\r\n") : QByteArray("\"\",\"\"\r\n");
    QTest::newRow("shift-jis path") << sjis << 20 << QStringLiteral("C:\\マップ\\userstamp3.bmp") << QStringLiteral("x");
}

void TestUserStampList::parse() {
    QFETCH(QByteArray, text);
    QFETCH(int, fields);
    QFETCH(QString, stamp3);
    QFETCH(QString, black3);
    const UserStampList list = UserStampList::parse(text);
    QCOMPARE(list.fieldsRead, fields);
    QCOMPARE(list.complete(), fields == 20);
    QCOMPARE(list.stampFile[3], stamp3);
    QCOMPARE(list.blackFile[3], black3);
}

void TestUserStampList::writeThenReadRoundTrip() {
    QTemporaryDir dir;
    UserStampList list;
    list.stampFile[0] = QStringLiteral("/tmp/ぽて/userstamp0.bmp");
    list.blackFile[0] = QStringLiteral("/tmp/ぽて/userblack0.bmp");
    list.stampFile[9] = QStringLiteral("/a,b/userstamp9.bmp");
    const QString path = dir.filePath(QStringLiteral("userstamp.dat"));
    QVERIFY(list.write(path));
    const QByteArray bytes = list.serialize();
    QCOMPARE(bytes.count("\r\n"), 10);
    const UserStampList back = UserStampList::read(path);
    QVERIFY(back.complete());
    QCOMPARE(back.stampFile, list.stampFile);
    QCOMPARE(back.blackFile, list.blackFile);
}

void TestUserStampList::missingFileReadsNothing() {
    const UserStampList list = UserStampList::read(QStringLiteral("/nonexistent/userstamp.dat"));
    QCOMPARE(list.fieldsRead, 0);
    QVERIFY(!list.complete());
}

QTEST_MAIN(TestUserStampList)
#include "tst_userstamplist.moc"
