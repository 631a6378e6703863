/*
 * Runs one worker thread that takes jobs in order from a queue guarded by mutex_. A write job
 * saves the pixels copied into buffer_, and a removal job deletes the folder's copy and keeps the
 * given image as the reference. writeGiven_ passes buffer_ between the threads: the event thread
 * fills it only while ready() is true. One condition variable wakes both the worker and the
 * waitIdle callers.
 */
#include "editor/RecoveryWriter.h"

#include "platform/PixelCopy.h"

RecoveryWriter::RecoveryWriter(RecoveryFolder& folder) : folder_(folder) {
    thread_ = std::thread([this] { run(); });
}

// The worker returns only on an empty queue, so jobs queued before stop_ are still done before
// join returns.
RecoveryWriter::~RecoveryWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

bool RecoveryWriter::ready() const {
    std::lock_guard lock(mutex_);
    return !writeGiven_;
}

void RecoveryWriter::write(const QImage& map, const RecoveryInfo& info) {
    // The buffer is the event thread's while no write is given: no lock while copying.
    copyPixelsInto(buffer_, map);
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({true, QImage(), info});
        writeGiven_ = true;
    }
    wake_.notify_all();
}

void RecoveryWriter::removeCopy(const QImage& kept) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({false, kept, RecoveryInfo()});
    }
    wake_.notify_all();
}

void RecoveryWriter::waitIdle() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void RecoveryWriter::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
        }
        if (job.write) {
            doWrite(job.info);
        } else {
            // With referenceInfo_ reset, the next write matching the kept pixels is skipped for
            // any file; for example, an unchanged empty map after start is never written.
            folder_.removeCopy();
            reference_ = job.kept;
            referenceInfo_.reset();
            failed_ = false;
        }
        {
            std::lock_guard lock(mutex_);
            busy_ = false;
            // Only a write job frees buffer_, so ready() stays false until the worker is done
            // reading it.
            if (job.write) writeGiven_ = false;
        }
        wake_.notify_all();
    }
}

void RecoveryWriter::doWrite(const RecoveryInfo& info) {
    // Pixels equal to the last written or kept picture, for the same file, are not written again.
    const bool kept = buffer_ == reference_ && (!referenceInfo_ || referenceInfo_->sameFile(info));
    if (kept) {
        failed_ = false;
        return;
    }
    if (!folder_.write(buffer_, info)) {
        failed_ = true;
        return;
    }
    failed_ = false;
    // The buffer written is what is kept now; the old reference's pixels become
    // the next buffer (reused when they are the map's size and not shared).
    std::swap(reference_, buffer_);
    referenceInfo_ = info;
}
