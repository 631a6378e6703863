// The stamp palette: the category panel opens the stamp window on two columns of
// the current sheet, the arrows page through it, a press on the sheet chooses the
// stamp under the pointer, and the menu switches between the two sheets.
#include "app/frmmap5.h"

namespace {

constexpr int kColumnPair = 66; // two 33-pixel columns: one page of the stamp window
constexpr int kLastPage = -660; // the sheet's left edge on the page of columns 20 and 21

// Captions of the categories for sheet 0 once the child has been to sheet 1 and
// back (they differ from those at start), and for sheet 1.
const char* const kSheet0Captions[11] = {"たてもの1", "たてもの2", "たてもの3", "のりもの",
                                         "生き物",    "たべもの",  "グッズ",    "草や花",
                                         "地図記号",  "地図記号",  "そのほか"};
const char* const kSheet1Captions[11] = {"生き物1",  "生き物2",  "花",         "人，手",
                                         "国のはた", "矢印",     "ひょうしき", "グッズ１",
                                         "グッズ２", "ふうけい", "もよう"};

QImage sheetArt(const QString& name) {
    return QImage(QStringLiteral(":/stamps/%1.png").arg(name))
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

void frmmap5::connectStampPalette() {
    for (size_t k = 0; k < 2; ++k) {
        canvas.picstamp[k] = sheetArt(QStringLiteral("stamp%1").arg(k));
        canvas.picstampm[k] = sheetArt(QStringLiteral("stampmask%1").arg(k));
        picstamp[k]->setPicture(canvas.picstamp[k]);
        // Exactly two columns show: none of the next column peeks in at the right.
        picstamp[k]->setViewWidth(kColumnPair);
        const int index = int(k);
        connect(picstamp[k], &StampSheetView::pressed, this,
                [this, index](int button, float x, float y) {
                    picstamp_MouseDown(index, button, x, y);
                });
        connect(picstamp[k], &StampSheetView::clicked, this,
                [this, index] { picstamp_Click(index); });
    }
    for (int i = 0; i < 11; ++i)
        connect(lbl1[size_t(i)], &LabelButton::clicked, this, [this, i] { lbl1_Click(i); });
    // The closing crosses stay readable on their blue bars.
    lbl0->setTextColor(0xFFFFFF);
    lblkesu->setTextColor(0xFFFFFF);
    connect(lbl0, &LabelButton::clicked, this, &frmmap5::lbl0_Click);
    connect(lblkesu, &LabelButton::clicked, this, &frmmap5::lblkesu_Click);
    // The arrows show a border only while pressed.
    for (ImageButton* arrow : {imgleft, imgright}) {
        arrow->setBorder(false);
        connect(arrow, &ImageButton::pressed, arrow, [arrow](int) { arrow->setBorder(true); });
        connect(arrow, &ImageButton::released, arrow, [arrow](int) { arrow->setBorder(false); });
    }
    connect(imgleft, &ImageButton::clicked, this, &frmmap5::imgleft_Click);
    connect(imgright, &ImageButton::clicked, this, &frmmap5::imgright_Click);
    connect(menus.mnustampchange, &QAction::triggered, this, &frmmap5::mnustampchange_Click);
}

void frmmap5::bitmapnumber(float X, float Y) {
    // Strict on every side: a point on a multiple of 33 chooses nothing new, and the
    // one-pixel gap after each cell belongs to the cell left of it or above it.
    for (int m = 0; m <= 9; ++m) {
        for (int n = 0; n <= 21; ++n) {
            if (X > 33 * n && X < 33 * (n + 1) && Y > 33 * m && Y < 33 * (m + 1)) {
                map.stampleft = float(33 * n);
                map.stamptop = float(33 * m);
            }
        }
    }
    picstamp[size_t(canvas.stampdaibango)]->setFrame(QPointF(map.stampleft, map.stamptop));
}

void frmmap5::lbl1_Click(int i) {
    StampSheetView* sheet = picstamp[size_t(canvas.stampdaibango)];
    picstampdai->show();
    picstampdai->raise();
    sheet->show();
    picstampmain->hide();
    if (i >= 0 && i <= 10) sheet->move(-kColumnPair * i, sheet->y());
}

void frmmap5::lbl0_Click() {
    picstampmain->hide();
}

void frmmap5::lblkesu_Click() {
    picstampdai->hide();
}

void frmmap5::imgleft_Click() {
    map.toolstate = 11;
    setPaletteBorders(imgtool[11]);
    StampSheetView* sheet = picstamp[size_t(canvas.stampdaibango)];
    if (sheet->x() < 0) sheet->move(sheet->x() + kColumnPair, sheet->y());
}

void frmmap5::imgright_Click() {
    map.toolstate = 11;
    setPaletteBorders(imgtool[11]);
    StampSheetView* sheet = picstamp[size_t(canvas.stampdaibango)];
    if (sheet->x() > kLastPage) sheet->move(sheet->x() - kColumnPair, sheet->y());
}

void frmmap5::picstamp_MouseDown(int, int button, float x, float y) {
    if (button != 1) return;
    picstamp[size_t(canvas.stampdaibango)]->setFrameVisible(true);
    bitmapnumber(x, y);
    canvas.ov.Shape4.border = 0x000000;
    canvas.ov.Shape4.width = 1;
    canvas.ov.Shape4.visible = true;
    overlaysChanged();
}

void frmmap5::picstamp_Click(int) {
    map.toolstate = 11;
    setPaletteBorders(imgtool[11]);
}

void frmmap5::mnustampchange_Click() {
    const char* const* captions;
    if (canvas.stampdaibango != 0) {
        canvas.stampdaibango = 0;
        captions = kSheet0Captions;
    } else {
        canvas.stampdaibango = 1;
        captions = kSheet1Captions;
    }
    const size_t now = size_t(canvas.stampdaibango);
    picstamp[now]->show();
    picstamp[1 - now]->hide();
    for (size_t i = 0; i < 11; ++i)
        lbl1[i]->setText(QString::fromUtf8(captions[i]));
    // The new sheet starts on its first cell and its first two columns.
    map.stampleft = 0;
    map.stamptop = 0;
    picstamp[now]->setFrame(QPointF(0, 0));
    picstamp[now]->setFrameVisible(true);
    picstamp[now]->move(0, picstamp[now]->y());
}
