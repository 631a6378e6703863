// Kana-to-kanji conversion through the Anthy library, so kanji can be written on a
// computer without a Japanese input method. Anthy keeps what it learns (the
// candidates a child chose) under the home folder it is given, in ".anthy"; the
// folder is set before the library starts, so the user's own Anthy settings are
// never read or written.
//
// Before the library starts, the map words (MapDictionary) are put into the home,
// or brought up to date, so the places a child writes on a map come first.
//
// The library is started once per process, with the home of the first converter
// made; later converters share it (and their arguments are ignored). When it
// cannot start, ok() is false and every conversion gives nothing; when the map
// words cannot be written, conversion goes on without them.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct anthy_context;

class AnthyConverter {
public:
    // Whether starting the library installs the map words (Skip measures the
    // library without them).
    enum class MapWords { Install, Skip };
    // The name under which Anthy keeps this program's data in the home.
    static constexpr const char* personality = "potemachi";

    explicit AnthyConverter(const QString& home, MapWords mapWords = MapWords::Install);
    ~AnthyConverter();
    AnthyConverter(const AnthyConverter&) = delete;
    AnthyConverter& operator=(const AnthyConverter&) = delete;

    bool ok() const { return ctx_ != nullptr; }
    // The home the library was started with ("" when it is not running).
    static QString startedHome();
    // Where the program keeps its learning data for this user: a folder "anthy"
    // in the per-user application data folder.
    static QString defaultHome();

    // Splits hiragana into segments and looks up their candidates; false when
    // the library is not running or the text is empty.
    bool convert(const QString& kana);
    int segmentCount() const { return int(segments_.size()); }
    // Candidates of segment i, best first; the segment's kana and katakana are
    // among them.
    QStringList candidates(int i) const;
    QString reading(int i) const;
    // Tells the library which candidate was taken in every segment, so it ranks
    // it first next time; ends the conversion.
    void commit(const QList<int>& chosen);
    // Ends the conversion without learning.
    void reset();

private:
    struct Segment {
        QString reading;
        QStringList candidates;
    };
    anthy_context* ctx_ = nullptr;
    QList<Segment> segments_;
};
