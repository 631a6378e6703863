#include "text/MapDictionary.h"

#include "text/AnthyConverter.h"
#include "text/KeyboardLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

// A reading is hiragana that a child can type on the kanji layout.
bool typable(const QString& reading) {
    return !reading.isEmpty() && std::all_of(reading.begin(), reading.end(), [](QChar c) {
        return c >= u'\u3041' && c <= u'\u309F';
    }) && !KeyboardLayout::romajiFor(reading).isEmpty();
}

QString anthyFolder(const QString& home) {
    return QDir(home).filePath(QStringLiteral(".anthy"));
}

// Anthy keeps its folder private to the user; a folder made here first gets the same.
bool makePrivateFolder(const QString& path) {
    if (QFileInfo(path).isDir()) return true;
    return QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The new dictionary's temporary file: ".potemachi-map-" + a unique part + ".new".
const QString kTempPrefix = QStringLiteral(".potemachi-map-");
const QString kTempSuffix = QStringLiteral(".new");

// A start killed between writing and renaming leaves its temporary file in the
// Anthy folder (which Anthy does not read as a dictionary); it goes on the next start.
void removeStaleTemps(const QString& folder) {
    const QStringList stale = QDir(folder).entryList({kTempPrefix + u'*' + kTempSuffix},
                                                     QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : stale)
        QFile::remove(QDir(folder).filePath(name));
}

bool sameBytes(const QString& path, const QByteArray& bytes) {
    // Only a regular file is read: a pipe under the name would block the start.
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() != bytes.size()) return false;
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.readAll() == bytes;
}

} // namespace

QByteArray MapDictionary::anthyType(const QString& partOfSpeech) {
    if (partOfSpeech == u"名詞") return "#T35";
    if (partOfSpeech == u"地名") return "#CN";
    return {};
}

MapDictionary::List MapDictionary::parse(const QByteArray& text) {
    List list;
    QSet<QString> readings;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]).remove(u'\r');
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
        const auto fail = [&](const QString& why) {
            list.errors << QStringLiteral("line %1: %2: %3").arg(i + 1).arg(why, line);
        };
        const QStringList f = line.split(u'\t');
        if (f.size() != 3) {
            fail(QStringLiteral("not three tab-separated fields"));
            continue;
        }
        const Word w{f[0], f[1], f[2]};
        if (!typable(w.reading))
            fail(QStringLiteral("reading is not hiragana of the keyboard"));
        else if (w.word.isEmpty() ||
                 std::any_of(w.word.begin(), w.word.end(), [](QChar c) { return c.isSpace(); }))
            fail(QStringLiteral("word is empty or holds a space"));
        else if (anthyType(w.partOfSpeech).isEmpty())
            fail(QStringLiteral("unknown part of speech"));
        else if (readings.contains(w.reading))
            fail(QStringLiteral("reading listed twice"));
        else {
            readings.insert(w.reading);
            list.words << w;
        }
    }
    return list;
}

QByteArray MapDictionary::shippedList() {
    QFile f(QStringLiteral(":/text/mapwords.txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray MapDictionary::anthyDictionary(const QList<Word>& words) {
    QList<QByteArray> lines;
    for (const Word& w : words)
        lines << w.reading.toUtf8() + ' ' + anthyType(w.partOfSpeech) + '*' +
                     QByteArray::number(frequency) + ' ' + w.word.toUtf8() + '\n';
    // Byte order of the reading, which is what Anthy compares; the reading ends at the
    // first space, and a space sorts before every byte of a kana.
    std::sort(lines.begin(), lines.end());
    return lines.join();
}

const QByteArray& MapDictionary::shippedDictionary() {
    static const QByteArray dictionary = [] {
        QFile f(QStringLiteral(":/text/mapwords.anthy"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    return dictionary;
}

QString MapDictionary::installedPath(const QString& home) {
    return anthyFolder(home) + QStringLiteral("/imported_words_%1.d/potemachi-map")
                                   .arg(QLatin1String(AnthyConverter::personality));
}

MapDictionary::Install MapDictionary::install(const QString& home, const QByteArray& dictionary,
                                              const std::function<void()>& beforeRename) {
    if (home.isEmpty()) return Install::Failed;
    const QString folder = anthyFolder(home);
    removeStaleTemps(folder);
    const QString target = installedPath(home);
    if (sameBytes(target, dictionary)) return Install::UpToDate;
    if (!QDir().mkpath(home) || !makePrivateFolder(folder) ||
        !makePrivateFolder(QFileInfo(target).path()))
        return Install::Failed;

    QTemporaryFile file(
        QDir(folder).filePath(kTempPrefix + QStringLiteral("XXXXXX") + kTempSuffix));
    file.setAutoRemove(false);
    if (!file.open()) return Install::Failed;
    const QString temp = file.fileName();
    // On the disk before the rename that makes it the dictionary.
    const bool written =
        file.write(dictionary) == dictionary.size() && file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    if (!written) {
        QFile::remove(temp);
        return Install::Failed;
    }
    if (beforeRename) beforeRename();
    // rename(2) swaps the file in one step, which QFile::rename does not.
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) !=
        0) {
        QFile::remove(temp);
        return Install::Failed;
    }
    return Install::Written;
}
