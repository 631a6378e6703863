// The map words: the shipped list is clean and covers a town map, every word
// comes first for its reading from a fresh Anthy home through the keyboard's own
// conversion, what a child chose still wins, and installing or updating the
// dictionary never touches the learning and never leaves half a dictionary.
//
// The library starts once a process and keeps every word it has looked up for the
// rest of the process, so the cases share one Anthy home and run in order (fresh
// home first, learning after), and what a later start of the program sees is
// checked in a new process: this program again, started with "--convert".
#include "text/AnthyConverter.h"
#include "text/KanjiInput.h"
#include "text/KeyboardLayout.h"
#include "text/MapDictionary.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

// Every file under a folder, by relative path, with its bytes.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            files[QDir(folder).relativeFilePath(f.fileName())] = f.readAll();
    }
    return files;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The shipped words and one more.
QByteArray dictionaryWith(const MapDictionary::Word& extra) {
    QList<MapDictionary::Word> words = MapDictionary::parse(MapDictionary::shippedList()).words;
    words << extra;
    return MapDictionary::anthyDictionary(words);
}

struct KilledBeforeRename : std::runtime_error {
    KilledBeforeRename() : std::runtime_error("killed") {}
};

// Types a reading on the kanji layout and converts it as the keyboard does: the
// segments' first candidates. Nothing is learnt.
QStringList firstCandidates(AnthyConverter& conv, const QString& reading) {
    KanjiInput in(&conv);
    in.feed(KeyboardLayout::romajiFor(reading));
    in.convert();
    QStringList firsts;
    for (const KanjiInput::Span& s : in.spans())
        firsts << in.preedit().mid(s.start, s.length);
    in.clear();
    return firsts;
}

// The new process: "--convert home install|skip reading…" prints each reading's
// first candidates, joined, a line each.
int convertAndPrint(int argc, char** argv) {
    AnthyConverter conv(QString::fromLocal8Bit(argv[2]), std::strcmp(argv[3], "install") == 0
                                                             ? AnthyConverter::MapWords::Install
                                                             : AnthyConverter::MapWords::Skip);
    if (!conv.ok()) return 1;
    for (int i = 4; i < argc; ++i)
        std::printf(
            "%s\n",
            firstCandidates(conv, QString::fromLocal8Bit(argv[i])).join(u'|').toUtf8().constData());
    return 0;
}

} // namespace

class TestMapWords : public QObject {
    Q_OBJECT
    QTemporaryDir anthyHome;
    QTemporaryDir fakeUserHome;
    std::unique_ptr<AnthyConverter> converter;

    QString anthyFolder() const { return anthyHome.path() + QStringLiteral("/.anthy"); }

    QStringList convert(const QString& reading) { return firstCandidates(*converter, reading); }

    // A later start of the program in the test's Anthy home (installing the map
    // words, or not): the first candidates of each reading, joined.
    QStringList convertInNewProcess(AnthyConverter::MapWords mapWords, const QStringList& readings,
                                    const QString& home = {}) {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(),
                QStringList{"--convert", home.isEmpty() ? anthyHome.path() : home,
                            mapWords == AnthyConverter::MapWords::Install ? "install" : "skip"} +
                    readings);
        if (!p.waitForFinished(30000) || p.exitCode() != 0) return {"(the start failed)"};
        return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    // Converts a reading, picks a candidate of its one segment and commits it, so
    // the converter learns the choice.
    void chooseAndCommit(const QString& reading, const QString& word) {
        KanjiInput in(converter.get());
        in.feed(KeyboardLayout::romajiFor(reading));
        in.convert();
        const int pick = int(in.candidates().indexOf(word));
        QVERIFY2(pick >= 0, qPrintable(in.candidates().join(u' ')));
        in.choose(pick);
        QCOMPARE(in.commit(), word);
    }

private slots:
    void initTestCase() {
        QVERIFY(anthyHome.isValid());
        qputenv("HOME", fakeUserHome.path().toLocal8Bit());
        converter = std::make_unique<AnthyConverter>(anthyHome.path());
        QVERIFY(converter->ok());
        // The first start installed the shipped words, in a folder only the user reads.
        QCOMPARE(readAll(MapDictionary::installedPath(anthyHome.path())),
                 MapDictionary::shippedDictionary());
        QCOMPARE(QFileInfo(anthyFolder()).permissions() & 0x0077, QFile::Permissions());
    }

    // The list is clean, and the dictionary the build made from it is its words.
    void shippedListIsClean() {
        const MapDictionary::List list = MapDictionary::parse(MapDictionary::shippedList());
        QVERIFY2(list.errors.isEmpty(), qPrintable(list.errors.join(u'\n')));
        QVERIFY(list.words.size() >= 300);
        QCOMPARE(MapDictionary::shippedDictionary(), MapDictionary::anthyDictionary(list.words));
    }

    // The places every town map has are in the list.
    void shippedListCoversTheMap() {
        QSet<QString> words;
        for (const MapDictionary::Word& w :
             MapDictionary::parse(MapDictionary::shippedList()).words)
            words.insert(w.word);
        const QStringList required = {
            "小学校", "公民館", "交番",   "消防署", "市役所", "図書館", "病院",   "郵便局",
            "花屋",   "本屋",   "八百屋", "魚屋",   "公園",   "遊園地", "動物園", "水族館",
            "美術館", "博物館", "映画館", "駅",     "駅前",   "線路",   "踏切",   "交差点",
            "信号",   "歩道橋", "駐車場", "バス停", "川",     "池",     "山",     "森",
            "林",     "畑",     "田んぼ", "海岸",   "港",     "野原",   "橋",     "家",
            "北",     "南",     "東",     "西",     "地図",   "道"};
        QStringList missing;
        for (const QString& w : required)
            if (!words.contains(w)) missing << w;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    }

    void parseLeavesOutBadLines_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("kept");
        QTest::newRow("word") << "こうえん\t公園\t名詞" << true;
        QTest::newRow("place name") << "ふじさん\t富士山\t地名" << true;
        QTest::newRow("windows line end") << "こうえん\t公園\t名詞\r" << true;
        QTest::newRow("katakana reading") << "コウエン\t公園\t名詞" << false;
        QTest::newRow("long vowel mark") << "ぷーる\tプール\t名詞" << false;
        QTest::newRow("kana without a key") << "ゐど\t井戸\t名詞" << false;
        QTest::newRow("kanji in the reading") << "こう園\t公園\t名詞" << false;
        QTest::newRow("romaji reading") << "kouen\t公園\t名詞" << false;
        QTest::newRow("two fields") << "こうえん\t公園" << false;
        QTest::newRow("four fields") << "こうえん\t公園\t名詞\tx" << false;
        QTest::newRow("spaces for tabs") << "こうえん 公園 名詞" << false;
        QTest::newRow("empty word") << "こうえん\t\t名詞" << false;
        QTest::newRow("space in the word") << "こうえん\t公 園\t名詞" << false;
        QTest::newRow("unknown part of speech") << "こうえん\t公園\t動詞" << false;
        QTest::newRow("anthy's own code") << "こうえん\t公園\t#T35" << false;
    }
    void parseLeavesOutBadLines() {
        QFETCH(QString, line);
        QFETCH(bool, kept);
        // Comments and empty lines around it are no errors.
        const MapDictionary::List list =
            MapDictionary::parse(("# a comment\n\n" + line + "\nいけ\t池\t名詞\n").toUtf8());
        QCOMPARE(list.words.size(), kept ? 2 : 1);
        QCOMPARE(list.words.last().word, QStringLiteral("池"));
        QCOMPARE(list.errors.size(), kept ? 0 : 1);
        if (!kept) QVERIFY2(list.errors[0].startsWith(u"line 3: "), qPrintable(list.errors[0]));
    }

    // A reading has one word: a second line for it, same word or another, is left out.
    void parseKeepsOneWordAReading() {
        const MapDictionary::List list = MapDictionary::parse(
            "こうえん\t公園\t名詞\nこうえん\t公園\t名詞\nこうえん\t講演\t名詞\nいけ\t池\t名詞\n");
        QCOMPARE(list.words.size(), 2);
        QCOMPARE(list.words[0].word, QStringLiteral("公園"));
        QCOMPARE(list.errors.size(), 2);
        QVERIFY(list.errors[0].startsWith(u"line 2: "));
        QVERIFY(list.errors[1].startsWith(u"line 3: "));
    }

    // Anthy merges the file with its sorted lookups, so the lines go in byte order
    // of the reading, a reading before the longer ones it starts.
    void dictionaryLines() {
        const QByteArray dic = MapDictionary::anthyDictionary({{"ふじさん", "富士山", "地名"},
                                                               {"いけす", "いけす", "名詞"},
                                                               {"こうえん", "公園", "名詞"},
                                                               {"いけ", "池", "名詞"}});
        QCOMPARE(QString::fromUtf8(dic), QStringLiteral("いけ #T35*5000 池\n"
                                                        "いけす #T35*5000 いけす\n"
                                                        "こうえん #T35*5000 公園\n"
                                                        "ふじさん #CN*5000 富士山\n"));
    }

    // From the fresh home, typed on the keys and converted as the keyboard does:
    // one segment, the map word first.
    void everyWordComesFirst_data() {
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("word");
        for (const MapDictionary::Word& w :
             MapDictionary::parse(MapDictionary::shippedList()).words)
            QTest::newRow(qPrintable(w.reading)) << w.reading << w.word;
    }
    void everyWordComesFirst() {
        QFETCH(QString, reading);
        QFETCH(QString, word);
        QCOMPARE(convert(reading), QStringList{word});
    }

    // Without the map words, from a fresh home, Anthy's own first choice is another
    // word (or another split) for many readings.
    void withoutTheMapWordsOthersLead() {
        QTemporaryDir fresh;
        QCOMPARE(convertInNewProcess(AnthyConverter::MapWords::Skip,
                                     {"こうえん", "いけ", "はなや", "しみんびょういん"},
                                     fresh.path()),
                 (QStringList{"講演", "いけ", "花や", "市民|病院"}));
        QVERIFY(!QFileInfo::exists(MapDictionary::installedPath(fresh.path())));
    }

    // A child who chose another word gets it first next time, over the map word,
    // and gets the map word back by choosing it again.
    void learningWins_data() {
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("other");
        QTest::newRow("flower shop or flower") << "はなや"
                                               << "花屋"
                                               << "花や";
        QTest::newRow("north or came") << "きた"
                                       << "北"
                                       << "来た";
        // These two keep the child's choice for the update below.
        QTest::newRow("park or lecture, kept") << "こうえん"
                                               << "公園"
                                               << "講演";
        QTest::newRow("pond or go, kept") << "いけ"
                                          << "池"
                                          << "行け";
    }
    void learningWins() {
        QFETCH(QString, reading);
        QFETCH(QString, word);
        QFETCH(QString, other);
        QCOMPARE(convert(reading), QStringList{word});
        chooseAndCommit(reading, other);
        QCOMPARE(convert(reading), QStringList{other});
        if (QString(QTest::currentDataTag()).endsWith(u"kept")) return;
        chooseAndCommit(reading, word);
        QCOMPARE(convert(reading), QStringList{word});
    }

    // Installing a new version of the list, and finding it up to date, writes
    // nothing but the dictionary: the learning, the private words and the lock stay
    // byte for byte. The new words lead, and the learnt choices still win.
    void updateKeepsLearning() {
        const QString path = MapDictionary::installedPath(anthyHome.path());
        const auto installOnly = [&](const QByteArray& dictionary, MapDictionary::Install result) {
            QMap<QString, QByteArray> before = snapshot(anthyFolder());
            QVERIFY(before.keys().filter(u"last-record").size() > 0);
            QCOMPARE(MapDictionary::install(anthyHome.path(), dictionary), result);
            QMap<QString, QByteArray> after = snapshot(anthyFolder());
            const QString dic = QDir(anthyFolder()).relativeFilePath(path);
            QCOMPARE(after.take(dic), dictionary);
            before.remove(dic);
            QCOMPARE(after, before);
        };

        installOnly(dictionaryWith({"ぽてまちこうえん", "ポテ町公園", "地名"}),
                    MapDictionary::Install::Written);
        QCOMPARE(convertInNewProcess(AnthyConverter::MapWords::Skip,
                                     {"ぽてまちこうえん", "こうえん", "いけ", "ほんや"}),
                 (QStringList{"ポテ町公園", "講演", "行け", "本屋"}));

        installOnly(MapDictionary::shippedDictionary(), MapDictionary::Install::Written);
        const QDateTime written = QFileInfo(path).lastModified();
        installOnly(MapDictionary::shippedDictionary(), MapDictionary::Install::UpToDate);
        QCOMPARE(QFileInfo(path).lastModified(), written);
    }

    // A start killed just before the rename: the new dictionary is whole but
    // outside the folder Anthy reads, and the old one is still in place, so a start
    // at that moment converts as before. The next start keeps the old dictionary
    // (it is the shipped one) and removes the leftover.
    void killedUpdateLeavesTheOldDictionary() {
        const QString path = MapDictionary::installedPath(anthyHome.path());
        const QByteArray old = readAll(path);
        QCOMPARE(old, MapDictionary::shippedDictionary());
        const QByteArray updated = dictionaryWith({"ぽてまちえき", "ポテ町駅", "地名"});
        const QStringList station{"ぽてまちえき"};
        bool checked = false;
        try {
            MapDictionary::install(anthyHome.path(), updated, [&] {
                QCOMPARE(readAll(path), old);
                QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
                         QStringList{QFileInfo(path).fileName()});
                QVERIFY(convertInNewProcess(AnthyConverter::MapWords::Skip, station) !=
                        QStringList{"ポテ町駅"});
                checked = true;
                throw KilledBeforeRename();
            });
            QFAIL("the install went on");
        } catch (const KilledBeforeRename&) {
        }
        QVERIFY(checked);
        QCOMPARE(readAll(path), old);
        const QStringList left =
            QDir(anthyFolder()).entryList({"*.new"}, QDir::Files | QDir::Hidden);
        QCOMPARE(left.size(), 1);
        QCOMPARE(readAll(anthyFolder() + u'/' + left[0]), updated);

        const QStringList next = convertInNewProcess(AnthyConverter::MapWords::Install, station);
        QCOMPARE(next.size(), 1);
        QVERIFY(next != QStringList{"ポテ町駅"});
        QCOMPARE(readAll(path), old);
        QVERIFY(QDir(anthyFolder()).entryList({"*.new"}, QDir::Files | QDir::Hidden).isEmpty());
    }

    // Something in the way of the dictionary: the install fails, leaves no
    // temporary file behind and moves nothing.
    void installFailsCleanly_data() {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<bool>("isFolder");
        QTest::newRow("a folder under the dictionary's name")
            << ".anthy/imported_words_potemachi.d/potemachi-map" << true;
        QTest::newRow("a file under the dictionaries' folder name")
            << ".anthy/imported_words_potemachi.d" << false;
        QTest::newRow("a file under the Anthy folder's name") << ".anthy" << false;
    }
    void installFailsCleanly() {
        QFETCH(QString, obstacle);
        QFETCH(bool, isFolder);
        QTemporaryDir home;
        const QString path = home.filePath(obstacle);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        if (isFolder) {
            QVERIFY(QDir().mkpath(path + "/inside"));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a folder");
        }
        const QMap<QString, QByteArray> before = snapshot(home.path());
        QCOMPARE(MapDictionary::install(home.path(), MapDictionary::shippedDictionary()),
                 MapDictionary::Install::Failed);
        QCOMPARE(snapshot(home.path()), before);
        QVERIFY(QFileInfo(path).exists());
    }
};

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "--convert") == 0) return convertAndPrint(argc, argv);
    QCoreApplication app(argc, argv);
    TestMapWords test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mapwords.moc"
