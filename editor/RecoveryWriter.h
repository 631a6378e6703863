// The recovery copy's writer: a worker thread that encodes the map and writes it
// into the recovery folder, so that the event thread's whole share of a copy is
// putting the map's pixels into a buffer kept for it. The work is done in the
// order it was given. A map equal to what is kept already (the last copy written,
// or the map as saved or as the program started) is not written again.
#pragma once

#include "platform/RecoveryFolder.h"

#include <QImage>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

class RecoveryWriter {
public:
    explicit RecoveryWriter(RecoveryFolder& folder);
    // Finishes the work given, then the thread ends.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    // Whether a map can be handed over: no write is waiting or running.
    bool ready() const;
    // Copies the map into the writer's buffer and has it written (only when ready()).
    void write(const QImage& map, const RecoveryInfo& info);
    // Has the copy removed. `kept` is the map kept elsewhere from now on (as saved,
    // or as the program started): a later map equal to it, of any file, is not written.
    // Its pixels are shared, not copied, and only read.
    void removeCopy(const QImage& kept);
    // Waits until everything given is done.
    void waitIdle();
    // Whether the last write failed; the map then has no copy of its own yet.
    bool lastWriteFailed() const { return failed_; }

private:
    struct Job {
        bool write;  // a write of buffer_, else a removal
        QImage kept; // a removal's map kept elsewhere
        RecoveryInfo info;
    };
    void run();
    void doWrite(const RecoveryInfo& info);

    RecoveryFolder& folder_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool writeGiven_ = false; // buffer_ belongs to the worker until its write is done
    bool stop_ = false;
    std::atomic<bool> failed_{false};
    QImage buffer_;                             // the map handed over
    QImage reference_;                          // what is kept of the map now
    std::optional<RecoveryInfo> referenceInfo_; // its file; nullopt: any file
    std::thread thread_;
};
