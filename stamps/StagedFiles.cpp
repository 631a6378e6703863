#include "stamps/StagedFiles.h"

#include "platform/TemporaryFiles.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

// rename(2) replaces the target in one step, which QFile::rename does not.
bool replace(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A second name for the target's present contents (a hard link, or a copy where
// the file system has none), so that a later failure can put them back; empty
// when there is no target yet.
QString keepAside(const QString& target, bool& ok) {
    ok = true;
    if (!QFile::exists(target)) return {};
    const QString folder = FileReplacement::folderOf(target);
    const QString name = FileReplacement::nameOf(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString aside = temporaryfiles::freshName(folder, name);
        if (::link(QFile::encodeName(target).constData(), QFile::encodeName(aside).constData()) ==
            0)
            return aside;
        if (errno == EEXIST) continue;
        if (QFile::copy(target, aside)) return aside;
        break;
    }
    ok = false;
    return {};
}

} // namespace

StagedFiles::StagedFiles(Writer writer) : writer_(std::move(writer)) {}

StagedFiles::~StagedFiles() {
    discard();
}

void StagedFiles::discard() {
    // Each replacement not renamed into place removes its temporary file.
    entries_.clear();
}

bool StagedFiles::stage(const QString& target, const QByteArray& bytes) {
    if (failed_) return false;
    auto file = std::make_unique<FileReplacement>(target);
    file->close();
    const bool made = file->error() == FileReplacement::Error::None;
    const QString temp = file->temporary();
    entries_.push_back(std::move(file));
    if (!made || bytes.isEmpty() || !writer_(temp, bytes)) {
        failed_ = true;
        return false;
    }
    return true;
}

bool StagedFiles::commit() {
    if (failed_ || entries_.empty()) {
        discard();
        return false;
    }
    struct Done {
        QString target, kept;
    };
    std::vector<Done> done;
    bool ok = true;
    for (const auto& e : entries_) {
        bool keptOk = false;
        const QString aside = keepAside(e->target(), keptOk);
        if (!keptOk || !e->commit()) {
            if (!aside.isEmpty()) QFile::remove(aside);
            ok = false;
            break;
        }
        done.push_back({e->target(), aside});
    }
    if (!ok) {
        // Put back what was already replaced, newest first.
        for (auto it = done.rbegin(); it != done.rend(); ++it) {
            if (it->kept.isEmpty())
                QFile::remove(it->target);
            else
                replace(it->kept, it->target);
        }
    } else {
        for (const Done& d : done)
            if (!d.kept.isEmpty()) QFile::remove(d.kept);
    }
    discard();
    return ok;
}
