// The map's recovery copy without a window, on a scripted clock: when a copy is
// taken, when it goes, and the question at the next start. A "run" is one start of
// the program over a shared per-user folder; a run dropped without its clean end
// is a program that was killed. All runs live in this one process, so every copy
// is named with the same process id: only the locks tell the ended runs apart.
#include "editor/MapRecovery.h"
#include "editor/RecoveryTiming.h"
#include "files/MapFiles.h"
#include "platform/PictureFile.h"
#include "support/EditorFixture.h"
#include "support/ScriptedClock.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

const QString kQuestion = u"まえに かいていた 地図が のこっています。もどしますか。"_s;

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The map a program's copy holds now, read as a person would; null when it has none.
QImage copyOf(const QString& folder, const QString& name) {
    QFile info(folder + u'/' + name + u".txt"_s);
    if (!info.open(QIODevice::ReadOnly)) return QImage();
    for (const QByteArray& line : info.readAll().split('\n'))
        if (line.startsWith("picture "))
            return picturefile::load(folder + u'/' + QString::fromUtf8(line.mid(8)))
                .value_or(QImage());
    return QImage();
}

struct Run {
    ScriptedClock clock; // outlives the editor, whose recovery runs on it
    EditorFixture f;
    bool started;
    explicit Run(const QString& folder) : started(f.editor->recovery().start(folder, clock)) {}

    MapRecovery& recovery() { return f.editor->recovery(); }
    QString name() { return recovery().folder()->name(); }
    QString folder() { return recovery().folder()->path(); }
    const QImage& map() { return f.editor->mapPicture(); }
    QImage copy() { return copyOf(folder(), name()); }
    // Time passes; the writer finishes what it was given by then.
    void wait(qint64 ms) {
        clock.advance(ms);
        recovery().waitForWriter();
    }
    // A stroke of the free line, a new one for every y.
    void draw(int y) { f.stroke(QPointF(20, y), QPointF(300, y + 30)); }
};

void replaceFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

class TestMapRecovery : public QObject {
    Q_OBJECT
private slots:
    void init() { QDir(folder()).removeRecursively(); }
    void timing_data();
    void timing();
    void copyFollowsChanges_data();
    void copyFollowsChanges();
    void savedMapHasNoCopy();
    void nothingLeft_data();
    void nothingLeft();
    void leftCopyOffered_data();
    void leftCopyOffered();
    void unreadableCopySetAside_data();
    void unreadableCopySetAside();
    void notOffered_data();
    void notOffered();
    void newestFirstFiveKept();
    void failedWriteTriedAgain_data();
    void failedWriteTriedAgain();
    void sessionEndWritesAtOnce();

private:
    QTemporaryDir data_;
    QString folder() const { return data_.filePath(u"recovery"_s); }
};

void TestMapRecovery::timing_data() {
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("last");
    QTest::addColumn<qint64>("lastCopy"); // -1: none yet
    QTest::addColumn<qint64>("due");
    QTest::newRow("a click") << 0LL << 0LL << -1LL << 1000LL;
    QTest::newRow("a stroke of three seconds") << 0LL << 3000LL << -1LL << 4000LL;
    QTest::newRow("work that goes on") << 0LL << 4900LL << -1LL << 5000LL;
    QTest::newRow("work that goes on for a minute") << 0LL << 60000LL << -1LL << 5000LL;
    QTest::newRow("a click soon after a copy") << 1000LL << 1000LL << 0LL << 5000LL;
    QTest::newRow("a click long after a copy") << 20000LL << 20000LL << 0LL << 21000LL;
    QTest::newRow("work right after a copy") << 100LL << 4000LL << 0LL << 5000LL;
}

// Never more than five seconds after a change, never within five seconds of the copy before.
void TestMapRecovery::timing() {
    QFETCH(qint64, first);
    QFETCH(qint64, last);
    QFETCH(qint64, lastCopy);
    QFETCH(qint64, due);
    const auto copy = lastCopy < 0 ? std::nullopt : std::optional<qint64>(lastCopy);
    QCOMPARE(recoverytiming::due(first, last, copy), due);
    QVERIFY(due <= first + recoverytiming::kIntervalMs);
    if (copy) QVERIFY(due >= *copy + recoverytiming::kIntervalMs);
}

void TestMapRecovery::copyFollowsChanges_data() {
    QTest::addColumn<int>("every"); // milliseconds between changes
    QTest::addColumn<int>("changes");
    QTest::newRow("continuous drawing") << 100 << 120;
    QTest::newRow("a stroke now and then") << 700 << 20;
    QTest::newRow("a stroke every two seconds") << 2000 << 8;
    QTest::newRow("a stroke every six seconds") << 6000 << 4;
}

// Steps of 100 ms: each change reaches a copy within five seconds, copies are five
// seconds apart or more, and the last copy is the map as it ends.
void TestMapRecovery::copyFollowsChanges() {
    QFETCH(int, every);
    QFETCH(int, changes);
    Run r(folder());
    QVERIFY(r.started);
    QList<qint64> changedAt, copiedAt;
    QByteArray lastText;
    QImage copy;
    for (qint64 t = 0; t <= qint64(every) * changes + 6000; t += 100) {
        if (t % every == 0 && changedAt.size() < changes) {
            r.draw(10 + 3 * int(changedAt.size()));
            changedAt << r.clock.nowMs();
        }
        r.wait(100);
        QFile info(r.folder() + u'/' + r.name() + u".txt"_s);
        const QByteArray text = info.open(QIODevice::ReadOnly) ? info.readAll() : QByteArray();
        if (text != lastText) {
            copiedAt << r.clock.nowMs();
            lastText = text;
        }
    }
    for (int i = 1; i < copiedAt.size(); ++i)
        QVERIFY2(copiedAt[i] - copiedAt[i - 1] >= recoverytiming::kIntervalMs,
                 qPrintable(u"copies at %1 and %2"_s.arg(copiedAt[i - 1]).arg(copiedAt[i])));
    for (qint64 c : changedAt) {
        // The step of 100 ms after the copy is when the test sees it.
        const bool reached = std::any_of(copiedAt.begin(), copiedAt.end(), [&](qint64 at) {
            return at > c && at <= c + recoverytiming::kIntervalMs + 100;
        });
        QVERIFY2(reached, qPrintable(u"the change at %1 waited longer"_s.arg(c)));
    }
    QCOMPARE(r.copy(), r.map());
    QVERIFY(r.f.services.messages.isEmpty());
}

// A saved map has no copy, and choosing a tool (which makes the map count as
// unsaved) adds none while the map is the one saved.
void TestMapRecovery::savedMapHasNoCopy() {
    Run r(folder());
    MapFiles files(*r.f.editor);
    r.draw(50);
    r.wait(1000);
    QVERIFY(!r.copy().isNull());
    r.f.services.fileAnswers.push_back(data_.filePath(u"saved.bmp"_s));
    files.hozon();
    r.wait(0);
    QCOMPARE(r.f.editor->saved().hozonflag(), -1);
    QVERIFY(r.copy().isNull());
    QCOMPARE(filesIn(folder()), QStringList{r.name() + u".lock"_s});

    r.f.chooseTool(2);
    QCOMPARE(r.f.editor->saved().hozonflag(), 0);
    r.wait(6000);
    QVERIFY(r.copy().isNull());

    r.draw(90);
    r.wait(recoverytiming::kIntervalMs);
    QCOMPARE(r.copy(), r.map());
    files.uwagaki();
    r.wait(0);
    QVERIFY(r.copy().isNull());
}

void TestMapRecovery::nothingLeft_data() {
    QTest::addColumn<bool>("draw");
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("clean");
    QTest::newRow("drawn, ended cleanly") << true << false << true;
    QTest::newRow("nothing drawn, killed") << false << false << false;
    QTest::newRow("a tool chosen, killed") << false << false << false;
    QTest::newRow("drawn and saved, killed") << true << true << false;
}

// What leaves nothing to offer at the next start: a clean end takes even the lock along.
void TestMapRecovery::nothingLeft() {
    QFETCH(bool, draw);
    QFETCH(bool, save);
    QFETCH(bool, clean);
    {
        Run r(folder());
        if (draw) r.draw(40);
        if (QByteArray(QTest::currentDataTag()).startsWith("a tool")) r.f.chooseTool(3);
        r.wait(6000);
        if (save) {
            r.f.services.fileAnswers.push_back(data_.filePath(u"saved.bmp"_s));
            MapFiles(*r.f.editor).hozon();
        }
        if (clean) {
            r.recovery().endCleanly();
            QCOMPARE(filesIn(folder()), QStringList());
        }
    }
    Run next(folder());
    QVERIFY(!next.recovery().offerLeftCopies());
    QVERIFY(next.f.services.messages.isEmpty());
    next.recovery().endCleanly();
    QCOMPARE(filesIn(folder()), QStringList());
}

void TestMapRecovery::leftCopyOffered_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("はい") << true;
    QTest::newRow("いいえ") << false;
}

// A map opened from a file, grown to it and drawn on, then the program is killed.
// はい puts back its pixels, size and file, unsaved, overwrite save aimed at that
// file; いいえ removes the copy.
void TestMapRecovery::leftCopyOffered() {
    QFETCH(bool, yes);
    const QString mapFile = data_.filePath(u"まち.bmp"_s);
    QVERIFY(picturefile::saveBmp(pattern(900, 500), mapFile));
    QImage before;
    QString killedName;
    {
        Run killed(folder());
        killed.f.services.fileAnswers.push_back(mapFile);
        killed.f.services.messageAnswers.push_back(Services::Answer::Yes); // grow the canvas
        MapFiles files(*killed.f.editor);
        files.yomikomu();
        QVERIFY(files.load().wait());
        QCOMPARE(killed.f.editor->mapSize(), QSize(900, 500));
        killed.draw(300);
        killed.wait(1000);
        before = killed.map();
        killedName = killed.name();
        QCOMPARE(killed.copy(), before);
    }
    Run r(folder());
    r.f.services.messageAnswers.push_back(yes ? Services::Answer::Yes : Services::Answer::No);
    QCOMPARE(r.recovery().offerLeftCopies(), yes);
    QCOMPARE(r.f.services.messages.size(), 1);
    QCOMPARE(r.f.services.messages[0].text, kQuestion);
    QCOMPARE(r.f.services.messages[0].title, u"ぽてまち"_s);
    QVERIFY(r.f.services.messages[0].buttons == Services::Buttons::YesNo);
    // The killed run's files are gone either way.
    for (const QString& file : filesIn(folder()))
        QVERIFY2(!file.contains(killedName), qPrintable(file));
    if (!yes) {
        QCOMPARE(r.f.editor->mapSize(), QSize(640, 480));
        QCOMPARE(filesIn(folder()), QStringList{r.name() + u".lock"_s});
        return;
    }
    QCOMPARE(r.map(), before);
    QCOMPARE(r.f.editor->saved().mappath(), mapFile);
    QVERIFY(r.f.editor->saved().overwritable());
    QCOMPARE(r.f.editor->saved().hozonflag(), 0);
    // The map put back has its own copy already.
    QCOMPARE(r.copy(), before);
    // Undo goes back no further than the map put back.
    r.draw(100);
    EditCommands(*r.f.editor).yarinaosu();
    QCOMPARE(r.map(), before);
    // Overwrite save writes the map's file, without a dialog.
    MapFiles files(*r.f.editor);
    files.mapRestored();
    QVERIFY(files.uwagakiEnabled());
    files.uwagaki();
    QVERIFY(r.f.services.fileRequests.isEmpty());
    QCOMPARE(picturefile::load(mapFile).value_or(QImage()), before);
    r.wait(0);
    QVERIFY(r.copy().isNull());
}

void TestMapRecovery::unreadableCopySetAside_data() {
    QTest::addColumn<QByteArray>("damage");
    QTest::newRow("text file of another kind") << QByteArray("text");
    QTest::newRow("picture missing") << QByteArray("no picture");
    QTest::newRow("picture of another size") << QByteArray("size");
    QTest::newRow("picture cut short") << QByteArray("short");
    QTest::newRow("picture beyond the canvas limits") << QByteArray("limits");
    QTest::newRow("picture outside the folder") << QByteArray("outside");
}

// A copy that cannot be read is renamed aside without a question, and never asked
// about again.
void TestMapRecovery::unreadableCopySetAside() {
    QFETCH(QByteArray, damage);
    QString name, picture;
    {
        Run killed(folder());
        killed.draw(60);
        killed.wait(1000);
        name = killed.name();
    }
    const QString info = folder() + u'/' + name + u".txt"_s;
    QFile infoFile(info);
    QVERIFY(infoFile.open(QIODevice::ReadOnly));
    QByteArray text = infoFile.readAll();
    infoFile.close();
    for (const QByteArray& line : text.split('\n'))
        if (line.startsWith("picture ")) picture = folder() + u'/' + QString::fromUtf8(line.mid(8));
    if (damage == "text") {
        replaceFile(info, "width 640\nheight 480\n");
    } else if (damage == "no picture") {
        QVERIFY(QFile::remove(picture));
    } else if (damage == "size") {
        QVERIFY(picturefile::saveBmp(pattern(20, 10), picture));
    } else if (damage == "short") {
        QVERIFY(QFile::resize(picture, 100));
    } else if (damage == "limits") {
        QVERIFY(picturefile::saveBmp(pattern(4097, 2), picture));
        text.replace("width 640", "width 4097").replace("height 480", "height 2");
        replaceFile(info, text);
    } else if (damage == "outside") {
        QVERIFY(picturefile::saveBmp(pattern(640, 480), data_.filePath(u"outside.bmp"_s)));
        text.replace(QFileInfo(picture).fileName().toUtf8(), "../outside.bmp");
        replaceFile(info, text);
    }
    {
        Run r(folder());
        QVERIFY(!r.recovery().offerLeftCopies());
        QVERIFY(r.f.services.messages.isEmpty());
        QVERIFY(!QFile::exists(info));
        QVERIFY(QFile::exists(folder() + u"/aside-"_s + name + u".txt"_s));
        r.recovery().endCleanly();
    }
    Run again(folder());
    QVERIFY(!again.recovery().offerLeftCopies());
    QVERIFY(again.f.services.messages.isEmpty());
    QVERIFY(QFile::exists(folder() + u"/aside-"_s + name + u".txt"_s));
}

void TestMapRecovery::notOffered_data() {
    QTest::addColumn<QString>("owner");
    QTest::addColumn<bool>("offered");
    QTest::newRow("its program runs") << u"running"_s << false;
    QTest::newRow("lock file gone, its process runs") << u"unlocked, running"_s << false;
    QTest::newRow("lock file gone, its process gone") << u"unlocked, gone"_s << true;
}

// A running program's copy is never offered, nor touched; without a lock file only
// a process that no longer runs frees a copy.
void TestMapRecovery::notOffered() {
    QFETCH(QString, owner);
    QFETCH(bool, offered);
    auto other = std::make_unique<Run>(folder());
    other->draw(70);
    other->wait(1000);
    const QImage otherMap = other->map();
    QString name = other->name();
    if (owner != u"running"_s) {
        other.reset();
        QVERIFY(QFile::remove(folder() + u'/' + name + u".lock"_s));
    }
    if (owner == u"unlocked, gone"_s) {
        // The same copy under the name of a process id no system hands out (above
        // the largest, 4194304).
        const QString gone = u"9999999-"_s + name.section(u'-', 1);
        for (const QString& file : filesIn(folder()))
            if (file.startsWith(name))
                QVERIFY(QFile::rename(folder() + u'/' + file,
                                      folder() + u'/' + QString(file).replace(name, gone)));
        QFile info(folder() + u'/' + gone + u".txt"_s);
        QVERIFY(info.open(QIODevice::ReadOnly));
        const QByteArray text = info.readAll().replace(name.toUtf8(), gone.toUtf8());
        info.close();
        replaceFile(info.fileName(), text);
        name = gone;
    }
    const QStringList filesBefore = filesIn(folder());
    Run r(folder());
    r.f.services.messageAnswers.push_back(Services::Answer::Yes);
    QCOMPARE(r.recovery().offerLeftCopies(), offered);
    QCOMPARE(r.f.services.messages.size(), offered ? 1 : 0);
    if (offered) {
        QCOMPARE(r.map(), otherMap);
        return;
    }
    QStringList filesAfter = filesIn(folder());
    filesAfter.removeAll(r.name() + u".lock"_s);
    QCOMPARE(filesAfter, filesBefore);
    if (other) QCOMPARE(other->copy(), otherMap);
}

// Seven programs killed one after another: the next start keeps the five newest
// and offers them newest first; いいえ twice and はい gives the third newest. The
// two not yet offered wait for the start after.
void TestMapRecovery::newestFirstFiveKept() {
    QList<QImage> maps; // oldest first
    for (int i = 0; i < 7; ++i) {
        Run killed(folder());
        killed.draw(20 + 40 * i);
        killed.wait(1000);
        maps << killed.map();
        // The copies' times a minute apart, in the order they were made.
        QFile info(folder() + u'/' + killed.name() + u".txt"_s);
        QVERIFY(info.open(QIODevice::ReadWrite));
        QVERIFY(info.setFileTime(QDateTime::currentDateTimeUtc().addSecs(60 * (i - 10)),
                                 QFileDevice::FileModificationTime));
    }
    {
        Run r(folder());
        r.f.services.messageAnswers = {Services::Answer::No, Services::Answer::No,
                                       Services::Answer::Yes};
        QVERIFY(r.recovery().offerLeftCopies());
        QCOMPARE(r.f.services.messages.size(), 3);
        QCOMPARE(r.map(), maps[4]);
        r.recovery().endCleanly();
    }
    Run next(folder());
    next.f.services.messageAnswers = {Services::Answer::No, Services::Answer::Yes};
    QVERIFY(next.recovery().offerLeftCopies());
    QCOMPARE(next.f.services.messages.size(), 2);
    QCOMPARE(next.map(), maps[2]);
    next.recovery().endCleanly();
    QCOMPARE(filesIn(folder()), QStringList());
}

void TestMapRecovery::failedWriteTriedAgain_data() {
    QTest::addColumn<bool>("byChange");
    QTest::newRow("at the next change") << true;
    QTest::newRow("when the session ends the program") << false;
}

// A write that fails (here the text file cannot replace what stands in its place,
// as a full disk would refuse it) leaves no broken copy and says nothing while the
// child draws.
void TestMapRecovery::failedWriteTriedAgain() {
    QFETCH(bool, byChange);
    Run r(folder());
    const QString blocker = folder() + u'/' + r.name() + u".txt"_s;
    QVERIFY(QDir().mkdir(blocker));
    r.draw(30);
    r.wait(1000);
    QVERIFY(r.copy().isNull());
    QCOMPARE(filesIn(folder()), QStringList{r.name() + u".lock"_s});
    QVERIFY(QDir().rmdir(blocker));
    // Nothing is tried again while the map does not change.
    r.wait(10000);
    QVERIFY(r.copy().isNull());
    if (byChange) {
        r.draw(80);
        r.wait(5000);
    } else {
        r.recovery().writeNow();
    }
    QCOMPARE(r.copy(), r.map());
    QVERIFY(r.f.services.messages.isEmpty());
}

// The session's signal: the map as it is now, on the disk before writeNow returns,
// with no time passing; nothing for a saved map.
void TestMapRecovery::sessionEndWritesAtOnce() {
    Run r(folder());
    r.draw(30);
    r.wait(1000);
    r.draw(200);
    QVERIFY(r.copy() != r.map());
    r.recovery().writeNow();
    QCOMPARE(r.copy(), r.map());

    r.f.services.fileAnswers.push_back(data_.filePath(u"saved.bmp"_s));
    MapFiles(*r.f.editor).hozon();
    r.recovery().writeNow();
    QVERIFY(r.copy().isNull());
}

QTEST_MAIN(TestMapRecovery)
#include "tst_maprecovery.moc"
