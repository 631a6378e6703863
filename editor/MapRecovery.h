// The map's recovery copy, so that no map is lost when the program is killed, crashes
// or is ended by the session. While the map has changes that are not saved, a copy
// of it is kept in the recovery folder (RecoveryFolder): taken at the times
// RecoveryTiming gives, the pixels copied on the event thread, written by a worker
// (RecoveryWriter). Saving the map or ending cleanly removes it; a signal from the
// session writes the last one. At the next start the copies left by programs that
// have ended are offered, newest first, and one can be put back.
//
// Owned by the MapEditor, which tells it of every change of the map and of its saved
// state; it keeps no copies until started with a folder and a clock. A write that
// fails is tried again at the next change and never shows a message.
#pragma once

#include "editor/EditorCommand.h"
#include "editor/RecoveryWriter.h"
#include "platform/Clock.h"
#include "platform/RecoveryFolder.h"

#include <memory>
#include <optional>

class MapRecovery : private EditorCommand {
public:
    explicit MapRecovery(MapEditor& editor);
    ~MapRecovery();
    MapRecovery(const MapRecovery&) = delete;
    MapRecovery& operator=(const MapRecovery&) = delete;

    // Keeps copies in folder from now on, timed by clock (which must outlive the
    // copies' keeping); the map as it is now needs none. False when the folder
    // cannot be used: the program then works on without copies.
    bool start(const QString& folder, Clock& clock);
    bool keeping() const { return writer_ != nullptr; }
    const RecoveryFolder* folder() const { return folder_.get(); }

    // The map, or its saved state or file, changed.
    void mapNews();

    // The question at start: each copy left by a program that has ended, newest
    // first, until one is put back (true). "いいえ" removes a copy; one that cannot
    // be read is set aside without a question. After "はい" the map, its size and
    // its file are as they were, unsaved; the copies not yet offered stay for the
    // next start.
    bool offerLeftCopies();

    // The copy of the map as it is now is written before this returns, when the map
    // has changes not in a copy yet: the session is ending the program.
    void writeNow();
    // The program ends cleanly (nothing to save, or "はい" to the exit question): the
    // copy goes, and with it this program's place in the folder.
    void endCleanly();

    // The event thread's whole share of a copy: the map's pixels and file handed to
    // the writer (which first finishes the copy before, if it has not).
    void takeCopy();
    // Waits until the writer has done everything given (tests).
    void waitForWriter();

private:
    void wake();
    void arm(qint64 atMs);
    void disarm();
    void restore(RecoveredMap& map);

    Clock* clock_ = nullptr;
    std::unique_ptr<RecoveryFolder> folder_;
    std::unique_ptr<RecoveryWriter> writer_;
    bool changed_ = false; // changes since the last copy taken
    qint64 firstChange_ = 0;
    qint64 lastChange_ = 0;
    std::optional<qint64> lastCopy_;
    bool armed_ = false;     // a wake-up is set
    bool savedSeen_ = false; // the map was saved and its copy removed, no change since
};
