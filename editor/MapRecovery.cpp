#include "editor/MapRecovery.h"

#include "canvas/Canvas.h"
#include "editor/RecoveryTiming.h"
#include "editor/SavedState.h"
#include "platform/Services.h"

MapRecovery::MapRecovery(MapEditor& editor) : EditorCommand(editor) {}

MapRecovery::~MapRecovery() {
    // The copy stays: only a clean end removes it.
    disarm();
    writer_.reset();
}

bool MapRecovery::start(const QString& folder, Clock& clock) {
    if (writer_) return true;
    auto f = std::make_unique<RecoveryFolder>(folder);
    if (!f->open()) return false;
    folder_ = std::move(f);
    clock_ = &clock;
    writer_ = std::make_unique<RecoveryWriter>(*folder_);
    // The map as it starts (an empty map) needs no copy.
    writer_->removeCopy(canvas().picmain().image());
    return true;
}

void MapRecovery::mapNews() {
    if (!writer_) return;
    if (saved().hozonflag() == -1) {
        changed_ = false;
        disarm();
        if (!savedSeen_) writer_->removeCopy(canvas().picmain().image());
        savedSeen_ = true;
        return;
    }
    savedSeen_ = false;
    const qint64 now = clock_->nowMs();
    if (!changed_) firstChange_ = now;
    changed_ = true;
    lastChange_ = now;
    // A stroke's many changes only move the time the copy is due later: the wake-up
    // set at the first of them looks again when it comes.
    if (!armed_) arm(recoverytiming::due(firstChange_, lastChange_, lastCopy_));
}

void MapRecovery::arm(qint64 atMs) {
    armed_ = true;
    clock_->wakeAt(atMs, [this] { wake(); });
}

void MapRecovery::disarm() {
    if (clock_) clock_->cancelWake();
    armed_ = false;
}

void MapRecovery::wake() {
    armed_ = false;
    if (!writer_ || !changed_) return;
    const qint64 now = clock_->nowMs();
    const qint64 due = recoverytiming::due(firstChange_, lastChange_, lastCopy_);
    if (now < due) {
        arm(due);
    } else if (!writer_->ready()) {
        // The copy before is still on its way to the disk.
        arm(now + recoverytiming::kBusyRetryMs);
    } else {
        takeCopy();
    }
}

void MapRecovery::takeCopy() {
    if (!writer_) return;
    // The buffer is handed over only once the writer is done with the last one.
    if (!writer_->ready()) writer_->waitIdle();
    writer_->write(canvas().picmain().image(),
                   {saved().mappath(), saved().overwritable(), QDateTime::currentDateTimeUtc()});
    lastCopy_ = clock_->nowMs();
    changed_ = false;
}

void MapRecovery::waitForWriter() {
    if (writer_) writer_->waitIdle();
}

void MapRecovery::writeNow() {
    if (!writer_) return;
    disarm();
    writer_->waitIdle();
    if (saved().hozonflag() != -1 && (changed_ || writer_->lastWriteFailed())) takeCopy();
    writer_->waitIdle();
}

void MapRecovery::endCleanly() {
    if (!writer_) return;
    disarm();
    changed_ = false;
    writer_.reset();
    folder_->close();
}

bool MapRecovery::offerLeftCopies() {
    if (!writer_) return false;
    std::vector<RecoveryFolder::LeftCopy> left = folder_->takeLeftCopies();
    for (RecoveryFolder::LeftCopy& copy : left) {
        std::optional<RecoveredMap> map = folder_->read(copy);
        if (!map) {
            folder_->setAside(copy);
            continue;
        }
        const auto answer = services().messageBox(
            QStringLiteral("まえに かいていた 地図が のこっています。もどしますか。"),
            QStringLiteral("ぽてまち"), Services::Buttons::YesNo);
        if (answer != Services::Answer::Yes) {
            folder_->discard(copy);
            continue;
        }
        restore(*map);
        // The map has a copy of its own before the one it came from goes.
        writeNow();
        folder_->discard(copy);
        return true;
    }
    return false;
}

void MapRecovery::restore(RecoveredMap& map) {
    Canvas& c = canvas();
    c.mapReplaced();
    c.picmain().adopt(map.picture);
    map.picture = QImage();
    c.keepBackup();
    // "やりなおす" goes back no further than the map put back.
    c.startUndo();
    saved().setMappath(map.info.mappath, map.info.overwritable);
    saved().mapChanged();
    c.canvasResized();
    c.refresh();
}
