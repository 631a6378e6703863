// The request to give up that a decoder on a worker thread checks between small
// steps of its work: set from the event thread when the child presses やめる,
// opens another picture or closes the program. A decoder that sees it stops and
// its result is thrown away.
#pragma once

#include <atomic>

class LoadStop {
public:
    void request() { flag_.store(true, std::memory_order_relaxed); }
    bool requested() const { return flag_.load(std::memory_order_relaxed); }
    // For decoders that may run without one.
    static bool requested(const LoadStop* stop) { return stop && stop->requested(); }

private:
    std::atomic<bool> flag_{false};
};
