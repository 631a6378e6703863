// Printing through Qt's own printer into a PDF, read back with pdftoppm and
// pdfinfo: one page per copy, the whole map from the page's top-left at its size
// on the screen, on a page turned to the map's shape, shrunk to fit a page it
// would overflow; a job named after the map; and a print dialog that opens with
// one copy however many the last print made.
#include "files/MapFiles.h"
#include "platform/QtServices.h"
#include "support/EditorFixture.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSpinBox>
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

// The title the PDF carries: the print job's name.
QString pdfTitle(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(QStringLiteral("Title:"))) return line.mid(6).trimmed();
    return {};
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
    void dialogStartsAtOneCopy();
};

void TestPrint::pdfPages_data() {
    QTest::addColumn<QSize>("map");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("shrunk");
    QTest::newRow("640x480, one copy") << QSize(640, 480) << 1 << true << false;
    QTest::newRow("640x480, three copies") << QSize(640, 480) << 3 << true << false;
    QTest::newRow("500x700, upright") << QSize(500, 700) << 1 << false << false;
    QTest::newRow("600x600, square") << QSize(600, 600) << 1 << false << false;
    QTest::newRow("1500x900 on a 1024x768 screen") << QSize(1500, 900) << 1 << true << true;
    QTest::newRow("900x1500, upright and too high") << QSize(900, 1500) << 1 << false << true;
}

void TestPrint::pdfPages() {
    QFETCH(QSize, map);
    QFETCH(int, copies);
    QFETCH(bool, landscape);
    QFETCH(bool, shrunk);
    QTemporaryDir dir;
    PdfServices services(dir.path());
    services.copies = copies;
    const QString pdf = dir.filePath(QStringLiteral("map.pdf"));
    services.setPrintToPdf(pdf);
    MapEditor editor(services);
    editor.startValues();
    MapFiles files(editor);
    EditCommands(editor).resizeMap(map.width(), map.height());
    editor.saved().setMappath(dir.filePath(QStringLiteral("うちのまち.bmp")), true);
    // A black map with a white mark in its bottom-right corner: its printed extent
    // is easy to measure, and the mark shows that nothing was cut.
    QImage black(map, QImage::Format_RGB32);
    black.fill(Qt::black);
    for (int y = map.height() - 40; y < map.height() - 20; ++y)
        for (int x = map.width() - 40; x < map.width() - 20; ++x)
            black.setPixel(x, y, qRgb(255, 255, 255));
    canvasOf(editor).picmain().setPicture(black);
    NoView view;
    files.insatu(view);
    QVERIFY(QFile::exists(pdf));
    const QList<QImage> rendered = pages(pdf, dir.path());
    QVERIFY2(!rendered.isEmpty(), "pdftoppm is needed to read the printed PDF");
    QCOMPARE(rendered.size(), copies);
    for (const QImage& page : rendered) {
        QCOMPARE(page.width() > page.height(), landscape);
        const QRect box = inked(page);
        const QString printed = QStringLiteral("printed %1 x %2 at %3, %4 on a %5 x %6 page")
                                    .arg(box.width())
                                    .arg(box.height())
                                    .arg(box.left())
                                    .arg(box.top())
                                    .arg(page.width())
                                    .arg(page.height());
        // From the top-left of the printable area: only the page margin before it.
        QVERIFY2(box.left() < 100 && box.top() < 100, qPrintable(printed));
        QVERIFY2(page.rect().contains(box), qPrintable(printed));
        if (shrunk) {
            // Whole, in its proportions, as large as the page allows.
            QVERIFY2(std::abs(double(box.width()) / box.height() -
                              double(map.width()) / map.height()) < 0.015,
                     qPrintable(printed));
            QVERIFY2(page.width() - box.right() < 100 || page.height() - box.bottom() < 100,
                     qPrintable(printed));
        } else {
            // At the screen's size, give or take a pixel of the rendering.
            QVERIFY2(std::abs(box.width() - map.width()) <= 2 &&
                         std::abs(box.height() - map.height()) <= 2,
                     qPrintable(printed));
        }
        // The white mark in the corner is printed too.
        const QPoint mark(box.left() + (box.width() * (map.width() - 30)) / map.width(),
                          box.top() + (box.height() * (map.height() - 30)) / map.height());
        QVERIFY2(qGray(page.pixel(mark)) > 200, qPrintable(printed));
    }
    QCOMPARE(pdfTitle(pdf), QStringLiteral("ぽてまち - うちのまち.bmp"));
}

void TestPrint::dialogStartsAtOneCopy() {
    // Qt's own print dialog, answered as a child would: three copies the first
    // time, and whatever it shows the second time. (A printer that makes its own
    // copies would otherwise keep the three.)
    QTemporaryDir dir;
    QtServices services(dir.path());
    services.setPrintToPdf(dir.filePath(QStringLiteral("map.pdf")));
    QList<int> shown;
    int wanted = 3;
    auto answer = [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        auto* copies = dialog ? dialog->findChild<QSpinBox*>(QStringLiteral("copies")) : nullptr;
        if (!copies) return false;
        shown << copies->value();
        copies->setValue(wanted);
        QMetaObject::invokeMethod(dialog, "accept");
        return true;
    };
    for (int round = 0; round < 2; ++round) {
        bool answered = false;
        int polls = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!answered) answered = answer();
            // A dialog without a copies box is turned away rather than waited for.
            if (!answered && ++polls > 100 && QApplication::activeModalWidget())
                QMetaObject::invokeMethod(QApplication::activeModalWidget(), "reject");
        });
        poll.start(50);
        const auto copies = services.printDialog();
        QVERIFY(answered);
        QCOMPARE(copies, std::optional<int>(wanted));
        QImage map(64, 48, QImage::Format_RGB32);
        map.fill(Qt::black);
        QVERIFY(services.printImage(map, *copies, QStringLiteral("ぽてまち")));
        wanted = 1;
    }
    QCOMPARE(shown, (QList<int>{1, 1}));
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
