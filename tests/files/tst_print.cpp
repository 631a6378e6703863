// Printing through Qt's own printer into a PDF, read back with pdftoppm: one page
// per copy, the map at its screen size from the page's top-left, cut at the screen.
#include "files/MapFiles.h"
#include "platform/QtServices.h"
#include "support/EditorFixture.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Qt's services with the print dialog answered and a fixed screen.
class PdfServices : public QtServices {
public:
    explicit PdfServices(const QString& folder) : QtServices(folder) {}
    int copies = 1;
    QSize screen{1024, 768};
    std::optional<int> printDialog() override { return copies; }
    QSize screenSize() override { return screen; }
    double screenDpi() override { return 96; }
};

struct NoView : FullView {
    void showModal() override {}
    void beginPrinting() override {}
    void endPrinting() override {}
};

// The PDF's pages rendered at 96 dots per inch, so a page pixel is a screen pixel.
QList<QImage> pages(const QString& pdf, const QString& dir) {
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"), pdf,
             dir + QStringLiteral("/page")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    QList<QImage> out;
    for (const QString& f :
         QDir(dir).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name))
        out << QImage(dir + u'/' + f).convertToFormat(QImage::Format_RGB32);
    return out;
}

// The bounding box of the pixels that are clearly not white.
QRect inked(const QImage& img) {
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestPrint : public QObject {
    Q_OBJECT
private slots:
    void pdfPages_data();
    void pdfPages();
};

void TestPrint::pdfPages_data() {
    QTest::addColumn<QSize>("map");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QSize>("printed");
    QTest::newRow("640x480, one copy") << QSize(640, 480) << 1 << QSize(640, 480);
    QTest::newRow("640x480, three copies") << QSize(640, 480) << 3 << QSize(640, 480);
    QTest::newRow("1500x900 on a 1024x768 screen") << QSize(1500, 900) << 1 << QSize(1024, 768);
}

void TestPrint::pdfPages() {
    QFETCH(QSize, map);
    QFETCH(int, copies);
    QFETCH(QSize, printed);
    QTemporaryDir dir;
    PdfServices services(dir.path());
    services.copies = copies;
    const QString pdf = dir.filePath(QStringLiteral("map.pdf"));
    services.setPrintToPdf(pdf);
    MapEditor editor(services);
    editor.startValues();
    MapFiles files(editor);
    EditCommands(editor).resizeMap(map.width(), map.height());
    // A black map: its printed extent is easy to measure.
    QImage black(map, QImage::Format_RGB32);
    black.fill(Qt::black);
    canvasOf(editor).picmain().setPicture(black);
    NoView view;
    files.insatu(view);
    QVERIFY(QFile::exists(pdf));
    const QList<QImage> rendered = pages(pdf, dir.path());
    QVERIFY2(!rendered.isEmpty(), "pdftoppm is needed to read the printed PDF");
    QCOMPARE(rendered.size(), copies);
    for (const QImage& page : rendered) {
        const QRect box = inked(page);
        // At the screen's size, give or take a pixel of the rendering; a portrait
        // sheet may cut a wide screen at its edge.
        const int width = std::min(printed.width(), page.width() - box.left());
        QVERIFY2(std::abs(box.width() - width) <= 2 &&
                     std::abs(box.height() - printed.height()) <= 2,
                 qPrintable(QStringLiteral("printed %1 x %2").arg(box.width()).arg(box.height())));
        // From the top-left of the printable area: only the page margin before it.
        QVERIFY(box.left() < 100 && box.top() < 100);
    }
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
