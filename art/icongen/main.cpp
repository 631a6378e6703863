// icongen: renders the palette icons from their SVG sources.
//
// Sources: art/icons-src/<name>.svg, our own drawings, each with a viewBox of
// exactly its display size in pixels, so one SVG unit is one screen pixel.
// Output: art/icons/<name>.png at that size, and <name>@2x.png and <name>@3x.png
// at two and three times it for screens scaled to 150 % and more (the main build
// compiles every one into the program as :/icons/<name>.png and so on, and the
// palette shows the one that fits the screen), and art/contact/icons.png, a review
// sheet showing every icon at 1x (on the grey palette, as the window shows it)
// and magnified 4x pixel for pixel, with its name and tooltip.
//
// Usage: icongen [art-dir]   (default: the art folder beside this source)

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <vector>

namespace {

struct Icon {
    const char *name;   // file name without .png
    int w, h;           // display size: the image control's inner size
    const char *what;   // where the window uses it
    const char *tip;    // its tooltip in the window
};

// Tool images are 36 x 36 controls with a one-pixel border (34 x 34 inside);
// imgmoji and imgcopy 24 x 24 (22 x 22 inside); imgleft and imgright 34 x 32
// (32 x 30 inside).
const std::vector<Icon> kIcons = {
    {"tool0", 34, 34, "imgtool(0)", "せんをひく"},
    {"tool1", 34, 34, "imgtool(1)", "まっすぐなせんをひく"},
    {"tool2", 34, 34, "imgtool(2)", "みちをかく"},
    {"tool3", 34, 34, "imgtool(3)", "せんろをかく"},
    {"tool4", 34, 34, "imgtool(4)", "川をかく"},
    {"tool5", 34, 34, "imgtool(5)", "しかくをかく"},
    {"tool6", 34, 34, "imgtool(6)", "まるをかく"},
    {"tool7", 34, 34, "imgtool(7)", "しかくをぬる"},
    {"tool8", 34, 34, "imgtool(8)", "まるをぬる"},
    {"tool9", 34, 34, "imgtool(9)", "けしごむ"},
    {"tool10", 34, 34, "imgtool(10)", "ぬりつぶす"},
    {"tool11", 34, 34, "imgtool(11)", "スタンプ"},
    {"roadfree", 34, 34, "imgtool(2) right-click", "みちをかく (くねくね)"},
    {"riverstraight", 34, 34, "imgtool(4) right-click", "川をかく (まっすぐ)"},
    {"erasersquare", 34, 34, "imgtool(9) right-click", "けしごむ (しかく)"},
    {"color", 34, 34, "imgcolor", "色を変える"},
    {"undo", 34, 34, "imgundo", "やりなおす"},
    {"text", 22, 22, "imgmoji", "もじをかく"},
    {"select", 22, 22, "imgcopy", "えらぶ"},
    {"left", 32, 30, "imgleft", "スタンプをかえる"},
    {"right", 32, 30, "imgright", "スタンプをかえる"},
};

const QColor kPalette(0xC0, 0xC0, 0xC0);
const QColor kBorder(0x40, 0x40, 0x40);

// Scales rendered besides the display size itself.
const int kHighScales[] = {2, 3};

QImage render(const QString &svg, int w, int h, QString *error, int scale = 1) {
    QSvgRenderer r(svg);
    if (!r.isValid()) {
        *error = QStringLiteral("cannot read %1").arg(svg);
        return {};
    }
    const QRectF box = r.viewBoxF();
    if (qRound(box.width()) != w || qRound(box.height()) != h) {
        *error = QStringLiteral("%1: viewBox is %2 x %3, want %4 x %5")
                     .arg(svg).arg(box.width()).arg(box.height()).arg(w).arg(h);
        return {};
    }
    QImage img(w * scale, h * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    r.render(&p, QRectF(0, 0, w * scale, h * scale));
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

// The icon as the window shows it: on the grey palette inside a one-pixel border.
QImage onPalette(const QImage &icon, int scale) {
    QImage tile((icon.width() + 2) * scale, (icon.height() + 2) * scale, QImage::Format_ARGB32);
    tile.fill(kPalette);
    QPainter p(&tile);
    p.drawImage(QRect(scale, scale, icon.width() * scale, icon.height() * scale), icon);
    p.setPen(Qt::NoPen);
    p.setBrush(kBorder);
    const int W = tile.width(), H = tile.height();
    p.drawRect(0, 0, W, scale);
    p.drawRect(0, H - scale, W, scale);
    p.drawRect(0, 0, scale, H);
    p.drawRect(W - scale, 0, scale, H);
    return tile;
}

QImage find(const std::vector<QImage> &images, const QString &name) {
    for (size_t i = 0; i < kIcons.size(); ++i)
        if (name == QLatin1String(kIcons[i].name)) return images[i];
    return {};
}

// The palette's icons where the window places them: imgtool(0..11), imgcolor and
// imgundo in two columns of 36, then imgmoji and imgcopy (24 x 24) below;
// with `variants` the three right-click icons stand in for tools 2, 4 and 9.
QImage paletteStrip(const std::vector<QImage> &images, bool variants) {
    QImage img(78, 36 * 7 + 28, QImage::Format_ARGB32);
    img.fill(kPalette);
    QPainter q(&img);
    for (int i = 0; i < 14; ++i) {
        QString n = i < 12 ? QStringLiteral("tool%1").arg(i) : QString::fromLatin1(i == 12 ? "color" : "undo");
        if (variants && i == 2) n = QStringLiteral("roadfree");
        if (variants && i == 4) n = QStringLiteral("riverstraight");
        if (variants && i == 9) n = QStringLiteral("erasersquare");
        q.drawImage((i % 2) * 36, (i / 2) * 36, onPalette(find(images, n), 1));
    }
    q.drawImage(0, 36 * 7 + 2, onPalette(find(images, QStringLiteral("text")), 1));
    q.drawImage(24, 36 * 7 + 2, onPalette(find(images, QStringLiteral("select")), 1));
    return img;
}

QImage contactSheet(const std::vector<QImage> &images) {
    const int cols = 3, cellW = 300, cellH = 220, top = 620;
    const int rows = int((kIcons.size() + cols - 1) / cols);
    QImage sheet(cols * cellW, top + rows * cellH, QImage::Format_ARGB32);
    sheet.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter p(&sheet);
    QFont title(QStringLiteral("IPAGothic"));
    title.setPixelSize(20);
    QFont label(QStringLiteral("IPAGothic"));
    label.setPixelSize(14);
    p.setPen(Qt::black);
    p.setFont(title);
    p.drawText(12, 28, QStringLiteral("ぽてまち パレットのアイコン"));
    p.setFont(label);
    p.drawText(12, 50, QStringLiteral("The palette at 1× and 2×, as the window places them; the second of each pair shows "
                                      "the three right-click variants."));

    const QImage normal = paletteStrip(images, false), variant = paletteStrip(images, true);
    const int y = 64;
    p.drawImage(12, y, normal);
    p.drawImage(12 + 90, y, variant);
    p.drawImage(QRect(210, y, normal.width() * 2, normal.height() * 2), normal);
    p.drawImage(QRect(210 + 170, y, variant.width() * 2, variant.height() * 2), variant);

    // The two paging arrows as the stamp window shows them (imgleft, imgright).
    QImage arrows(68, 32, QImage::Format_ARGB32);
    arrows.fill(kPalette);
    {
        QPainter q(&arrows);
        q.drawImage(0, 0, onPalette(find(images, QStringLiteral("left")), 1));
        q.drawImage(34, 0, onPalette(find(images, QStringLiteral("right")), 1));
    }
    p.drawImage(580, y, arrows);
    p.drawImage(QRect(580, y + 50, arrows.width() * 4, arrows.height() * 4), arrows);
    p.drawText(580, y + 200, QStringLiteral("imgleft, imgright at 1× and 4×"));

    for (size_t i = 0; i < kIcons.size(); ++i) {
        const int cx = int(i % cols) * cellW, cy = top + int(i / cols) * cellH;
        const Icon &ic = kIcons[i];
        p.setPen(QColor(0xA0, 0xA0, 0xA0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(cx + 4, cy + 4, cellW - 8, cellH - 8);
        p.setPen(Qt::black);
        p.drawText(cx + 12, cy + 22, QStringLiteral("%1.png  %2×%3").arg(QLatin1String(ic.name)).arg(ic.w).arg(ic.h));
        p.drawText(cx + 12, cy + 40, QLatin1String(ic.what));
        p.drawText(cx + 12, cy + 58, QStringLiteral("「%1」").arg(QString::fromUtf8(ic.tip)));
        p.drawImage(cx + 14, cy + 80, onPalette(images[i], 1));
        p.drawImage(cx + 70, cy + 66, onPalette(images[i], 4));
    }
    p.end();
    return sheet;
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The review sheet's labels (the icons themselves use no font).
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"));

    const QString artDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ICONGEN_DIR "/..");
    QDir().mkpath(artDir + "/icons");
    QDir().mkpath(artDir + "/contact");

    bool ok = true;
    std::vector<QImage> images;
    for (const Icon &ic : kIcons) {
        QString error;
        QImage img = render(artDir + "/icons-src/" + ic.name + ".svg", ic.w, ic.h, &error);
        if (img.isNull()) {
            std::fprintf(stderr, "icongen: %s\n", qPrintable(error));
            ok = false;
            img = QImage(ic.w, ic.h, QImage::Format_ARGB32);
            img.fill(Qt::magenta);
        } else {
            const QString out = artDir + "/icons/" + ic.name + ".png";
            if (!img.save(out)) {
                std::fprintf(stderr, "icongen: cannot write %s\n", qPrintable(out));
                ok = false;
            }
            for (int scale : kHighScales) {
                const QString high = artDir + "/icons/" + ic.name + QStringLiteral("@%1x.png").arg(scale);
                if (!render(artDir + "/icons-src/" + ic.name + ".svg", ic.w, ic.h, &error, scale).save(high)) {
                    std::fprintf(stderr, "icongen: cannot write %s\n", qPrintable(high));
                    ok = false;
                }
            }
        }
        images.push_back(img);
    }
    const QString sheet = artDir + "/contact/icons.png";
    if (!contactSheet(images).save(sheet)) {
        std::fprintf(stderr, "icongen: cannot write %s\n", qPrintable(sheet));
        ok = false;
    }
    return ok ? 0 : 1;
}
