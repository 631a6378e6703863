// Creating the main window's controls and placing them at their fixed places,
// at the palette's scale when the window is too low for them.
#include "app/frmmap5.h"

#include "canvas/ScrollRanges.h"
#include "editor/ToolChoice.h"
#include "lines/Choosers.h"
#include "platform/TouchHold.h"

namespace {

// A palette picture, with its renderings at two and three times the size for
// screens scaled to 150 % and more.
QIcon art(const QString& name) {
    QIcon icon;
    for (const char* suffix : {"", "@2x", "@3x"}) {
        const QString path = QStringLiteral(":/icons/%1%2.png").arg(name, QLatin1String(suffix));
        // Kept by its size in pixels: the icon picks the one a button needs on its screen.
        QImage picture(path);
        picture.setDevicePixelRatio(1);
        if (!picture.isNull()) icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

// Auto-fill makes the widget paint its palette's Window colour. The colours here are written
// without alpha (0xC0C0C0 has alpha 0), so OR-ing 0xFF000000 makes them opaque rather than
// transparent.
void setBack(QWidget* w, QRgb colour) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor::fromRgb(colour | 0xFF000000u));
    w->setPalette(p);
}

void setPointSize(QWidget* w, double points, bool bold = false) {
    QFont f = w->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    w->setFont(f);
}

// A back of 0 means no style sheet and the platform look, so black cannot be asked for. Otherwise
// the colour goes in as six zero-padded hex digits (0x00FF00 gives #00ff00), and the button turns
// grey while pressed. NoFocus keeps focus away from these buttons.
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
// Indexed like kStartCaptions and ui_.lbl1: label i gets colour i.
const QRgb kCategoryColours[11] = {0xFFFF80, 0x80FF80, 0xC0C0C0, 0xFFFF80, 0x00FFFF, 0xFFFF00,
                                   0xC04000, 0x00FF00, 0xFF80FF, 0x00FF00, 0x00FFFF};

} // namespace

// Creates every control with its look and tooltip but no geometry; placeControls gives the places
// and set_form the first captions, so both must run after this.
void frmmap5::createControls() {
    ui_.client = new QWidget(this);
    setCentralWidget(ui_.client);
    setBack(ui_.client, 0xC0C0C0);

    ui_.picmain = new PicMain(editor_, ui_.client);
    ui_.pictool = new QWidget(ui_.client);
    setBack(ui_.pictool, 0xC0C0C0);

    static const char* const tips[12] = {"せんをひく",  "まっすぐなせんをひく", "みちをかく", "せんろをかく",
                                         "川をかく",    "しかくをかく",         "まるをかく", "しかくをぬる",
                                         "まるをぬる",  "けしごむ",             "ぬりつぶす", "スタンプ"};
    // Twelve palette buttons take the icons tool0 to tool11 and the tips in the same order.
    for (int i = 0; i < 12; ++i) {
        ui_.imgtool[size_t(i)] = new ImageButton(ui_.pictool);
        ui_.imgtool[size_t(i)]->setPicture(art(QStringLiteral("tool%1").arg(i)));
        ui_.imgtool[size_t(i)]->setToolTip(QString::fromUtf8(tips[i]));
    }
    // Only palette tools whose Tool reports a variant icon fill their slot. The others stay null,
    // and showVariantIcons skips null slots.
    for (int i = 0; i < kPaletteTools; ++i)
        if (const Tool* t = editor_.tool(paletteTool(i)); t && t->variantIcon())
            ui_.variantIcons[size_t(i)] = art(QString::fromLatin1(t->variantIcon()));

    ui_.imgcolor = new ImageButton(ui_.pictool);
    ui_.imgcolor->setPicture(art(QStringLiteral("color")));
    ui_.imgcolor->setToolTip(QStringLiteral("色を変える"));
    ui_.imgundo = new ImageButton(ui_.pictool);
    ui_.imgundo->setPicture(art(QStringLiteral("undo")));
    ui_.imgundo->setToolTip(QStringLiteral("やりなおす"));

    // The thickness panel and the road width panel share one place; the road panel starts hidden
    // and is shown only for tools that ask for it.
    ui_.picfutosa = new SurfaceView(&ui_.futosaPanel, ui_.pictool);
    ui_.picfutosa->setToolTip(QStringLiteral("線のふとさをかえる"));
    ui_.picroadwidth = new SurfaceView(&ui_.roadPanel, ui_.pictool);
    ui_.picroadwidth->setToolTip(QStringLiteral("ふとさをかえる"));
    ui_.picroadwidth->hide();
    // The railway labels are children of the thickness panel, so their places are measured from
    // its corner and they cover it while shown.
    ui_.lbljr = new LabelButton(QStringLiteral("ＪＲ"), ui_.picfutosa);
    ui_.lbljr->setBackColor(0x0000FF);
    ui_.lbljr->setSingleBorder(true);
    ui_.lbljr->hide();
    ui_.lblsitetu = new LabelButton(QStringLiteral("私鉄"), ui_.picfutosa);
    ui_.lblsitetu->setBackColor(0xFFFF00);
    ui_.lblsitetu->setSingleBorder(true);
    ui_.lblsitetu->hide();

    ui_.imgmoji = new ImageButton(ui_.pictool);
    ui_.imgmoji->setPicture(art(QStringLiteral("text")));
    ui_.imgmoji->setToolTip(QStringLiteral("文字をかく"));
    ui_.imgcopy = new ImageButton(ui_.pictool);
    ui_.imgcopy->setPicture(art(QStringLiteral("select")));
    ui_.imgcopy->setToolTip(QStringLiteral("コピーしたりはりつけたりします。"));
    ui_.lblclear = new LabelButton(QStringLiteral("×"), ui_.pictool);
    ui_.lblclear->setBackColor(0xFF00FF);
    ui_.lblclear->setToolTip(QStringLiteral("ぜんぶけす"));

    ui_.cmdinsatu = button(QStringLiteral("印刷"), ui_.pictool, 0x80FFFF);
    ui_.cmdsimau = button(QStringLiteral("保存"), ui_.pictool, 0x00FF00);
    ui_.cmdyobikomu = button(QStringLiteral("開く"), ui_.pictool, 0x00FFFF);
    ui_.cmdhyoji = button(QStringLiteral("表示"), ui_.pictool, 0xFF00FF);
    ui_.cmdend = button(QStringLiteral("END"), ui_.pictool, 0xFF0000);
    ui_.cmdend->setToolTip(QStringLiteral("おわりにする"));
    ui_.VScroll1 = new QScrollBar(Qt::Vertical, ui_.pictool);
    ui_.HScroll1 = new QScrollBar(Qt::Horizontal, ui_.pictool);
    for (QScrollBar* bar : {ui_.VScroll1, ui_.HScroll1}) {
        bar->setSingleStep(5);
        bar->setPageStep(10);
        bar->setFocusPolicy(Qt::NoFocus);
    }

    // The stamp category panel and the stamp window float over the canvas's left edge.
    ui_.picstampmain = new QWidget(ui_.client);
    setBack(ui_.picstampmain, 0x80FFFF);
    ui_.picstampmain->hide();
    ui_.lbl0 = new LabelButton(QStringLiteral("×"), ui_.picstampmain);
    ui_.lbl0->setBackColor(0x0000FF);
    ui_.lbl0->setToolTip(QStringLiteral("しまう"));
    // The eleven category labels start without text; set_form gives them their start captions.
    // Labels 7 to 9 are left-aligned, the rest centred.
    for (int i = 0; i < 11; ++i) {
        auto* l = new LabelButton(QString(), ui_.picstampmain);
        l->setBackColor(kCategoryColours[i]);
        l->setSingleBorder(true);
        l->setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック")));
        l->setAlignment((i >= 7 && i <= 9) ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
        ui_.lbl1[size_t(i)] = l;
    }
    ui_.picstampdai = new QWidget(ui_.client);
    setBack(ui_.picstampdai, 0xC0C0C0);
    ui_.picstampdai->hide();
    ui_.lblkesu = new LabelButton(QStringLiteral("×"), ui_.picstampdai);
    ui_.lblkesu->setBackColor(0x0000FF);
    ui_.lblkesu->setToolTip(QStringLiteral("しまう"));
    for (int k = 0; k < 2; ++k) {
        ui_.picstamp[size_t(k)] = new StampSheetView(ui_.picstampdai);
        ui_.picstamp[size_t(k)]->hide();
    }
    // Label 1 (×１) starts yellow, the colour markScale gives the marked scale.
    static const char* const scaleCaptions[4] = {"1/2", "×１", "×２", "×３"};
    for (int i = 0; i < 4; ++i) {
        auto* l = new LabelButton(QString::fromUtf8(scaleCaptions[i]), ui_.picstampdai);
        l->setBackColor(i == 1 ? 0xFFFF00 : 0xFFFFFF);
        l->setSingleBorder(true);
        ui_.lblookisa[size_t(i)] = l;
    }
    ui_.lblookisa[1]->setToolTip(QStringLiteral("おおきさをかえる"));
    ui_.imgleft = new ImageButton(ui_.picstampdai);
    ui_.imgleft->setPicture(art(QStringLiteral("left")));
    ui_.imgleft->setToolTip(QStringLiteral("スタンプをかえる"));
    ui_.imgright = new ImageButton(ui_.picstampdai);
    ui_.imgright->setPicture(art(QStringLiteral("right")));
    ui_.imgright->setToolTip(QStringLiteral("スタンプをかえる"));

    // A finger or a pen held still on the canvas or a tool acts as the right button.
    TouchHold::attach(ui_.picmain);
    for (ImageButton* b : ui_.imgtool)
        TouchHold::attach(b);
}

// Takes width and height before left and top but hands them to scale_.rect as left, top, width,
// height. For example, set_cont(pictool, 78, 530, 0, 0) asks for rect(0, 0, 78, 530).
void frmmap5::set_cont(QWidget* cont, int width, int height, int left, int top) {
    cont->setGeometry(scale_.rect(left, top, width, height));
}

int frmmap5::canvasHome() const {
    return scale_.px(scrollranges::kCanvasHome);
}

void frmmap5::set_form() {
    // The scroll ranges, the choosers without markers and the categories' captions;
    // placeControls places everything at the palette's scale.
    ui_.HScroll1->setRange(-76, 76);
    ui_.VScroll1->setRange(0, 130);
    placeControls();
    choosers::draw_picwide(ui_.futosaPanel);
    for (int i = 0; i < 11; ++i)
        ui_.lbl1[size_t(i)]->setText(QString::fromUtf8(kStartCaptions[i]));
    choosers::draw_roadwidth(ui_.roadPanel);
    // The panels stack above the canvas.
    ui_.picmain->lower();
    ui_.pictool->raise();
    ui_.picstampdai->raise();
    ui_.picstampmain->raise();
}

void frmmap5::placeControls() {
    // The palette and the canvas right of it, where the scroll bars have put it.
    set_cont(ui_.pictool, 78, 530, 0, 0);
    // The canvas size comes from the map size without going through scale_. Its left follows
    // canvasHome minus the horizontal value; with a horizontal value of 10, the canvas sits 10
    // pixels left of its home.
    ui_.picmain->setGeometry(canvasHome() - ui_.HScroll1->value(), -ui_.VScroll1->value(),
                             editor_.mapSize().width(), editor_.mapSize().height());
    set_cont(ui_.HScroll1, 72, 22, 0, 498);
    // The road width panel, the tool images and the thickness panel.
    set_cont(ui_.picroadwidth, 72, 72, 0, 252);
    // A grid of two columns of 36: tool 5 goes to left 36, top 72. The twelve tools fill rows 0 to
    // 5 and end at 216, where the colour and undo buttons start.
    for (int i = 0; i < 12; ++i) set_cont(ui_.imgtool[size_t(i)], 36, 36, 36 * (i % 2), 36 * (i / 2));
    set_cont(ui_.imgcolor, 36, 36, 0, 216);
    set_cont(ui_.imgundo, 36, 36, 36, 216);
    // Same rectangle as the road width panel; imgtool_MouseUp decides which of the two shows.
    set_cont(ui_.picfutosa, 72, 72, 0, 252);
    for (SurfaceView* panel : {ui_.picfutosa, ui_.picroadwidth})
        panel->setScale(scale_.s);
    // The railway labels over the thickness panel, the small images and the buttons.
    set_cont(ui_.lbljr, 72, 36, 0, 0);
    set_cont(ui_.lblsitetu, 72, 36, 0, 36);
    set_cont(ui_.imgmoji, 24, 24, 0, 324);
    set_cont(ui_.imgcopy, 24, 24, 24, 324);
    set_cont(ui_.lblclear, 24, 24, 48, 324);
    set_cont(ui_.cmdinsatu, 68, 24, 2, 348);
    set_cont(ui_.cmdsimau, 68, 24, 2, 372);
    set_cont(ui_.cmdyobikomu, 68, 24, 2, 396);
    set_cont(ui_.cmdhyoji, 48, 24, 2, 420);
    set_cont(ui_.cmdend, 48, 24, 2, 444);
    // Right of the 48-wide 表示 and END buttons, which end at 50.
    set_cont(ui_.VScroll1, 18, 72, 52, 420);
    // The stamp category panel.
    set_cont(ui_.picstampmain, 76, 372, 74, 0);
    set_cont(ui_.lbl0, 70, 12, 0, 0);
    // Stacked under the 12-high close bar: label i has its top at 12 + 32·i, so label 10 runs from
    // 332 to 364, inside the panel's 372.
    for (int i = 0; i < 11; ++i)
        set_cont(ui_.lbl1[size_t(i)], 70, 32, 0, 12 + 32 * i);
    // The stamp window with its sheets, scale labels and arrows.
    set_cont(ui_.picstampdai, 69, 406, 78, 0);
    set_cont(ui_.lblkesu, 68, 12, 0, 0);
    for (StampSheetView* sheet : ui_.picstamp) {
        // Each sheet is 726 wide inside a 69-wide window, and its left is passed back as it is, so
        // placing again does not move the page being shown.
        set_cont(sheet, 726, 332, sheet->left(), 12);
        sheet->setScale(scale_.s);
    }
    set_cont(ui_.lblookisa[0], 34, 14, 0, 344);
    set_cont(ui_.lblookisa[1], 34, 14, 34, 344);
    set_cont(ui_.lblookisa[2], 34, 14, 0, 358);
    set_cont(ui_.lblookisa[3], 34, 14, 34, 358);
    set_cont(ui_.imgleft, 34, 32, 0, 374);
    set_cont(ui_.imgright, 34, 32, 34, 374);
    // Font sizes.
    for (QPushButton* b : {ui_.cmdyobikomu, ui_.cmdsimau, ui_.cmdinsatu, ui_.cmdend})
        setPointSize(b, scale_.points(14));
    setPointSize(ui_.cmdhyoji, scale_.points(12));
    setPointSize(ui_.lblsitetu, scale_.points(16), true);
    setPointSize(ui_.lbljr, scale_.points(16), true);
    setPointSize(ui_.lblclear, scale_.points(14), true);
    for (LabelButton* l : ui_.lbl1)
        setPointSize(l, scale_.points(9), true);
    for (LabelButton* l : {ui_.lbl0, ui_.lblkesu})
        setPointSize(l, scale_.points(8), true);
    for (LabelButton* l : ui_.lblookisa)
        setPointSize(l, scale_.points(8));
}

void frmmap5::connectControls() {
    for (int i = 0; i < 12; ++i) {
        ImageButton* b = ui_.imgtool[size_t(i)];
        // The pressed and released signals pass the mouse button on; imgtool_MouseUp treats the
        // right button as the variant toggle.
        connect(b, &ImageButton::pressed, this, [this, i](int button) { imgtool_MouseDown(i, button); });
        connect(b, &ImageButton::moved, this,
                [this] { ToolChoice(editor_).palettePointerMoved(); });
        connect(b, &ImageButton::released, this, [this, i](int button) { imgtool_MouseUp(i, button); });
    }
    connect(ui_.menus.mnuend, &QAction::triggered, this, &QWidget::close);
    connect(ui_.cmdend, &QPushButton::clicked, this, &QWidget::close);
    // Scroll bars shift the canvas inside the window.
    connect(ui_.VScroll1, &QScrollBar::valueChanged, this, [this](int v) { ui_.picmain->move(ui_.picmain->x(), -v); });
    connect(ui_.HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        // Measured from the canvas's home right of the palette (78 at its designed
        // size), so the range stays the same whatever height the window is given.
        ui_.picmain->move(canvasHome() - v, ui_.picmain->y());
    });
}
