/*
 * Wraps the Anthy C library as one process-wide start and one conversion context per object. The
 * first constructor starts the library through startLibrary, under a mutex, and stores the outcome
 * in a function-local Library. Every later start returns that stored outcome without using its
 * arguments. convert copies each segment's reading and candidate strings into segments_, which
 * candidates and reading then serve. commit or reset clears segments_ and resets the context, so a
 * caller goes convert, then reads, then commit or reset.
 */
#include "text/AnthyConverter.h"

#include "text/MapDictionary.h"

#include <QByteArray>
#include <QDir>
#include <QMutex>
#include <QStandardPaths>
#include <anthy/anthy.h>

namespace {

struct Library {
    // tried is set before any work, so a start that fails is not attempted again in this process.
    bool tried = false;
    bool running = false;
    QString home;
};

Library& library() {
    static Library lib;
    return lib;
}

QMutex& libraryLock() {
    static QMutex m;
    return m;
}

// Passed to anthy_set_logger so the library's log messages are discarded.
void quietLogger(int, const char*) {}

// Starts the library with its home in the given folder, once per process.
bool startLibrary(const QString& home, AnthyConverter::MapWords mapWords) {
    QMutexLocker lock(&libraryLock());
    Library& lib = library();
    if (lib.tried) return lib.running;
    lib.tried = true;
    // Because tried is already true, an empty or uncreatable home leaves the library stopped for
    // the rest of the process.
    if (home.isEmpty() || !QDir().mkpath(home)) return false;
    // The map words are in place (or brought up to date) before the library looks
    // anything up; when they cannot be written, conversion goes on without them.
    if (mapWords == AnthyConverter::MapWords::Install)
        MapDictionary::install(home, MapDictionary::shippedDictionary());
    const QByteArray path = QDir(home).absolutePath().toLocal8Bit();
    // The home must be in place before the library reads its configuration.
    anthy_conf_override("HOME", path.constData());
    anthy_set_logger(quietLogger, 0);
    if (anthy_init() != 0) return false;
    anthy_set_personality(AnthyConverter::personality);
    lib.running = true;
    lib.home = QDir(home).absolutePath();
    return true;
}

QString segmentText(anthy_context_t ctx, int seg, int cand) {
    // A null buffer of size 0 returns the length in bytes. The buffer gets one more byte for the
    // terminating NUL: two kana in UTF-8 are 6 bytes, so the buffer holds 7 and the QString is
    // built from the first 6.
    const int len = anthy_get_segment(ctx, seg, cand, nullptr, 0);
    if (len < 0) return {};
    QByteArray buf(len + 1, '\0');
    anthy_get_segment(ctx, seg, cand, buf.data(), len + 1);
    return QString::fromUtf8(buf.constData(), len);
}

} // namespace

AnthyConverter::AnthyConverter(const QString& home, MapWords mapWords) {
    if (!startLibrary(home, mapWords)) return;
    ctx_ = anthy_create_context();
    // UTF-8 matches the toUtf8 in convert and the fromUtf8 in segmentText.
    if (ctx_) anthy_context_set_encoding(ctx_, ANTHY_UTF8_ENCODING);
}

AnthyConverter::~AnthyConverter() {
    if (ctx_) anthy_release_context(ctx_);
}

QString AnthyConverter::startedHome() {
    QMutexLocker lock(&libraryLock());
    return library().running ? library().home : QString();
}

QString AnthyConverter::defaultHome() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/anthy");
}

bool AnthyConverter::convert(const QString& kana) {
    // Clearing first means any failed conversion leaves segmentCount at 0.
    segments_.clear();
    if (!ctx_ || kana.isEmpty()) return false;
    if (anthy_set_string(ctx_, kana.toUtf8().constData()) != 0) return false;
    anthy_conv_stat stat{};
    if (anthy_get_stat(ctx_, &stat) != 0 || stat.nr_segment <= 0) return false;
    for (int i = 0; i < stat.nr_segment; ++i) {
        anthy_segment_stat ss{};
        anthy_get_segment_stat(ctx_, i, &ss);
        Segment s;
        s.reading = segmentText(ctx_, i, NTH_UNCONVERTED_CANDIDATE);
        for (int c = 0; c < ss.nr_candidate; ++c)
            s.candidates << segmentText(ctx_, i, c);
        // A segment without candidates still offers its reading, so after a successful convert no
        // segment's list is empty.
        if (s.candidates.isEmpty()) s.candidates << s.reading;
        segments_ << s;
    }
    return true;
}

QStringList AnthyConverter::candidates(int i) const {
    return i >= 0 && i < segments_.size() ? segments_[i].candidates : QStringList();
}

QString AnthyConverter::reading(int i) const {
    return i >= 0 && i < segments_.size() ? segments_[i].reading : QString();
}

void AnthyConverter::commit(const QList<int>& chosen) {
    if (ctx_ && !segments_.isEmpty()) {
        for (int i = 0; i < segments_.size(); ++i)
            anthy_commit_segment(ctx_, i, i < chosen.size() ? chosen[i] : 0);
    }
    reset();
}

void AnthyConverter::reset() {
    segments_.clear();
    if (ctx_) anthy_reset_context(ctx_);
}
