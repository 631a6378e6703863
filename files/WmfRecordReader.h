// Walks the records of a metafile. A record is handed out only when its whole length lies
// inside the bytes given; a size under three words or past the end stops the walk, so no
// record can make the player read outside the file or stand still.
#pragma once

#include <QByteArrayView>
#include <optional>

class WmfRecordReader {
public:
    // One record: its function number and its parameter words. Reading a word past the end of
    // the parameters gives 0, so a short record cannot reach its neighbour's bytes.
    struct Record {
        quint16 function = 0;
        QByteArrayView params;

        qsizetype words() const { return params.size() / 2; }
        bool has(qsizetype count) const { return count <= words(); }
        quint16 u16(qsizetype word) const;
        qint16 s16(qsizetype word) const { return qint16(u16(word)); }
        quint32 u32(qsizetype word) const {
            return quint32(u16(word)) | quint32(u16(word + 1)) << 16;
        }
        // The parameter bytes from a word on (empty when past the end).
        QByteArrayView bytesFrom(qsizetype word) const;
    };

    enum class Stop { Running, EndRecord, EndOfData, BadSize };

    WmfRecordReader(QByteArrayView bytes, qsizetype offset) : bytes_(bytes), at_(offset) {}

    // The next record, or nothing once the end record, the end of the bytes or a bad size is met.
    std::optional<Record> next();
    Stop stop() const { return stop_; }

private:
    QByteArrayView bytes_;
    qsizetype at_;
    Stop stop_ = Stop::Running;
};
