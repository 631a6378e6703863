// The folder of recovery copies on the disk: who may read it, what a write killed
// half way leaves, and which leftovers go at the next start.
#include "platform/PictureFile.h"
#include "platform/RecoveryFolder.h"
#include "platform/TemporaryFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

QImage filled(QRgb colour, QSize size = QSize(64, 48)) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

RecoveryInfo infoOf(const QString& mappath) {
    return {mappath, true, QDateTime::currentDateTimeUtc()};
}

} // namespace

class TestRecoveryFolder : public QObject {
    Q_OBJECT
private slots:
    void ownerOnly();
    void refusedFolder_data();
    void refusedFolder();
    void writeKilledHalfWay();
    void runningProgramsFilesUntouched();
    void setAsideKeepsFive();
};

// Made owner-only, and made so again when it was not; every file 0600.
void TestRecoveryFolder::ownerOnly() {
    QTemporaryDir tmp;
    const QString path = tmp.filePath(u"share/potemachi/recovery"_s);
    QVERIFY(QDir().mkpath(path));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0755) == 0);
    RecoveryFolder folder(path);
    QVERIFY(folder.open());
    QCOMPARE(modeOf(path), mode_t(0700));
    QVERIFY(folder.write(filled(0x336699), infoOf(u"/maps/まち.bmp"_s)));
    const QStringList files = filesIn(path);
    QCOMPARE(files.size(), 3); // the lock, the text file and the picture
    for (const QString& file : files)
        QCOMPARE(modeOf(path + u'/' + file), mode_t(0600));
}

void TestRecoveryFolder::refusedFolder_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a link to another folder") << u"link"_s;
    QTest::newRow("a file in its place") << u"file"_s;
    QTest::newRow("another user's folder") << u"foreign"_s;
}

// Copies of a child's map go into no folder another user could read or swap.
void TestRecoveryFolder::refusedFolder() {
    QFETCH(QString, kind);
    QTemporaryDir tmp;
    const QString path = tmp.filePath(u"recovery"_s);
    if (kind == u"link"_s) {
        QVERIFY(QDir().mkdir(tmp.filePath(u"elsewhere"_s)));
        QVERIFY(QFile::link(tmp.filePath(u"elsewhere"_s), path));
    } else if (kind == u"file"_s) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else {
        if (::geteuid() != 0) QSKIP("giving a folder to another user needs root");
        QVERIFY(QDir().mkdir(path));
        QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
    }
    RecoveryFolder folder(path);
    QVERIFY(!folder.open());
    QVERIFY(!folder.write(filled(0x336699), infoOf(QString())));
}

// A program killed while writing: the copy before stays whole and readable; the
// next start removes the temporary file and the picture no text file names.
void TestRecoveryFolder::writeKilledHalfWay() {
    QTemporaryDir tmp;
    const QString path = tmp.filePath(u"recovery"_s);
    QString name;
    {
        RecoveryFolder killed(path);
        QVERIFY(killed.open());
        QVERIFY(killed.write(filled(0x112233), infoOf(u"/maps/line\nbreak %.bmp"_s)));
        name = killed.name();
    }
    // What the write after it got to: a new picture renamed in, the text file not
    // (its temporary file named as its process, gone now, named it).
    QVERIFY(picturefile::saveBmp(filled(0x445566), path + u'/' + name + u"-7.bmp"_s));
    QFile temp(path + u"/."_s + name + u".txt~potemachi-"_s + temporaryfiles::thisComputer() +
               u"-9999999-a1b2c3.tmp"_s);
    QVERIFY(temp.open(QIODevice::WriteOnly));
    temp.write("potemachi recovery copy 1\nwid");
    temp.close();

    RecoveryFolder next(path);
    QVERIFY(next.open());
    std::vector<RecoveryFolder::LeftCopy> left = next.takeLeftCopies();
    QCOMPARE(left.size(), size_t(1));
    QVERIFY(!QFile::exists(temp.fileName()));
    const auto map = next.read(left[0]);
    QVERIFY(map);
    QCOMPARE(map->picture, filled(0x112233));
    QCOMPARE(map->info.mappath, u"/maps/line\nbreak %.bmp"_s);
    QVERIFY(map->info.overwritable);
    next.discard(left[0]);
    QCOMPARE(filesIn(path), QStringList{next.name() + u".lock"_s});
}

// Another program still running: its lock, copy and half-written files stay.
void TestRecoveryFolder::runningProgramsFilesUntouched() {
    QTemporaryDir tmp;
    const QString path = tmp.filePath(u"recovery"_s);
    RecoveryFolder running(path);
    QVERIFY(running.open());
    QVERIFY(running.write(filled(0x112233), infoOf(QString())));
    QFile temp(temporaryfiles::freshName(path, running.name() + u".txt"_s));
    QVERIFY(temp.open(QIODevice::WriteOnly));
    temp.close();
    const QStringList before = filesIn(path);

    RecoveryFolder other(path);
    QVERIFY(other.open());
    QVERIFY(other.takeLeftCopies().empty());
    QStringList after = filesIn(path);
    after.removeAll(other.name() + u".lock"_s);
    QCOMPARE(after, before);
}

// Copies set aside are kept for a person to look at, but no more than five.
void TestRecoveryFolder::setAsideKeepsFive() {
    QTemporaryDir tmp;
    const QString path = tmp.filePath(u"recovery"_s);
    for (int i = 0; i < 7; ++i) {
        {
            RecoveryFolder killed(path);
            QVERIFY(killed.open());
            QVERIFY(killed.write(filled(0x112233), infoOf(QString())));
            QFile info(path + u'/' + killed.name() + u".txt"_s);
            QVERIFY(info.open(QIODevice::WriteOnly | QIODevice::Truncate));
            info.write("broken");
        }
        RecoveryFolder next(path);
        QVERIFY(next.open());
        for (RecoveryFolder::LeftCopy& copy : next.takeLeftCopies()) {
            QVERIFY(!next.read(copy));
            next.setAside(copy);
        }
        next.close();
    }
    QStringList texts = filesIn(path).filter(QRegularExpression(u"^aside-.*\\.txt$"_s));
    QCOMPARE(texts.size(), RecoveryFolder::kKeptCopies);
    QCOMPARE(filesIn(path).size(), 2 * RecoveryFolder::kKeptCopies);
}

QTEST_MAIN(TestRecoveryFolder)
#include "tst_recoveryfolder.moc"
