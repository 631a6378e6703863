// Creating the main window's controls and placing them at their fixed places.
#include "app/frmmap5.h"

#include "lines/Choosers.h"

#include <QFile>

namespace {

QPixmap art(const QString& name) {
    const QString path = QStringLiteral(":/icons/%1.png").arg(name);
    return QFile::exists(path) ? QPixmap(path) : QPixmap();
}

void setBack(QWidget* w, QRgb colour) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor::fromRgb(colour | 0xFF000000u));
    w->setPalette(p);
}

void setPointSize(QWidget* w, int points, bool bold = false) {
    QFont f = w->font();
    f.setPointSize(points);
    f.setBold(bold);
    w->setFont(f);
}

QPushButton* button(const QString& caption, QWidget* parent, QRgb back = 0) {
    auto* b = new QPushButton(caption, parent);
    b->setFocusPolicy(Qt::NoFocus);
    if (back) {
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: #%1; border: 1px solid #404040; }"
                                        "QPushButton:pressed { background-color: #808080; }")
                             .arg(back, 6, 16, QChar(u'0')));
    }
    return b;
}

// Captions of the stamp categories as the program starts.
const char* const kStartCaptions[11] = {"たてもの1", "たてもの2", "たてもの3", "のりもの",
                                         "いきもの",  "たべもの",  "そのほか1", "草や花",
                                         "地図記号",  "地図記号",  "そのほか２"};
const QRgb kCategoryColours[11] = {0xFFFF80, 0x80FF80, 0xC0C0C0, 0xFFFF80, 0x00FFFF, 0xFFFF00,
                                   0xC04000, 0x00FF00, 0xFF80FF, 0x00FF00, 0x00FFFF};

} // namespace

void frmmap5::createControls() {
    client = new QWidget(this);
    setCentralWidget(client);
    setBack(client, 0xC0C0C0);

    picmain = new PicMain(canvas, client);
    pictool = new QWidget(client);
    setBack(pictool, 0xC0C0C0);

    static const char* const tips[12] = {"せんをひく",  "まっすぐなせんをひく", "みちをかく", "せんろをかく",
                                         "川をかく",    "しかくをかく",         "まるをかく", "しかくをぬる",
                                         "まるをぬる",  "けしごむ",             "ぬりつぶす", "スタンプ"};
    for (int i = 0; i < 12; ++i) {
        imgtool[size_t(i)] = new ImageButton(pictool);
        imgtool[size_t(i)]->setPicture(art(QStringLiteral("tool%1").arg(i)));
        imgtool[size_t(i)]->setToolTip(QString::fromUtf8(tips[i]));
    }
    imgroadicon = art(QStringLiteral("roadfree"));
    imgkawaicon = art(QStringLiteral("riverstraight"));
    imgkesigomuicon = art(QStringLiteral("erasersquare"));

    imgcolor = new ImageButton(pictool);
    imgcolor->setPicture(art(QStringLiteral("color")));
    imgcolor->setToolTip(QStringLiteral("色を変える"));
    imgundo = new ImageButton(pictool);
    imgundo->setPicture(art(QStringLiteral("undo")));
    imgundo->setToolTip(QStringLiteral("やりなおす"));

    picfutosa = new SurfaceView(&futosaPanel, pictool);
    picfutosa->setToolTip(QStringLiteral("線のふとさをかえる"));
    picroadwidth = new SurfaceView(&roadPanel, pictool);
    picroadwidth->setToolTip(QStringLiteral("ふとさをかえる"));
    picroadwidth->hide();
    lbljr = new LabelButton(QStringLiteral("ＪＲ"), picfutosa);
    lbljr->setBackColor(0x0000FF);
    lbljr->setSingleBorder(true);
    lbljr->hide();
    lblsitetu = new LabelButton(QStringLiteral("私鉄"), picfutosa);
    lblsitetu->setBackColor(0xFFFF00);
    lblsitetu->setSingleBorder(true);
    lblsitetu->hide();

    imgmoji = new ImageButton(pictool);
    imgmoji->setPicture(art(QStringLiteral("text")));
    imgmoji->setToolTip(QStringLiteral("もじをかく"));
    imgcopy = new ImageButton(pictool);
    imgcopy->setPicture(art(QStringLiteral("select")));
    imgcopy->setToolTip(QStringLiteral("えらぶ"));
    lblclear = new LabelButton(QStringLiteral("×"), pictool);
    lblclear->setBackColor(0xFF00FF);
    lblclear->setToolTip(QStringLiteral("ぜんぶけす"));

    cmdinsatu = button(QStringLiteral("印刷"), pictool);
    cmdsimau = button(QStringLiteral("保存"), pictool);
    cmdyobikomu = button(QStringLiteral("開く"), pictool);
    cmdhyoji = button(QStringLiteral("表示"), pictool, 0xFF00FF);
    cmdend = button(QStringLiteral("END"), pictool, 0xFF0000);
    cmdend->setToolTip(QStringLiteral("おわりにする"));
    VScroll1 = new QScrollBar(Qt::Vertical, pictool);
    HScroll1 = new QScrollBar(Qt::Horizontal, pictool);
    for (QScrollBar* bar : {VScroll1, HScroll1}) {
        bar->setSingleStep(5);
        bar->setPageStep(10);
        bar->setFocusPolicy(Qt::NoFocus);
    }

    // The stamp category panel and the stamp window float over the canvas's left edge.
    picstampmain = new QWidget(client);
    setBack(picstampmain, 0x80FFFF);
    picstampmain->hide();
    lbl0 = new LabelButton(QStringLiteral("×"), picstampmain);
    lbl0->setBackColor(0x0000FF);
    lbl0->setToolTip(QStringLiteral("しまう"));
    setPointSize(lbl0, 8, true);
    for (int i = 0; i < 11; ++i) {
        auto* l = new LabelButton(QString(), picstampmain);
        l->setBackColor(kCategoryColours[i]);
        l->setSingleBorder(true);
        QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
        f.setPointSize(9);
        f.setBold(true);
        l->setFont(f);
        l->setAlignment((i >= 7 && i <= 9) ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
        lbl1[size_t(i)] = l;
    }
    picstampdai = new QWidget(client);
    setBack(picstampdai, 0xC0C0C0);
    picstampdai->hide();
    lblkesu = new LabelButton(QStringLiteral("×"), picstampdai);
    lblkesu->setBackColor(0x0000FF);
    lblkesu->setToolTip(QStringLiteral("しまう"));
    setPointSize(lblkesu, 8, true);
    for (int k = 0; k < 2; ++k) {
        picstamp[size_t(k)] = new StampSheetView(picstampdai);
        picstamp[size_t(k)]->hide();
    }
    static const char* const scaleCaptions[4] = {"1/2", "×１", "×２", "×３"};
    for (int i = 0; i < 4; ++i) {
        auto* l = new LabelButton(QString::fromUtf8(scaleCaptions[i]), picstampdai);
        l->setBackColor(i == 1 ? 0xFFFF00 : 0xFFFFFF);
        l->setSingleBorder(true);
        setPointSize(l, 8);
        lblookisa[size_t(i)] = l;
    }
    lblookisa[1]->setToolTip(QStringLiteral("おおきさをかえる"));
    imgleft = new ImageButton(picstampdai);
    imgleft->setPicture(art(QStringLiteral("left")));
    imgleft->setToolTip(QStringLiteral("スタンプをかえる"));
    imgright = new ImageButton(picstampdai);
    imgright->setPicture(art(QStringLiteral("right")));
    imgright->setToolTip(QStringLiteral("スタンプをかえる"));
}

void frmmap5::set_cont(QWidget* cont, int width, int height, int left, int top) {
    cont->setGeometry(left, top, width, height);
}

void frmmap5::set_form() {
    // 1.
    set_cont(pictool, 78, 530, 0, 0);
    set_cont(picmain, canvas.picmain.width(), canvas.picmain.height(), 78, 0);
    set_cont(HScroll1, 72, 22, 0, 498);
    HScroll1->setRange(-76, 76);
    VScroll1->setRange(0, 130);
    // 2.
    set_cont(picroadwidth, 72, 72, 0, 252);
    canvas.ov.Shape3.rect = QRectF(0, 0, 200, 200);
    for (int i = 0; i < 12; ++i) set_cont(imgtool[size_t(i)], 36, 36, 36 * (i % 2), 36 * (i / 2));
    set_cont(imgcolor, 36, 36, 0, 216);
    set_cont(imgundo, 36, 36, 36, 216);
    set_cont(picfutosa, 72, 72, 0, 252);
    // 3.
    choosers::draw_picwide(futosaPanel);
    // 4.
    set_cont(lbljr, 72, 36, 0, 0);
    set_cont(lblsitetu, 72, 36, 0, 36);
    set_cont(imgmoji, 24, 24, 0, 324);
    set_cont(imgcopy, 24, 24, 24, 324);
    set_cont(lblclear, 24, 24, 48, 324);
    set_cont(cmdinsatu, 68, 24, 2, 348);
    set_cont(cmdsimau, 68, 24, 2, 372);
    set_cont(cmdyobikomu, 68, 24, 2, 396);
    set_cont(cmdhyoji, 48, 24, 2, 420);
    set_cont(cmdend, 48, 24, 2, 444);
    set_cont(VScroll1, 18, 72, 52, 420);
    // 5.
    set_cont(picstampmain, 76, 372, 74, 0);
    set_cont(lbl0, 70, 12, 0, 0);
    for (int i = 0; i < 11; ++i) {
        set_cont(lbl1[size_t(i)], 70, 32, 0, 12 + 32 * i);
        lbl1[size_t(i)]->setText(QString::fromUtf8(kStartCaptions[i]));
    }
    // 6.
    set_cont(picstampdai, 69, 406, 78, 0);
    set_cont(lblkesu, 68, 12, 0, 0);
    for (QWidget* sheet : picstamp) set_cont(sheet, 726, 332, 0, 12);
    set_cont(lblookisa[0], 34, 14, 0, 344);
    set_cont(lblookisa[1], 34, 14, 34, 344);
    set_cont(lblookisa[2], 34, 14, 0, 358);
    set_cont(lblookisa[3], 34, 14, 34, 358);
    set_cont(imgleft, 34, 32, 0, 374);
    set_cont(imgright, 34, 32, 34, 374);
    // 8. Font sizes.
    for (QPushButton* b : {cmdyobikomu, cmdsimau, cmdinsatu, cmdend}) setPointSize(b, 14);
    setPointSize(cmdhyoji, 12);
    setPointSize(lblsitetu, 16, true);
    setPointSize(lbljr, 16, true);
    setPointSize(lblclear, 14, true);
    // 9.
    choosers::draw_roadwidth(roadPanel);
    picmain->lower();
    pictool->raise();
    picstampdai->raise();
    picstampmain->raise();
}

void frmmap5::connectControls() {
    for (int i = 0; i < 12; ++i) {
        ImageButton* b = imgtool[size_t(i)];
        connect(b, &ImageButton::pressed, this, [this, i](int button) { imgtool_MouseDown(i, button); });
        connect(b, &ImageButton::moved, this, [this, i] { imgtool_MouseMove(i); });
        connect(b, &ImageButton::released, this, [this, i](int button) { imgtool_MouseUp(i, button); });
    }
    connect(menus.mnuend, &QAction::triggered, this, &QWidget::close);
    connect(cmdend, &QPushButton::clicked, this, &QWidget::close);
    // Scroll bars shift the canvas inside the window.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { picmain->move(picmain->x(), -v); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        // Measured from the canvas's home at 78, so the range stays 2 to 154 whatever
        // height the window is given.
        picmain->move(78 - v, picmain->y());
    });
}
