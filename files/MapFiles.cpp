#include "files/MapFiles.h"

#include "editor/EditCommands.h"
#include "files/WmfPlayer.h"
#include "platform/FileReplacement.h"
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
    Services& services = editor.services();
    picturefile::setMetafilePlayer(
        [&services](const QByteArray& bytes) { return playWmf(bytes, services.screenDpi()); });
}

void MapFiles::yomikomu() {
    Services& services = EditorCommand::services();
    dialogName_.clear();
    const auto chosen = services.chooseFileToOpen(
        {QStringLiteral(
             "ビットマップ|*.bmp|メタファイル|*.wmf|gifファイル|*.gif|ｊｐｇファイル|*.jpg"),
         QString(), QString(), false, QString()});
    if (!chosen || chosen->isEmpty()) return;
    dialogName_ = *chosen;
    // What a save killed before its rename left beside this map goes now.
    FileReplacement::tidyBeside(*chosen);
    // A picture that cannot be read changes nothing and says nothing.
    const std::optional<QImage> picture = picturefile::load(*chosen);
    if (!picture) return;

    Canvas& c = canvas();
    // The tools let go of the old map first (a paste being placed ends, and a pending
    // curve with it), so that nothing of it comes back with the next move.
    c.mapReplaced();

    const QSize size = picture->size();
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
    if (size == canvasSize) {
        // The picture is the whole new map: taken as it is, without a copy.
        c.picmain().adopt(*picture);
    } else {
        c.picmain().resize(canvasSize.width(), canvasSize.height());
        c.picmain().setPicture(*picture);
    }
    // The backup follows the opened map.
    c.keepBackup();
    // A map showing only part of its picture must not replace the whole picture.
    const bool whole = size.width() <= canvasSize.width() && size.height() <= canvasSize.height();
    saved().setMappath(*chosen, whole && bmpName(*chosen));
    saved().mapChanged();
    c.canvasResized();
    c.refresh();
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
