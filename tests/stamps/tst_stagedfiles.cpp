// Writing several files all or nothing: a failure at any write, or a folder that
// cannot be written, leaves every target byte for byte as it was and no stray file;
// the files replaced keep their links and modes, as a saved map does.
#include "stamps/StagedFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class TestStagedFiles : public QObject {
    Q_OBJECT
private slots:
    void failingWriteChangesNothing_data();
    void failingWriteChangesNothing();
    void readOnlyFolderChangesNothing();
    void failedRenamePutsEarlierTargetsBack();
    void targetsKeepLinksAndModes();
};

namespace {

// Three targets, the first two present beforehand, the third new.
struct Folder {
    QTemporaryDir dir;
    QStringList names{QStringLiteral("a.bmp"), QStringLiteral("b.bmp"), QStringLiteral("list.dat")};
    Folder() {
        put(names[0], "old a");
        put(names[1], "old b");
    }
    QString path(int i) const { return dir.filePath(names[i]); }
    void put(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    QByteArray contents(int i) const {
        QFile f(path(i));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    QStringList entries() const {
        return QDir(dir.path())
            .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

bool plainWrite(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

void TestStagedFiles::failingWriteChangesNothing_data() {
    QTest::addColumn<int>("failAt");
    QTest::newRow("all succeed") << -1;
    QTest::newRow("first write fails") << 0;
    QTest::newRow("second write fails") << 1;
    QTest::newRow("last write fails") << 2;
}

void TestStagedFiles::failingWriteChangesNothing() {
    QFETCH(int, failAt);
    Folder f;
    int n = 0;
    bool ok = true;
    {
        StagedFiles files([&](const QString& path, const QByteArray& bytes) {
            // A write that fails half way still leaves a partial temporary file.
            if (n++ == failAt) {
                plainWrite(path, bytes.left(2));
                return false;
            }
            return plainWrite(path, bytes);
        });
        for (int i = 0; i < 3 && ok; ++i)
            ok = files.stage(f.path(i), "new " + f.names[i].toUtf8());
        ok = files.commit() && ok;
    }
    QCOMPARE(ok, failAt < 0);
    if (failAt < 0) {
        for (int i = 0; i < 3; ++i)
            QCOMPARE(f.contents(i), "new " + f.names[i].toUtf8());
    } else {
        QCOMPARE(f.contents(0), QByteArray("old a"));
        QCOMPARE(f.contents(1), QByteArray("old b"));
        QCOMPARE(f.contents(2), QByteArray("<none>"));
        // The writes after the failing one were never tried.
        QCOMPARE(n, failAt + 1);
    }
    // No temporary or kept-aside file is left behind.
    QCOMPARE(f.entries(), failAt < 0 ? f.names : f.names.mid(0, 2));
}

void TestStagedFiles::readOnlyFolderChangesNothing() {
    if (::geteuid() == 0) QSKIP("root writes into read-only folders");
    Folder f;
    QVERIFY(QFile::setPermissions(f.dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    bool ok;
    {
        StagedFiles files(plainWrite);
        ok = files.stage(f.path(0), "new") && files.stage(f.path(1), "new") &&
             files.stage(f.path(2), "new");
        ok = files.commit() && ok;
    }
    QVERIFY(QFile::setPermissions(f.dir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(!ok);
    QCOMPARE(f.contents(0), QByteArray("old a"));
    QCOMPARE(f.contents(1), QByteArray("old b"));
    QCOMPARE(f.entries(), f.names.mid(0, 2));
}

void TestStagedFiles::failedRenamePutsEarlierTargetsBack() {
    // A folder comes to squat on the second name after its temporary file was
    // written: it cannot be renamed over the folder once the first target was
    // already replaced.
    Folder f;
    QFile::remove(f.path(1));
    bool ok;
    {
        StagedFiles files(plainWrite);
        ok = files.stage(f.path(0), "new a") && files.stage(f.path(1), "new b") &&
             files.stage(f.path(2), "new list");
        QVERIFY(ok);
        QVERIFY(QDir(f.dir.path()).mkdir(f.names[1]));
        QVERIFY(
            QFile(QDir(f.path(1)).filePath(QStringLiteral("inside"))).open(QIODevice::WriteOnly));
        ok = files.commit();
    }
    QVERIFY(!ok);
    QCOMPARE(f.contents(0), QByteArray("old a"));
    QCOMPARE(f.contents(2), QByteArray("<none>"));
    QCOMPARE(f.entries(), QStringList{f.names[0]});
}

void TestStagedFiles::targetsKeepLinksAndModes() {
    // A list kept elsewhere and linked into the folder, and a private picture.
    Folder f;
    QTemporaryDir elsewhere;
    const QString list = elsewhere.filePath(QStringLiteral("list.dat"));
    QVERIFY(QFile::copy(f.path(0), list));
    QFile::remove(f.path(2));
    QVERIFY(QFile::link(list, f.path(2)));
    QVERIFY(::chmod(QFile::encodeName(f.path(1)).constData(), 0600) == 0);
    bool ok;
    {
        StagedFiles files(plainWrite);
        ok = files.stage(f.path(1), "new b") && files.stage(f.path(2), "new list");
        ok = files.commit() && ok;
    }
    QVERIFY(ok);
    QVERIFY(QFileInfo(f.path(2)).isSymLink());
    QFile l(list);
    QVERIFY(l.open(QIODevice::ReadOnly));
    QCOMPARE(l.readAll(), QByteArray("new list"));
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(f.path(1)).constData(), &st) == 0);
    QCOMPARE(int(st.st_mode & 0777), 0600);
    QCOMPARE(f.contents(1), QByteArray("new b"));
    QCOMPARE(f.entries(), f.names);
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("list.dat")});
}

QTEST_MAIN(TestStagedFiles)
#include "tst_stagedfiles.moc"
