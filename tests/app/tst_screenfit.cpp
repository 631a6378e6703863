// The program's windows on the screens of schoolchildren's laptops at the
// desktop's scale factors. Run once per screen and factor (an offscreen screen of
// 1366 x 768 or 1920 x 1080 at QT_SCALE_FACTOR 1, 1.25, 1.5, 2): every window's
// frame lies inside the screen, the palette and its buttons whole, the canvas
// reachable; pictures drawn sharp at the screen's pixel ratio and the map 1:1 in
// device-independent pixels, never smoothed. The faults: a main window taller
// than the screen with its menu bar above it, an END button cut off below, icons
// and stamps enlarged blurred, a map smoothed or seamed on a scaled screen.
#include "files/frmookisa.h"
#include "photo/frmgazou.h"
#include "platform/ScreenFit.h"
#include "stamps/frmstamp.h"
#include "stamps/frmuser.h"
#include "stamps/frmuserPicture.h"
#include "support/TestSupport.h"
#include "text/frmkeyboard.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

namespace {

QRect screenArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

double pixelRatio() {
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// The main window on the screen the test runs on.
struct ScreenWindow : WindowFixture {
    ScreenWindow() : WindowFixture(true, screenArea().size()) { settle(w.get()); }

    static void settle(QWidget* window) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
    }
};

// The window with the frame the window system gives it.
QRect outer(const QWidget* w) {
    return w->geometry() + ScreenFit::frameOf(w);
}

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A control lies whole inside a window's client area.
bool wholeIn(const QWidget* window, const QWidget* c) {
    return window->rect().contains(QRect(c->mapTo(window, QPoint(0, 0)), c->size()));
}

} // namespace

class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void mainWindow();
    void everyWindow_data();
    void everyWindow();
    void scaledPaletteTakesPressesInItsOwnPixels();
    void paletteIconsSharp();
    void stampSheetSharp();
    void mapShownOneToOne();
};

void TestScreenFit::mainWindow() {
    ScreenWindow f;
    frmmap5& w = *f.w;
    const QRect frame = outer(&w);
    QVERIFY2(screenArea().contains(frame),
             qPrintable(describe(frame) + " on " + describe(screenArea())));
    // The designed size where it fits, else the largest that does.
    const QSize designed(792, 554 + w.menuBar()->sizeHint().height());
    QCOMPARE(w.size(), designed.boundedTo(screenArea().size().shrunkBy(ScreenFit::frameOf(&w))));

    // The palette whole under the menu bar, and everything on it; the stamp panels too.
    const MainControls& ui = w.controls();
    const QRect client = ui.client->rect();
    QVERIFY2(client.contains(ui.pictool->geometry()), qPrintable(describe(ui.pictool->geometry())));
    for (QWidget* c : ui.pictool->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(wholeIn(ui.pictool, c),
                 qPrintable(c->metaObject()->className() + QStringLiteral(" at ") +
                            describe(c->geometry())));
    QVERIFY(wholeIn(ui.client, ui.cmdend));
    if (w.innerHeight() >= 530) QCOMPARE(w.paletteScale().s, 1.0);
    f.chooseTool(11);
    QVERIFY(ui.picstampmain->isVisible());
    QVERIFY(client.contains(ui.picstampmain->geometry()));
    ui.lbl1[10]->clicked();
    QVERIFY(ui.picstampdai->isVisible());
    QVERIFY(client.contains(ui.picstampdai->geometry()));
    QVERIFY(wholeIn(ui.client, ui.imgright));

    // The canvas usable: most of the window beside the palette, its far corner in reach.
    QVERIFY(client.width() - w.canvasHome() >= client.width() * 2 / 3);
    ui.HScroll1->setValue(ui.HScroll1->maximum());
    ui.VScroll1->setValue(ui.VScroll1->maximum());
    QVERIFY(ui.picmain->geometry().right() < client.width());
    QVERIFY(ui.picmain->geometry().bottom() < client.height());
    QVERIFY(ui.picmain->geometry().left() >= w.canvasHome() - ui.HScroll1->maximum());
}

void TestScreenFit::everyWindow_data() {
    QTest::addColumn<QString>("window");
    for (const char* name :
         {"keyboard", "photo", "big stamps", "user stamps", "map size", "full view"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestScreenFit::everyWindow() {
    QFETCH(QString, window);
    ScreenWindow f;
    QTemporaryDir anthyHome;
    std::unique_ptr<QWidget> owned;
    QWidget* w = nullptr;
    QList<const QWidget*> whole; // what must show whole in the window
    if (window == "keyboard") {
        auto* kb = new frmkeyboard(f.w->editor().textHost(), f.w.get(), anthyHome.path());
        owned.reset(kb);
        w = kb;
        whole = {kb->Text1,  kb->lbl1[1],   kb->lbl1[81], kb->lbl1[85],
                 kb->Label2, kb->cmdookisa, kb->cmdkettei};
    } else if (window == "photo") {
        auto* photo = new frmgazou(f.w->editor(), f.w.get());
        owned.reset(photo);
        w = photo;
        whole = {photo->cmdopen, photo->ophani[1], photo->op1[9], photo->txtsize, photo->cmdkettei};
    } else if (window == "big stamps") {
        f.w->controls().menus.mnudaistamp->trigger();
        frmstamp* s = f.w->bigStampWindow();
        w = s;
        whole = {s->picstampdai, s->cmdtugi, s->cmdkimeru, s->cmdcancel};
    } else if (window == "user stamps") {
        f.w->controls().menus.mnuyuza->trigger();
        frmuser* u = f.w->userStampWindow();
        w = u;
        whole = {u->pic1[9], u->opsize[3]};
    } else if (window == "map size") {
        f.w->controls().menus.mnuookisa->trigger();
        auto* d = qobject_cast<frmookisa*>(f.services.shownWindows.last().window);
        w = d;
        whole = {d->Text2, d->Command1, d->Command2};
    } else {
        f.w->controls().menus.mnuhyoji->trigger();
        w = f.w->fullView().view();
    }
    QVERIFY(w);
    ScreenWindow::settle(w);
    const QRect frame = outer(w);
    QVERIFY2(screenArea().contains(frame),
             qPrintable(describe(frame) + " on " + describe(screenArea())));
    for (const QWidget* c : whole)
        QVERIFY2(wholeIn(w, c), qPrintable(c->metaObject()->className() +
                                           QStringLiteral(" outside ") + describe(w->rect())));
    if (window == "keyboard") {
        // Scaled down only where the screen has too little room, keys keeping their proportions.
        auto* kb = static_cast<frmkeyboard*>(w);
        QCOMPARE(kb->lbl1[1]->width(), kb->lbl1[1]->height());
        if (kb->layoutScale().s < 1)
            QVERIFY(kb->height() + ScreenFit::frameOf(kb).top() + ScreenFit::frameOf(kb).bottom() >=
                    screenArea().height() - 1);
    }
    if (window == "full view") QCOMPARE(frame, screenArea());
}

// A window too low for the palette shows it at half its size: presses on the
// panels, the sheets and the buttons still count in their own pixels.
void TestScreenFit::scaledPaletteTakesPressesInItsOwnPixels() {
    ScreenWindow f;
    frmmap5& w = *f.w;
    w.resize(792, 265 + w.menuBar()->sizeHint().height());
    QCOMPARE(w.paletteScale().s, 0.5);
    const MainControls& ui = w.controls();
    QCOMPARE(ui.pictool->geometry(), QRect(0, 0, 39, 265));
    QCOMPARE(w.canvasHome(), 39);
    QCOMPARE(ui.picmain->pos(), QPoint(39, 0));
    // Cell 1 of the thickness grid is 23 to 46 in the panel, 11.5 to 23 on the screen.
    sendMouse(ui.picfutosa, QEvent::MouseButtonPress, QPoint(17, 3), Qt::LeftButton,
              Qt::LeftButton);
    QCOMPARE(f.lines().futosa, 1);
    // Column 1 of the first page of the sheet: 33 to 66 in the sheet.
    f.chooseTool(11);
    ui.lbl1[0]->clicked();
    sendMouse(ui.picstamp[0], QEvent::MouseButtonPress, QPoint(24, 5), Qt::LeftButton,
              Qt::LeftButton);
    QCOMPARE(f.map().stampleft, 33.f);
    // Paging moves the sheet by two columns at the palette's scale.
    ui.imgright->clicked();
    QCOMPARE(ui.picstamp[0]->left(), -66);
    QCOMPARE(ui.picstamp[0]->x(), -33);
    // Back at its designed height the palette is whole at its designed size again.
    w.resize(792, 554 + w.menuBar()->sizeHint().height());
    QCOMPARE(w.paletteScale().s, 1.0);
    QCOMPARE(ui.picstamp[0]->x(), -66);
    QCOMPARE(ui.picmain->pos(), QPoint(78, 0));
}

// The tool images come from the rendering made for the screen's pixel ratio:
// at 1x, 2x and 3x the button shows its pixels unchanged.
void TestScreenFit::paletteIconsSharp() {
    const double dpr = pixelRatio();
    if (dpr != std::floor(dpr))
        QSKIP("fractional ratios show a reduction of the next larger rendering");
    ScreenWindow f;
    f.w->resize(792, 554 + f.w->menuBar()->sizeHint().height());
    const int d = int(dpr);
    const QImage shown =
        f.w->controls().imgtool[2]->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QString name = d == 1 ? QStringLiteral(":/icons/tool2.png")
                                : QStringLiteral(":/icons/tool2@%1x.png").arg(d);
    const QImage source = QImage(name).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(source.size(), QSize(34, 34) * d);
    QCOMPARE(shown.size(), QSize(36, 36) * d);
    int opaque = 0;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            if (qAlpha(source.pixel(x, y)) == 255) {
                ++opaque;
                QCOMPARE(shown.pixel(x + d, y + d), source.pixel(x, y));
            }
    QVERIFY(opaque > source.width() * source.height() / 2);
}

// The stamp window shows the sheet drawn at twice its size on a 2x screen.
void TestScreenFit::stampSheetSharp() {
    const double dpr = pixelRatio();
    if (dpr != 1 && dpr != 2)
        QSKIP("the sheets come at 1x and 2x; between, a reduction of the 2x one");
    ScreenWindow f;
    f.w->resize(792, 554 + f.w->menuBar()->sizeHint().height());
    f.chooseTool(11);
    f.w->controls().lbl1[0]->clicked();
    const QImage shown =
        f.w->controls().picstamp[0]->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage source = QImage(dpr == 2 ? QStringLiteral(":/stamps/stamp0@2x.png")
                                          : QStringLiteral(":/stamps/stamp0.png"))
                              .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(source.size(), QSize(738, 332) * dpr);
    // The two columns in view.
    const QRect view(0, 0, int(66 * dpr), int(330 * dpr));
    QCOMPARE(shown.copy(view), source.copy(view));
}

// The map is 640 x 480 device-independent pixels at every scale, its pixels
// enlarged whole: a one-pixel checkerboard shows only black and white, in blocks
// of the ratio's size at 2x, and a repaint of a part matches the whole.
void TestScreenFit::mapShownOneToOne() {
    ScreenWindow f;
    QImage checker(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            checker.setPixel(x, y, (x + y) % 2 ? 0xFF000000u : 0xFFFFFFFFu);
    f.canvas().picmain().setPicture(checker);
    PicMain* view = f.w->controls().picmain;
    view->showAll();
    QCOMPARE(view->size(), QSize(640, 480));
    const double dpr = pixelRatio();
    QImage whole(view->size() * dpr, QImage::Format_RGB32);
    whole.setDevicePixelRatio(dpr);
    view->render(&whole);
    int black = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb c = whole.pixel(x, y) & 0xFFFFFF;
            QVERIFY2(c == 0 || c == 0xFFFFFF,
                     qPrintable(QStringLiteral("blended at %1,%2").arg(x).arg(y)));
            black += c == 0;
        }
    // Half, or at 1.5 (pixels alternately one and two wide) four ninths.
    const double share = double(black) / (whole.width() * whole.height());
    QVERIFY2(share > 0.4 && share < 0.6, qPrintable(QString::number(share)));
    if (dpr == 2)
        for (int y = 0; y < 480; y += 7)
            for (int x = 0; x < 640; x += 5)
                for (int k = 0; k < 4; ++k)
                    QCOMPARE(whole.pixel(2 * x + k % 2, 2 * y + k / 2), checker.pixel(x, y));
    // A part painted alone (a stroke's repaint) gives the same pixels as the whole.
    QImage part = whole.copy();
    part.setDevicePixelRatio(dpr);
    {
        QPainter p(&part);
        p.fillRect(QRectF(0, 0, 640, 480), Qt::red);
    }
    const QList<QRect> parts{QRect(101, 33, 57, 91), QRect(0, 0, 3, 3), QRect(333, 251, 307, 229)};
    for (const QRect& r : parts)
        view->render(&part, r.topLeft(), QRegion(r));
    // Compared on the device pixels wholly inside each part.
    for (const QRect& r : parts) {
        const QRect px(QPoint(int(std::ceil(r.x() * dpr)), int(std::ceil(r.y() * dpr))),
                       QPoint(int(std::floor((r.right() + 1) * dpr)) - 1,
                              int(std::floor((r.bottom() + 1) * dpr)) - 1));
        QCOMPARE(part.copy(px), whole.copy(px));
    }
}

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
