#include "files/MapFiles.h"

#include "editor/EditCommands.h"
#include "files/WmfPlayer.h"
#include "platform/FileReplacement.h"
#include "platform/LoadStop.h"
#include "platform/PictureFile.h"
#include "platform/PictureLimits.h"
#include "platform/vbmath.h"

#include <QPainter>
#include <algorithm>

namespace {

const QString cr(QChar(13));

// Overwrite save is for a map saved as a lower-case ".bmp" file, the program's own kind.
bool bmpName(const QString& path) {
    return path.endsWith(QStringLiteral("bmp"));
}

QString reasonOf(picturefile::SaveError e) {
    switch (e) {
    case picturefile::SaveError::ReadOnlyFile:
        return QStringLiteral("このファイルには かきこめません。");
    case picturefile::SaveError::ReadOnlyFolder:
        return QStringLiteral("このフォルダには かきこめません。");
    case picturefile::SaveError::NameTooLong:
        return QStringLiteral("なまえが ながすぎます。");
    case picturefile::SaveError::DiskFull:
        return QStringLiteral("ディスクが いっぱいです。");
    default:
        return QString();
    }
}

} // namespace

MapFiles::MapFiles(MapEditor& editor) : EditorCommand(editor) {
    // Metafiles are drawn at the screen's resolution (asked when opening, on the event
    // thread), only the part the canvas can hold.
    picturefile::setMetafilePlayer([](const QByteArray& bytes, const picturefile::Options& o) {
        WmfLimits limits;
        limits.drawn = o.keep;
        limits.stop = o.stop;
        return playWmfPicture(bytes, o.metafileDpi, limits);
    });
}

MapFiles::InDialog::InDialog(MapFiles& f) : files(f) {
    ++files.dialogs_;
}

MapFiles::InDialog::~InDialog() {
    if (--files.dialogs_ > 0 || !files.waiting_) return;
    auto [path, picture] = std::move(*files.waiting_);
    files.waiting_.reset();
    files.place(path, std::move(picture));
}

void MapFiles::yomikomu() {
    Services& services = EditorCommand::services();
    std::optional<QString> chosen;
    {
        InDialog dialog(*this);
        dialogName_.clear();
        chosen = services.chooseFileToOpen(
            {QStringLiteral(
                 "ビットマップ|*.bmp|メタファイル|*.wmf|gifファイル|*.gif|ｊｐｇファイル|*.jpg"),
             QString(), QString(), false, QString()});
        // Another picture replaces the one read or waiting.
        if (chosen && !chosen->isEmpty()) waiting_.reset();
    }
    if (!chosen || chosen->isEmpty()) return;
    dialogName_ = *chosen;
    // What a save killed before its rename left beside this map goes now.
    FileReplacement::tidyBeside(*chosen);
    picturefile::Options options;
    options.keep = picturelimits::kMaxCanvas;
    options.metafileDpi = services.screenDpi();
    const QString path = *chosen;
    // A picture that cannot be read changes nothing and says nothing.
    load_.start(
        [path, options](const LoadStop& stop) mutable {
            options.stop = &stop;
            return picturefile::load(path, options);
        },
        [this, path](std::optional<picturefile::Picture> picture) {
            if (!picture) return;
            if (dialogs_ > 0)
                waiting_.emplace(path, std::move(*picture));
            else
                place(path, std::move(*picture));
        });
}

void MapFiles::place(const QString& path, picturefile::Picture picture) {
    Services& services = EditorCommand::services();
    Canvas& c = canvas();
    // A stroke the child is drawing ends as drawn; then the tools let go of the old
    // map (a paste being placed ends, and a pending curve with it), so that nothing
    // of it comes back with the next move.
    c.endStroke();
    c.mapReplaced();

    const QSize size = picture.size;
    QSize canvasSize = c.picmain().size();
    if (size.width() > canvasSize.width() || size.height() > canvasSize.height()) {
        const auto answer =
            services.messageBox(QStringLiteral("地図の大きさが画面より大きいです。") + cr + cr +
                                    QStringLiteral("画面を地図の大きさに合わせますか。"),
                                QStringLiteral("画面の変更"), Services::Buttons::YesNo);
        if (answer == Services::Answer::Yes) {
            // Both sides follow the picture, within the canvas's limits.
            const QSize cap = picturelimits::kMaxCanvas;
            canvasSize =
                QSize(std::clamp(size.width(), picturelimits::kMinCanvasSide, cap.width()),
                      std::clamp(size.height(), picturelimits::kMinCanvasSide, cap.height()));
        }
    }
    if (picture.image.size() == canvasSize) {
        // The picture is the whole new map: taken as it is, without a copy.
        c.picmain().adopt(picture.image);
    } else {
        c.picmain().resize(canvasSize.width(), canvasSize.height());
        c.picmain().setPicture(picture.image);
    }
    // The backup follows the opened map.
    c.keepBackup();
    // A map showing only part of its picture must not replace the whole picture.
    const bool whole = size.width() <= canvasSize.width() && size.height() <= canvasSize.height();
    saved().setMappath(path, whole && bmpName(path));
    saved().mapChanged();
    c.canvasResized();
    c.refresh();
    if (opened_) opened_();
}

bool MapFiles::write(const QString& path) {
    // The canvas bitmap already holds everything the child sees on the map (the
    // outlines are never part of it), so it is written as it is.
    const auto error = picturefile::writeBmp(canvas().picmain().image(), path);
    if (error == picturefile::SaveError::None) {
        saved().setHozonflag(-1);
        return true;
    }
    const QString reason = reasonOf(error);
    services().messageBox(QStringLiteral("ほぞんできませんでした。") +
                              (reason.isEmpty() ? QString() : cr + reason),
                          QStringLiteral("ほぞん"), Services::Buttons::Ok);
    return false;
}

void MapFiles::hozon() {
    Services& services = EditorCommand::services();
    InDialog dialog(*this);
    dialogName_.clear();
    const auto chosen = services.chooseFileToSave(
        {QStringLiteral("ビットマップ|*.bmp"), QString(), QStringLiteral("bmp"), true, QString()});
    if (!chosen || chosen->isEmpty()) return;
    dialogName_ = *chosen;
    // The saved file is the map's file from now on: overwrite save writes it.
    if (write(*chosen)) saved().setMappath(*chosen, bmpName(*chosen));
}

void MapFiles::uwagaki() {
    if (!uwagakiEnabled()) return;
    InDialog dialog(*this);
    if (dialogName_.isEmpty()) {
        hozon();
        return;
    }
    write(saved().mappath());
}

QImage MapFiles::fullViewImage() const {
    const QSize screen = services().screenSize();
    QImage page(screen, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    p.drawImage(0, 0, canvas().picmain().image());
    return page;
}

QString MapFiles::printJobName() const {
    const QString title = QStringLiteral("ぽてまち");
    const QString file = FileReplacement::nameOf(saved().mappath());
    return file.isEmpty() ? title : title + QStringLiteral(" - ") + file;
}

void MapFiles::insatu(FullView& view) {
    Services& services = EditorCommand::services();
    InDialog dialog(*this);
    const auto copies = services.printDialog();
    if (!copies || *copies < 1) return;
    // The whole map, not the screen's view of it: the printer fits it to the page.
    const QImage map = canvas().picmain().image();
    view.beginPrinting();
    // The main window comes back on every path once it was hidden.
    struct Back {
        FullView& view;
        ~Back() { view.endPrinting(); }
    } back{view};
    services.printImage(map, *copies, printJobName());
}

void MapFiles::hyoji(FullView& view) {
    InDialog dialog(*this);
    services().messageBox(QStringLiteral("がめんをクリックするともとにもどるよ。"),
                          QStringLiteral("地図を見る"), Services::Buttons::Ok);
    view.showModal();
}

void MapFiles::copyToClipboard() {
    Services& services = EditorCommand::services();
    services.clipboardClear();
    services.clipboardSetImage(canvas().picmain().image());
}

bool MapFiles::applyMapSize(const QString& heightText, const QString& widthText) {
    // The leading numbers, whole pixels (30 followed by letters is 30).
    const double h = leadingNumber(heightText);
    const double w = leadingNumber(widthText);
    if (h <= kMinSide || h > kMaxHeight || w <= kMinSide || w > kMaxWidth) {
        services().messageBox(QStringLiteral("まちがい"), QStringLiteral("大きさを変えてね。"),
                              Services::Buttons::Ok);
        return false;
    }
    EditCommands(editor()).resizeMap(std::clamp(vbround(w), kMinSide + 1, kMaxWidth),
                                     std::clamp(vbround(h), kMinSide + 1, kMaxHeight));
    return true;
}
