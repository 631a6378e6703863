/*
 * Reads picture bytes from an open file handle or a memory view, whose size is fixed at
 * construction, and fails every read once the stop request is set. The QByteArray read loops over
 * the pointer read, and SourceReader walks a range in 64 KiB pieces through it.
 */
#include "platform/PictureSource.h"

#include "platform/LoadStop.h"

#include <cstring>

PictureSource::PictureSource(regularfile::Handle file, const LoadStop* stop)
    : file_(std::move(file)), size_(file_.size()), stop_(stop) {}

PictureSource::PictureSource(QByteArrayView bytes, const LoadStop* stop)
    : bytes_(bytes), size_(bytes.size()), stop_(stop) {}

bool PictureSource::stopped() const {
    return LoadStop::requested(stop_);
}

qint64 PictureSource::read(qint64 offset, char* out, qint64 n) const {
    if (stopped() || offset < 0 || n < 0) return -1;
    if (file_.isOpen()) return file_.readAt(offset, out, n);
    // Memory path: clamps to what lies past offset, e.g. size 100, offset 90, n 50 copies 10
    // bytes.
    n = std::min(n, size_ - offset);
    if (n <= 0) return 0;
    std::memcpy(out, bytes_.data() + offset, size_t(n));
    return n;
}

QByteArray PictureSource::read(qint64 offset, qint64 n) const {
    n = std::max<qint64>(0, std::min(n, size_ - offset));
    QByteArray out(qsizetype(n), Qt::Uninitialized);
    qint64 done = 0;
    while (done < n) {
        const qint64 got = read(offset + done, out.data() + done, n - done);
        if (got <= 0) break;
        done += got;
    }
    // Partial bytes are dropped only when a stop cut the read short.
    if (done < n && stopped()) return {};
    out.truncate(qsizetype(done));
    return out;
}

SourceReader::SourceReader(const PictureSource& source, qint64 from, qint64 end)
    : source_(source), offset_(from), end_(std::min(end, source.size())) {}

bool SourceReader::refill() {
    constexpr qint64 kPiece = 64 * 1024;
    const qint64 n = std::min(kPiece, end_ - offset_);
    if (n <= 0) return false;
    buffer_ = source_.read(offset_, n);
    offset_ += buffer_.size();
    at_ = 0;
    filled_ = buffer_.size();
    return filled_ > 0;
}

bool SourceReader::skip(qint64 n) {
    const qint64 inBuffer = std::min<qint64>(n, filled_ - at_);
    at_ += qsizetype(inBuffer);
    n -= inBuffer;
    if (n == 0) return true;
    // Past the buffer only offset_ moves; with the buffer used up, the next byte refills from
    // there.
    offset_ += n;
    if (offset_ > end_) return false;
    return true;
}
