// The map words: what children write on a map of their town (公園, 花屋, 交番 …),
// each the first candidate for its reading. The build checks the reviewed list
// text/mapwords.txt and turns it into an Anthy text dictionary, built into the
// program; when the converter starts, the dictionary is put into the folder Anthy
// reads added dictionaries from
// (".anthy/imported_words_<personality>.d" in the Anthy home). Anthy reads that
// folder afresh at every conversion, beside its own dictionary; the child's
// learning and private words are other files there and are never touched.
//
// Each word carries a frequency high enough to lead its reading against Anthy's
// own words. Anthy's learning raises a chosen candidate in proportion to the
// leader's score, so what a child chose still wins over a map word.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class MapDictionary {
public:
    struct Word {
        QString reading;      // hiragana, as typed on the kanji layout
        QString word;         // what it converts to
        QString partOfSpeech; // a name from the list's legend: 名詞 or 地名
    };
    // The words of a list and one message for each line that was left out.
    struct List {
        QList<Word> words;
        QStringList errors;
    };

    // The frequency every map word gets. Anthy puts the whole shipped list first
    // from about 1500 on; the margin keeps new words first too.
    static constexpr int frequency = 5000;

    // Reads a list: lines "reading<TAB>word<TAB>part of speech", '#' comments and
    // empty lines. A line is left out (with an error naming its number) when it has
    // not three fields, its reading is not hiragana the kanji layout can type, its
    // word is empty or holds a space, its part of speech is unknown, or its reading
    // is already taken (one word a reading, so that word can come first).
    static List parse(const QByteArray& text);
    // The list built into the program.
    static QByteArray shippedList();
    // Anthy's code for a part of speech of the list ("" when unknown).
    static QByteArray anthyType(const QString& partOfSpeech);
    // The words as an Anthy text dictionary: "reading type*frequency word" lines,
    // sorted by the bytes of the reading, since Anthy merges the file with its
    // sorted lookups and skips what is out of order.
    static QByteArray anthyDictionary(const QList<Word>& words);
    // The shipped list as an Anthy dictionary, as the build made it from the list.
    static const QByteArray& shippedDictionary();

    // The dictionary file in an Anthy home.
    static QString installedPath(const QString& home);

    enum class Install { Written, UpToDate, Failed };
    // Puts the dictionary into the home unless the same bytes are there already.
    // The new file is written and flushed outside the folder Anthy reads, then
    // renamed over the old one, so Anthy (or a later start, if this one is killed)
    // sees the old dictionary or the new one, never part of one. Temporary files a
    // killed start left behind are removed. beforeRename runs just before the
    // rename (for tests). Nothing else in the home is written.
    static Install install(const QString& home, const QByteArray& dictionary,
                           const std::function<void()>& beforeRename = {});
};
