// The bytes a decoder reads a picture from: a plain file read piece by piece where
// the decoder asks (so a large file never has to sit in memory whole), or bytes
// already in memory. Every read checks the stop request and fails once it is set.
#pragma once

#include "platform/RegularFile.h"

#include <QByteArray>
#include <QByteArrayView>

class LoadStop;

class PictureSource {
public:
    PictureSource(regularfile::Handle file, const LoadStop* stop);
    // The bytes must outlive the source.
    PictureSource(QByteArrayView bytes, const LoadStop* stop);

    qint64 size() const { return size_; }
    bool stopped() const;
    const LoadStop* stop() const { return stop_; }
    // Up to n bytes from offset into out: the count read, 0 past the end, -1 on an
    // error or once stopped.
    qint64 read(qint64 offset, char* out, qint64 n) const;
    // Up to n bytes from offset; shorter at the end, empty on an error.
    QByteArray read(qint64 offset, qint64 n) const;
    // Bytes in memory as they are; null for a file.
    QByteArrayView memory() const { return bytes_; }

private:
    regularfile::Handle file_;
    QByteArrayView bytes_;
    qint64 size_ = 0;
    const LoadStop* stop_ = nullptr;
};

// Reads a source forwards through a small buffer: for run-length data and the
// like, which is walked once from start to end.
class SourceReader {
public:
    SourceReader(const PictureSource& source, qint64 from, qint64 end);
    // The next byte, or -1 at the end (or on an error).
    int next() {
        if (at_ == filled_ && !refill()) return -1;
        return uchar(buffer_[at_++]);
    }
    // Skips n bytes; false when that passes the end.
    bool skip(qint64 n);

private:
    bool refill();

    const PictureSource& source_;
    qint64 offset_; // of the byte after the buffer
    qint64 end_;
    QByteArray buffer_;
    qsizetype at_ = 0, filled_ = 0;
};
