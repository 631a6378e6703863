// When the recovery copy of a changed map is taken: a second after the child
// stops, and during continuous work every five seconds; never sooner than five
// seconds after the copy before. So a copy is never more than five seconds behind
// the last change, and a long stroke costs one copy every five seconds. Times in
// milliseconds of one clock.
#pragma once

#include <QtGlobal>
#include <algorithm>
#include <optional>

namespace recoverytiming {

// How long the map must stay unchanged before its copy is taken.
inline constexpr qint64 kQuietMs = 1000;
// The longest a change waits for its copy, and the shortest time between two copies.
inline constexpr qint64 kIntervalMs = 5000;
// How long a copy due while the one before is still being written waits to try again.
inline constexpr qint64 kBusyRetryMs = 200;

// The time the copy is due: the map changed first at firstChange and last at
// lastChange since the copy taken at lastCopy (none yet: nullopt). Never later than
// lastChange + kIntervalMs, as lastCopy <= firstChange <= lastChange.
inline qint64 due(qint64 firstChange, qint64 lastChange, std::optional<qint64> lastCopy) {
    const qint64 settled = std::min(lastChange + kQuietMs, firstChange + kIntervalMs);
    return lastCopy ? std::max(settled, *lastCopy + kIntervalMs) : settled;
}

} // namespace recoverytiming
