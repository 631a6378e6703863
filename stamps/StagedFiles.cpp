#include "stamps/StagedFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace {

// rename(2) replaces the target in one step, which QFile::rename does not.
bool replace(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A second name for the target's present contents, so that a later failure can
// put them back; empty when there is no target yet.
QString keepAside(const QString& target, bool& ok) {
    ok = true;
    if (!QFileInfo::exists(target)) return {};
    QTemporaryFile keep(target + QStringLiteral(".old-XXXXXX"));
    keep.setAutoRemove(false);
    if (!keep.open()) {
        ok = false;
        return {};
    }
    const QString name = keep.fileName();
    keep.close();
    QFile::remove(name);
    if (::link(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()) != 0 &&
        !QFile::copy(target, name)) {
        ok = false;
        return {};
    }
    return name;
}

} // namespace

StagedFiles::StagedFiles(Writer writer) : writer_(std::move(writer)) {}

StagedFiles::~StagedFiles() {
    discard();
}

void StagedFiles::discard() {
    for (const Entry& e : entries_)
        QFile::remove(e.temp);
    entries_.clear();
}

bool StagedFiles::stage(const QString& target, const QByteArray& bytes) {
    if (failed_) return false;
    // A unique name in the target's folder, so that the rename stays in one file system.
    QTemporaryFile temp(target + QStringLiteral(".new-XXXXXX"));
    temp.setAutoRemove(false);
    if (!temp.open()) {
        failed_ = true;
        return false;
    }
    const QString name = temp.fileName();
    temp.close();
    entries_.push_back({target, name});
    if (bytes.isEmpty() || !writer_(name, bytes)) {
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
    std::vector<QString> kept;
    bool ok = true;
    for (const Entry& e : entries_) {
        bool keptOk = false;
        const QString aside = keepAside(e.target, keptOk);
        if (!keptOk || !replace(e.temp, e.target)) {
            if (!aside.isEmpty()) QFile::remove(aside);
            ok = false;
            break;
        }
        done.push_back({e.target, aside});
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
