// Where the program keeps userstamp.dat and the user stamps: its build folder, or the
// per-user folder when installed (even where it could write, as root can) or when its
// folder is read-only. Nothing may be written next to an installed executable.
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

// Each row places the program's list and executable differently, then checks which folder the
// choice returns and what it leaves on the disk.
class TestProgramFolder : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void existingListIsKept();
};

namespace {

// Installed and InstalledReadOnlyTemplate keep the list under prefix/share, with the executable's
// folder left writable. The two build-folder layouts keep the list beside the executable, except
// the NoList one, which has no list at all. Both ReadOnly layouts take the write bit off the
// executable's folder before the choice.
enum Layout { BuildFolder, Installed, InstalledReadOnlyTemplate, ReadOnlyBuildFolder, ReadOnlyBuildFolderNoList };

// Each row is two empty quoted fields and CRLF, 7 bytes, so the result is 70 bytes. It is the
// per-user list expected when no template exists to copy.
QByteArray tenEmpty() {
    QByteArray b;
    for (int i = 0; i < 10; ++i) b += "\"\",\"\"\r\n";
    return b;
}

// The parent folders are made first, so callers can name paths whose folders don't exist yet.
void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Paths relative to dir, sorted, so two listings of the same tree compare equal whatever order the
// iterator gives. Hidden files are included.
QStringList filesUnder(const QString& dir) {
    QStringList out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(dir).relativeFilePath(it.next());
    out.sort();
    return out;
}

} // namespace

void TestProgramFolder::choice_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("perUser");
    QTest::addColumn<QByteArray>("seeded"); // the per-user list afterwards, if any

    // mid(7) drops exactly one empty row, so "t","t" takes its place: ten rows, the first marked,
    // 9 + 63 = 72 bytes.
    const QByteArray templ = "\"t\",\"t\"\r\n" + tenEmpty().mid(7);
    QTest::newRow("build folder") << int(BuildFolder) << false << QByteArray();
    // Installed means per-user even though this folder is writable.
    QTest::newRow("installed, writable folder") << int(Installed) << true << templ;
    QTest::newRow("installed, read-only template") << int(InstalledReadOnlyTemplate) << true << templ;
    QTest::newRow("read-only build folder") << int(ReadOnlyBuildFolder) << true << templ;
    // With nothing to copy, the per-user list starts as ten empty rows.
    QTest::newRow("read-only build folder, no list") << int(ReadOnlyBuildFolderNoList) << true << tenEmpty();
}

void TestProgramFolder::choice() {
    QFETCH(int, layout);
    QFETCH(bool, perUser);
    QFETCH(QByteArray, seeded);
    const bool readOnlyExe = layout == ReadOnlyBuildFolder || layout == ReadOnlyBuildFolderNoList;
    // The permission bits don't stop root, so the read-only layouts would not be read-only there.
    if (readOnlyExe && geteuid() == 0) QSKIP("root writes into read-only folders");

    QTemporaryDir tmp;
    const QString prefix = tmp.filePath(QStringLiteral("prefix"));
    const QString exeDir = prefix + QStringLiteral("/bin");
    // The per-user folder lies inside the temporary folder, never under the real home.
    const QString userDir = tmp.filePath(QStringLiteral("home/.local/share/potemachi"));
    QDir().mkpath(exeDir);
    write(exeDir + QStringLiteral("/potemachi"), "exe");
    const QByteArray templ = "\"t\",\"t\"\r\n" + tenEmpty().mid(7);
    if (layout == Installed || layout == InstalledReadOnlyTemplate) {
        const QString t = prefix + QStringLiteral("/share/potemachi/userstamp.dat");
        write(t, templ);
        if (layout == InstalledReadOnlyTemplate)
            QFile::setPermissions(t, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    } else if (layout != ReadOnlyBuildFolderNoList) {
        write(exeDir + QStringLiteral("/userstamp.dat"), templ);
    }
    // The snapshot is taken before the permission change. It proves the choice creates or alters
    // nothing under the prefix.
    const QStringList before = filesUnder(prefix);
    // Owner read and search but no write: the folder can be listed but not written.
    if (readOnlyExe) QFile::setPermissions(exeDir, QFile::ReadOwner | QFile::ExeOwner);

    const QString chosen = chooseProgramFolder(exeDir, userDir);
    // The write bit comes back before any check can return early, so the temporary folder can
    // still be removed.
    QFile::setPermissions(exeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(chosen, perUser ? userDir : exeDir);
    QCOMPARE(filesUnder(prefix), before);
    if (!perUser) {
        // The build-folder case must not even create the per-user folder.
        QVERIFY(!QFileInfo::exists(userDir));
        return;
    }
    QFile list(userDir + QStringLiteral("/userstamp.dat"));
    // Opening for writing shows the copy did not inherit the read-only template's permissions.
    QVERIFY(list.open(QIODevice::ReadWrite)); // the child's list must be writable
    QCOMPARE(list.readAll(), seeded);
}

// A per-user list that already exists wins over the installed template.
void TestProgramFolder::existingListIsKept() {
    QTemporaryDir tmp;
    const QString exeDir = tmp.filePath(QStringLiteral("usr/bin"));
    const QString userDir = tmp.filePath(QStringLiteral("user"));
    QDir().mkpath(exeDir);
    write(tmp.filePath(QStringLiteral("usr/share/potemachi/userstamp.dat")), tenEmpty());
    const QByteArray childs = "\"/home/c/userstamp0.bmp\",\"/home/c/userblack0.bmp\"\r\n";
    write(userDir + QStringLiteral("/userstamp.dat"), childs);

    // usr/bin beside usr/share/potemachi is an installed layout, so the per-user folder is chosen.
    QCOMPARE(chooseProgramFolder(exeDir, userDir), userDir);
    QFile list(userDir + QStringLiteral("/userstamp.dat"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    // Byte for byte unchanged: nothing was copied over it.
    QCOMPARE(list.readAll(), childs);
}

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
