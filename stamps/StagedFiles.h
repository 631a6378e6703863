// Writing several files all or nothing. Each file is first written under a
// temporary name beside its target (a FileReplacement: links followed, the old
// file's mode and owner kept, a read-only file refused); only when every write
// succeeded are they renamed into place, in the order staged. A failure anywhere
// removes the temporary files and leaves every target exactly as it was.
#pragma once

#include "platform/FileReplacement.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class StagedFiles {
public:
    // Writes bytes to a (temporary) path; false when the write failed.
    using Writer = std::function<bool(const QString& path, const QByteArray& bytes)>;

    explicit StagedFiles(Writer writer);
    ~StagedFiles();
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;

    // Writes the bytes under a temporary name beside target; false when that failed.
    bool stage(const QString& target, const QByteArray& bytes);
    // Renames every staged file into place; false, with every target as before, when
    // any step failed, a staging included.
    bool commit();

private:
    void discard();

    Writer writer_;
    std::vector<std::unique_ptr<FileReplacement>> entries_;
    bool failed_ = false;
};
