/*
 * Runs each read on its own std::thread, with one Worker per start kept in workers_ until its
 * thread is joined. A generation counter decides which result counts: start and stopCurrent each
 * advance it, and finish drops any result whose generation is no longer the latest. Threads that
 * have finished are joined by reap at the next start or finish. The destructor asks every worker
 * to stop and then joins them all. Each result returns through a queued call to finish, made on
 * the thread this object lives on.
 */
#include "platform/PictureLoad.h"

#include "platform/LoadStop.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <thread>

struct PictureLoad::Worker {
    LoadStop stop;
    // Set only after the result has been posted, so reap joins just a thread that is about to end.
    std::atomic<bool> over{false};
    std::thread thread;
};

PictureLoad::PictureLoad(QObject* parent) : QObject(parent) {}

PictureLoad::~PictureLoad() {
    for (auto& w : workers_)
        w->stop.request();
    for (auto& w : workers_)
        if (w->thread.joinable()) w->thread.join();
}

void PictureLoad::reap() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if ((*it)->over.load()) {
            (*it)->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

void PictureLoad::stopCurrent() {
    // The newest worker is the one whose result would count.
    if (!workers_.empty()) workers_.back()->stop.request();
    // Advancing the generation makes the abandoned worker's queued result fail the check in finish
    // whenever it arrives.
    ++generation_;
    done_ = {};
}

void PictureLoad::start(Read read, Done done) {
    if (pending_) stopCurrent();
    reap();
    // The worker captures this value; if stopCurrent has just moved 3 to 4, the new read takes 5.
    const quint64 generation = ++generation_;
    done_ = std::move(done);
    auto worker = std::make_unique<Worker>();
    Worker* w = worker.get();
    workers_.push_back(std::move(worker));
    // The object outlives the thread (its end joins it), so posting to it is safe.
    w->thread = std::thread([this, w, generation, read = std::move(read)] {
        std::optional<picturefile::Picture> picture = read(w->stop);
        // A read that returns after a stop has its result dropped on the worker as well.
        if (w->stop.requested()) picture.reset();
        QMetaObject::invokeMethod(
            this,
            [this, generation, p = std::move(picture)]() mutable {
                finish(generation, std::move(p));
            },
            Qt::QueuedConnection);
        w->over.store(true);
    });
    if (!pending_) {
        pending_ = true;
        emit pendingChanged(true);
    }
}

void PictureLoad::cancel() {
    if (!pending_) return;
    stopCurrent();
    pending_ = false;
    emit pendingChanged(false);
}

void PictureLoad::finish(quint64 generation, std::optional<picturefile::Picture> picture) {
    reap();
    // A result from an older generation, or one arriving after cancel, is dropped without calling
    // done.
    if (generation != generation_ || !pending_) return; // abandoned
    pending_ = false;
    Done done = std::move(done_);
    done_ = {};
    // A pendingChanged handler may delete this object; the guard stops before any member is
    // touched.
    QPointer<PictureLoad> alive(this);
    emit pendingChanged(false);
    if (!alive) return;
    if (done) done(std::move(picture));
    // done may have shown a question during which the window went away.
    if (alive) emit finished();
}

bool PictureLoad::wait(int ms) {
    if (!pending_) return true;
    QEventLoop loop;
    connect(this, &PictureLoad::pendingChanged, &loop, [&loop](bool p) {
        if (!p) loop.quit();
    });
    // The timer quits the loop if the read is not over within ms, and the return then reports that
    // pending_ is still set.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return !pending_;
}
