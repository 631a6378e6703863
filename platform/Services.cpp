/*
 * Gives the Services interface its shared, non-virtual parts: converting filter strings, sizes and
 * line breaks, writing a file through to the disk, and computing the print scale. It also picks
 * the start folder of file dialogs, which after each chosen file becomes that file's folder.
 */
#include "platform/Services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

#include <unistd.h>

QString Services::qtFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList out;
    // Descriptions and patterns go in pairs, and a description without a pattern is dropped:
    // "Bitmap|*.bmp;*.dib" gives "Bitmap (*.bmp *.dib)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace(u';', u' ');
        out << QStringLiteral("%1 (%2)").arg(parts[i], pattern);
    }
    return out.join(QStringLiteral(";;"));
}

QSizeF Services::hiMetricSize(QSize pixels, double dpi) {
    if (pixels.isEmpty() || dpi <= 0) return {};
    // At 96 dpi a pixel is about 26.46 units, so 100 pixels come to about 2646, that is 26.46 mm.
    const double perPixel = 2540.0 / dpi; // 25.4 mm to the inch, in 0.01 mm
    return QSizeF(pixels.width() * perPixel, pixels.height() * perPixel);
}

QString Services::displayText(const QString& text) {
    QString s = text;
    // CR LF is replaced first so the pair becomes one line break, not two.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return s;
}

bool Services::writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    if (f.write(bytes) != bytes.size() || !f.flush()) return false;
    // On the disk before the rename that makes it the file.
    return ::fsync(f.handle()) == 0;
}

double Services::printScale(QSize picture, double natural, QSizeF printable) {
    if (picture.isEmpty() || natural <= 0) return natural;
    // A 1000×500 picture at natural 10 on an 8000×6000 printable area gives min(10, 8, 12) = 8.
    return std::min(
        {natural, printable.width() / picture.width(), printable.height() / picture.height()});
}

DialogPlaces Services::dialogPlaces() {
    DialogPlaces places = places_;
    if (places.programFolder.isEmpty()) places.programFolder = programFolder();
    return places;
}

QString Services::dialogFolder(bool forSaving) {
    const DialogPlaces places = dialogPlaces();
    const QString folder = places.startFolder(lastDialogFolder_, forSaving);
    // A folder that cannot be made leaves the dialog where opening would start.
    if (forSaving && !folder.isEmpty() && !QDir().mkpath(folder))
        return places.startFolder(lastDialogFolder_, false);
    return folder;
}

void Services::dialogGave(const std::optional<QString>& chosen) {
    // A cancelled dialog or an empty answer leaves the next start folder as it was.
    if (chosen && !chosen->isEmpty()) lastDialogFolder_ = QFileInfo(*chosen).absolutePath();
}

std::optional<QString> Services::chooseFileToOpen(FileRequest request) {
    // A folder the caller named wins over the remembered one.
    if (request.folder.isEmpty()) request.folder = dialogFolder(false);
    const auto chosen = openFile(request);
    dialogGave(chosen);
    return chosen;
}

std::optional<QString> Services::chooseFileToSave(FileRequest request) {
    if (request.folder.isEmpty()) request.folder = dialogFolder(true);
    const auto chosen = saveFile(request);
    dialogGave(chosen);
    return chosen;
}
