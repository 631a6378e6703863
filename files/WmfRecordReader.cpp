/*
 * Reads metafile records from a byte view: next() takes the six-byte little-endian header at the
 * current offset, checks its size against the bytes left and hands out the parameters. It then
 * moves past the whole record; once it stops, the reason is kept and every later call returns
 * nothing.
 */
#include "files/WmfRecordReader.h"

quint16 WmfRecordReader::Record::u16(qsizetype word) const {
    if (word < 0 || word >= words()) return 0;
    const auto* p = reinterpret_cast<const uchar*>(params.data()) + 2 * word;
    return quint16(p[0] | p[1] << 8);
}

QByteArrayView WmfRecordReader::Record::bytesFrom(qsizetype word) const {
    if (word < 0 || 2 * word >= params.size()) return {};
    return params.sliced(2 * word);
}

std::optional<WmfRecordReader::Record> WmfRecordReader::next() {
    if (stop_ != Stop::Running) return std::nullopt;
    const qsizetype left = bytes_.size() - at_;
    if (left < 6) {
        stop_ = Stop::EndOfData;
        return std::nullopt;
    }
    const auto* p = reinterpret_cast<const uchar*>(bytes_.data()) + at_;
    // The size counts 16-bit words, header included, and is held in 64 bits so doubling it cannot
    // overflow.
    const quint64 sizeWords =
        quint64(p[0]) | quint64(p[1]) << 8 | quint64(p[2]) << 16 | quint64(p[3]) << 24;
    const quint16 function = quint16(p[4] | p[5] << 8);
    if (function == 0) { // the end record
        stop_ = Stop::EndRecord;
        return std::nullopt;
    }
    // Under three words a record could not hold its own header and at_ would never move.
    if (sizeWords < 3 || sizeWords * 2 > quint64(left)) {
        stop_ = sizeWords < 3 ? Stop::BadSize : Stop::EndOfData;
        return std::nullopt;
    }
    Record r;
    r.function = function;
    r.params = bytes_.sliced(at_ + 6, qsizetype(sizeWords * 2 - 6));
    at_ += qsizetype(sizeWords * 2);
    return r;
}
