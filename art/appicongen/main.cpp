// appicongen: the program icon at every size the desktop menus ask for.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Uses only the first argument, as the folder holding potemachi.svg and receiving the PNGs;
// without one, the folder compiled in as APPICON_DIR.
int main(int argc, char* argv[]) {
    // Set before the application object exists, so it runs without a display; it replaces any
    // platform the environment already names.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(APPICON_DIR);
    QSvgRenderer svg(dir + QStringLiteral("/potemachi.svg"));
    if (!svg.isValid()) {
        std::fprintf(stderr, "appicongen: cannot read %s/potemachi.svg\n", qPrintable(dir));
        return 1;
    }
    // Each size is drawn afresh from the vector source onto a transparent canvas; the first PNG
    // that fails to save ends the run with status 1, leaving earlier sizes written.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(0, 0, size, size));
        p.end();
        const QString out = dir + QStringLiteral("/potemachi-%1.png").arg(size);
        if (!img.save(out)) return 1;
        std::printf("%s\n", qPrintable(out));
    }
    return 0;
}
