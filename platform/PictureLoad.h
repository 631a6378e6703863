// Reading a picture on a worker thread, so that a slow or hostile file never holds
// up the window. start() hands the read to a new worker and returns at once; the
// picture comes back on the thread that started it (the event thread), between
// events, through the done function, and only once it is complete. Only the latest
// read counts: starting another one, cancel() and the end of the object abandon
// the one pending (its worker is told to stop, whatever it returns is dropped and
// done is never called for it). The object ends only once its workers have stopped,
// which every decoder does soon after the stop is requested.
#pragma once

#include "platform/PictureFile.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class LoadStop;

class PictureLoad : public QObject {
    Q_OBJECT
public:
    // Runs on the worker: must touch nothing but its own arguments and the file.
    using Read = std::function<std::optional<picturefile::Picture>(const LoadStop& stop)>;
    // Runs on the event thread with the picture, or nullopt when the read failed.
    using Done = std::function<void(std::optional<picturefile::Picture>)>;

    explicit PictureLoad(QObject* parent = nullptr);
    ~PictureLoad() override;

    void start(Read read, Done done);
    // Abandons the read pending, if any.
    void cancel();
    bool pending() const { return pending_; }
    // Runs the event loop until no read is pending; false when ms passed first.
    bool wait(int ms = 60000);

signals:
    // A read began (true) or is over (false): done is about to run, or it was abandoned.
    void pendingChanged(bool pending);
    // Emitted after done has run for a completed read.
    void finished();

private:
    struct Worker;
    void finish(quint64 generation, std::optional<picturefile::Picture> picture);
    void stopCurrent();
    void reap();

    std::vector<std::unique_ptr<Worker>> workers_;
    quint64 generation_ = 0;
    Done done_;
    bool pending_ = false;
};
