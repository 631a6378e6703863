#include "platform/Services.h"

#include <QFile>
#include <QStringList>

#include <unistd.h>

QString Services::qtFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace(u';', u' ');
        out << QStringLiteral("%1 (%2)").arg(parts[i], pattern);
    }
    return out.join(QStringLiteral(";;"));
}

QSizeF Services::hiMetricSize(QSize pixels, double dpi) {
    if (pixels.isEmpty() || dpi <= 0) return {};
    const double perPixel = 2540.0 / dpi; // 25.4 mm to the inch, in 0.01 mm
    return QSizeF(pixels.width() * perPixel, pixels.height() * perPixel);
}

QString Services::displayText(const QString& text) {
    QString s = text;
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
