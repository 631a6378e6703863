// userstamp.dat: reading it line by line, writing it back without losing a line,
// and refusing anything under its name that is not a regular file.
#include "stamps/UserStampList.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>

// Qt Test runs each slot below as a test; a slot ending in _data adds rows, and QFETCH reads them
// in the slot of the same name without that ending, once per row.
class TestUserStampList : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void writeThenReadRoundTrip();
    void pathsWithQuotesCannotBeWritten();
    void rewriteKeepsEveryLine_data();
    void rewriteKeepsEveryLine();
    void notARegularFileIsMissing_data();
    void notARegularFileIsMissing();
};

namespace {
// Builds a ten-line list with every line ending in CR LF: each line is the empty pair "","" except
// the one at index slot, which is line. tenLines(3, X) gives three empty pairs, X, then six more;
// a slot of -1 matches no index, so all ten lines are empty.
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
        // Splitting on LF leaves each piece ending in CR, so the new line gets its CR back and the
        // joined text keeps its CR LF ends; index 4 exists only because the text has ten lines.
        lines[4] = slot4 + "\r";
        return lines.join('\n');
    };
    // Slot -1 leaves every line as "","", so ten lines are read yet every path is empty.
    QTest::newRow("ten empty lines")
        << tenLines(-1, {}) << 10 << QString() << QString() << QString();
    // Only three lines, so linesRead is 3, complete() is false and slot 3 stays empty.
    QTest::newRow("three lines") << QByteArray("\"a\",\"b\"\r\n\"c\",\"d\"\r\n\"e\",\"f\"\r\n") << 3
                                 << QString() << QString() << QString();
    // A comma inside the quotes belongs to the path and does not split the field.
    QTest::newRow("quoted commas")
        << tenLines(3, "\"/home/x/my,stamps/userstamp3.bmp\",\"/home/x/my,stamps/userblack3.bmp\"")
        << 10 << QStringLiteral("/home/x/my,stamps/userstamp3.bmp")
        << QStringLiteral("/home/x/my,stamps/userblack3.bmp") << QString();
    QByteArray unquoted;
    for (int i = 0; i < 10; ++i)
        unquoted += "u" + QByteArray::number(i) + " , b" + QByteArray::number(i) + "\n";
    // Each line is unquoted, has a space on both sides of the comma and ends in LF alone; the row
    // expects u3 and b3 with the spaces gone.
    QTest::newRow("unquoted, LF only")
        << unquoted << 10 << QStringLiteral("u3") << QStringLiteral("b3") << QStringLiteral("u4");
    // chopped(2) drops the final CR LF, and the tenth line still counts.
    QTest::newRow("no line end after the last line")
        << tenLines(3, "\"s\",\"b\"").chopped(2) << 10 << QStringLiteral("s") << QStringLiteral("b")
        << QString();
    // An empty file reads as no lines at all, not as one empty line.
    QTest::newRow("empty file") << QByteArray() << 0 << QString() << QString() << QString();
    // The bytes of this path are not UTF-8; the row gives the path the parser must still produce
    // from them.
    QTest::newRow("shift-jis path")
        << tenLines(3, "\"C:\\\x83\x7D\x83\x62\x83\x76\\userstamp3.bmp\",\"x\"") << 10
        << QStringLiteral("C:\\マップ\\userstamp3.bmp") << QStringLiteral("x") << QString();
    // A broken line empties its own slot only: the slots after it keep their lines
    // (reading fields in a run would move every later picture onto the next mask).
    // A line is read by its first two fields; more are ignored.
    QTest::newRow("three fields on a line")
        << withSlot4(tenLines(3, "\"a\",\"b\",\"c\"")) << 10 << QStringLiteral("a")
        << QStringLiteral("b") << QStringLiteral("/p/userstamp4.bmp");
    QByteArray threeEverywhere;
    for (int i = 0; i < 10; ++i)
        threeEverywhere += "\"/p/userstamp" + QByteArray::number(i) + ".bmp\",\"/p/userblack" +
                           QByteArray::number(i) + ".bmp\",\"0\"\r\n";
    // Every line carries a third field "0"; only the first two fields are read, so slots 3 and 4
    // keep their own paths.
    QTest::newRow("a third field on every line")
        << threeEverywhere << 10 << QStringLiteral("/p/userstamp3.bmp")
        << QStringLiteral("/p/userblack3.bmp") << QStringLiteral("/p/userstamp4.bmp");
    QTest::newRow("empty third field")
        << withSlot4(tenLines(3, "\"a\",\"b\",")) << 10 << QStringLiteral("a")
        << QStringLiteral("b") << QStringLiteral("/p/userstamp4.bmp");
    // With one field the line cannot give both a stamp and a mask, so slot 3 is empty while slot 4
    // keeps its paths.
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
    // complete() must be true exactly when all ten lines were read, and false for the three-line
    // and empty-file rows.
    QCOMPARE(list.complete(), lines == 10);
    QCOMPARE(list.stampFile[3], stamp3);
    QCOMPARE(list.blackFile[3], black3);
    QCOMPARE(list.stampFile[4], stamp4);
    // Slot 4's mask is known only for rows whose slot 4 holds the /p/ paths; the unquoted row's u4
    // does not start with '/', so its mask is not checked here.
    if (!stamp4.isEmpty() && stamp4.startsWith(u'/'))
        QCOMPARE(list.blackFile[4], QStringLiteral("/p/userblack4.bmp"));
}

void TestUserStampList::writeThenReadRoundTrip() {
    QTemporaryDir dir;
    UserStampList list;
    // A non-ASCII folder here and a comma inside slot 9's paths: both must survive serialize
    // followed by read.
    list.stampFile[0] = QStringLiteral("/tmp/ぽて/userstamp0.bmp");
    list.blackFile[0] = QStringLiteral("/tmp/ぽて/userblack0.bmp");
    list.stampFile[9] = QStringLiteral("/a,b/userstamp9.bmp");
    list.blackFile[9] = QStringLiteral("/a,b/userblack9.bmp");
    const QByteArray bytes = list.serialize();
    // Ten CR LF lines of two quoted fields, UTF-8.
    QCOMPARE(bytes.count("\r\n"), 10);
    // The first field starts with the UTF-8 bytes of slot 0's path inside quotes.
    QVERIFY(bytes.startsWith("\"/tmp/\xE3\x81\xBD\xE3\x81\xA6/userstamp0.bmp\",\"/tmp/"));
    // The empty slots in between are written as "","" lines.
    QVERIFY(bytes.contains("\r\n\"\",\"\"\r\n"));
    QFile f(dir.filePath(QStringLiteral("userstamp.dat")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    // read() is given a real file, so opening and reading it are covered too, not only parse().
    const UserStampList back = UserStampList::read(f.fileName());
    QVERIFY(back.complete());
    QCOMPARE(back.stampFile, list.stampFile);
    QCOMPARE(back.blackFile, list.blackFile);
}

void TestUserStampList::pathsWithQuotesCannotBeWritten() {
    UserStampList list;
    // A new list has only empty paths, and it can be written.
    QVERIFY(list.representable());
    list.stampFile[2] = QStringLiteral("/home/\"kid\"/userstamp2.bmp");
    // A double quote cannot sit inside a quoted field, so one such path makes the whole list
    // unwritable; the line feed set next would split its line in two.
    QVERIFY(!list.representable());
    list.stampFile[2].clear();
    list.blackFile[7] = QStringLiteral("/home/a\nb/userblack7.bmp");
    QVERIFY(!list.representable());

    // A line read from the file is written back as it was, so an odd path on it
    // never stops a new stamp in another slot.
    QByteArray file = "a\"b,c\r\n";
    for (int i = 1; i < 10; ++i)
        file += "\"\",\"\"\r\n";
    UserStampList read = UserStampList::parse(file);
    // The unquoted first field runs up to the comma, quote included.
    QCOMPARE(read.stampFile[0], QStringLiteral("a\"b"));
    read.stampFile[1] = QStringLiteral("/p/userstamp1.bmp");
    // Slot 0 is unchanged since it was read, so its odd path does not block writing.
    QVERIFY(read.representable());
    QVERIFY(read.serialize().startsWith("a\"b,c\r\n\"/p/userstamp1.bmp\""));
}

void TestUserStampList::rewriteKeepsEveryLine_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("slot"); // the slot a new stamp goes to, -1 for none
    QTest::addColumn<QByteArray>("written");

    const QByteArray empty = "\"\",\"\"\r\n";
    const QByteArray fresh = "\"/n/userstamp2.bmp\",\"/n/userblack2.bmp\"\r\n";
    QByteArray three, threeAfter;
    for (int i = 0; i < 10; ++i) {
        const QByteArray n = QByteArray::number(i);
        const QByteArray line =
            "\"/p/userstamp" + n + ".bmp\",\"/p/userblack" + n + ".bmp\",\"x" + n + "\"\r\n";
        three += line;
        threeAfter += i == 2 ? fresh : line;
    }
    QTest::newRow("three fields: only the new stamp's line changes") << three << 2 << threeAfter;
    // No slot is set, so serialize must return the input unchanged, third fields included.
    QTest::newRow("nothing changed: byte for byte") << three << -1 << three;

    // Lines that cannot be read stay in their place while their slot is untouched.
    QByteArray broken = empty + empty + empty + "\"unclosed\r\n" + "\"one field\"\r\n" + "  \r\n" +
                        "\"a\"x,\"b\"\r\n" + empty + empty + empty;
    QByteArray brokenAfter = broken;
    // Slot 2 starts after two empty lines, at byte 2 * empty.size(); only those bytes are swapped
    // for the fresh line.
    brokenAfter.replace(2 * empty.size(), empty.size(), fresh);
    // Slots 3 to 6 hold an unclosed quote, a single field, spaces only, and text after a closing
    // quote; each reads as an empty slot but is written back as it was.
    QTest::newRow("unreadable lines of other slots stay") << broken << 2 << brokenAfter;

    // A new stamp in the slot of an unreadable line: the line moves after the ten.
    QByteArray onBroken = empty + empty + "\"unclosed\r\n";
    for (int i = 3; i < 10; ++i)
        onBroken += empty;
    QByteArray onBrokenAfter = empty + empty + fresh;
    for (int i = 3; i < 10; ++i)
        onBrokenAfter += empty;
    // The unreadable line that sat in slot 2 is appended after the ten slots, so its bytes are
    // kept.
    onBrokenAfter += "\"unclosed\r\n";
    QTest::newRow("unreadable line under the new stamp is kept") << onBroken << 2 << onBrokenAfter;
    QByteArray blankAt2 = onBroken;
    // Slot 2's line becomes a single space; the row expects it dropped rather than appended, since
    // it held no text.
    blankAt2.replace("\"unclosed", " ");
    QTest::newRow("a blank line under the new stamp held nothing")
        << blankAt2 << 2 << QByteArray(onBrokenAfter).replace("\"unclosed\r\n", "");

    // Lines past the tenth stay; blank ones and LF-only ends are tidied.
    QByteArray extra = three + "\"note\",\"from a teacher\"\n\n";
    // The added line ends in LF only and is followed by an empty line; the written file gives it
    // CR LF and drops the empty line.
    QTest::newRow("lines after the tenth")
        << extra << 2 << threeAfter + "\"note\",\"from a teacher\"\r\n";

    // A Shift-JIS list stays Shift-JIS where it was not changed.
    QByteArray sjis = empty + empty + "\"C:\\\x83\x7D\x83\x62\x83\x76\\a.bmp\",\"b\"\r\n";
    for (int i = 3; i < 10; ++i)
        sjis += empty;
    QByteArray sjisAfter = sjis;
    // Slot 0's new line is UTF-8, while slot 2's bytes stay as they were read.
    sjisAfter.replace(0, empty.size(), "\"/n/userstamp0.bmp\",\"/n/userblack0.bmp\"\r\n");
    QTest::newRow("shift-jis line kept beside a new UTF-8 line") << sjis << 0 << sjisAfter;
    // Fewer than ten lines: the missing slots are written as empty ones.
    QTest::newRow("short list grows to ten lines")
        << QByteArray("\"a\",\"b\",\"c\"\r\n") << 2
        << QByteArray("\"a\",\"b\",\"c\"\r\n") + empty + fresh + empty.repeated(7);
}

void TestUserStampList::rewriteKeepsEveryLine() {
    QFETCH(QByteArray, file);
    QFETCH(int, slot);
    QFETCH(QByteArray, written);
    UserStampList list = UserStampList::parse(file);
    // -1 means no stamp is made; otherwise slot n gets /n/userstamp<n>.bmp and
    // /n/userblack<n>.bmp, matching fresh for slot 2.
    if (slot >= 0) {
        const QString n = QString::number(slot);
        list.stampFile[size_t(slot)] = QStringLiteral("/n/userstamp") + n + QStringLiteral(".bmp");
        list.blackFile[size_t(slot)] = QStringLiteral("/n/userblack") + n + QStringLiteral(".bmp");
    }
    QVERIFY(list.representable());
    QCOMPARE(list.serialize(), written);
    // Read again, it gives the same slots.
    const UserStampList back = UserStampList::parse(written);
    QVERIFY(back.complete());
    QCOMPARE(back.stampFile, list.stampFile);
    QCOMPARE(back.blackFile, list.blackFile);
    // Serializing the re-read list gives the same bytes again, so a second save changes nothing.
    QCOMPARE(back.serialize(), written);
}

void TestUserStampList::notARegularFileIsMissing_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("device") << "device";
    QTest::newRow("link to a pipe") << "link";
}

// The missing row creates nothing; the others put a pipe, a folder or a link to a pipe at path, or
// point path at /dev/zero.
void TestUserStampList::notARegularFileIsMissing() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("userstamp.dat"));
    // The pipe name is built for every row but made only for the link row, as the target the link
    // leads to.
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
    // A read that does return, but only after a long wait, still fails the row.
    QVERIFY(t.elapsed() < 5000);
    // Whatever the kind, the result is the same as for a missing file: no lines, and not complete.
    QCOMPARE(list.linesRead, 0);
    QVERIFY(!list.complete());
}

QTEST_MAIN(TestUserStampList)
#include "tst_userstamplist.moc"
