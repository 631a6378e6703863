// The stamp palette: the category panel opens the stamp window on two columns of
// the current sheet, the arrows page through it, a press on the sheet chooses the
// stamp under the pointer, and the menu switches between the two sheets.
#include "app/frmmap5.h"

#include "editor/StampCommands.h"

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

// The sheet as the stamp window shows it where the screen has the pixels for it.
QImage sharperSheet(int k) {
    return QImage(QStringLiteral(":/stamps/stamp%1@2x.png").arg(k))
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

void frmmap5::connectStampPalette() {
    const StampPictures& pictures = editor_.stampPictures();
    for (size_t k = 0; k < 2; ++k) {
        StampSheetView* sheet = ui_.picstamp[k];
        sheet->setPicture(pictures.picstamp[k], sharperSheet(int(k)));
        // Exactly two columns show: none of the next column peeks in at the right.
        sheet->setViewWidth(kColumnPair);
        connect(sheet, &StampSheetView::pressed, this,
                [this](int button, float x, float y) { picstamp_MouseDown(button, x, y); });
        connect(sheet, &StampSheetView::clicked, this,
                [this] { StampCommands(editor_).chooseStampTool(); });
    }
    for (int i = 0; i < 11; ++i)
        connect(ui_.lbl1[size_t(i)], &LabelButton::clicked, this, [this, i] { lbl1_Click(i); });
    // The closing crosses stay readable on their blue bars.
    ui_.lbl0->setTextColor(0xFFFFFF);
    ui_.lblkesu->setTextColor(0xFFFFFF);
    connect(ui_.lbl0, &LabelButton::clicked, ui_.picstampmain, &QWidget::hide);
    connect(ui_.lblkesu, &LabelButton::clicked, ui_.picstampdai, &QWidget::hide);
    // The arrows show a border only while pressed.
    for (ImageButton* arrow : {ui_.imgleft, ui_.imgright}) {
        arrow->setBorder(false);
        connect(arrow, &ImageButton::pressed, arrow, [arrow](int) { arrow->setBorder(true); });
        connect(arrow, &ImageButton::released, arrow, [arrow](int) { arrow->setBorder(false); });
    }
    connect(ui_.imgleft, &ImageButton::clicked, this, &frmmap5::imgleft_Click);
    connect(ui_.imgright, &ImageButton::clicked, this, &frmmap5::imgright_Click);
    connect(ui_.menus.mnustampchange, &QAction::triggered, this, &frmmap5::mnustampchange_Click);
}

void frmmap5::lbl1_Click(int i) {
    StampSheetView* sheet = ui_.picstamp[size_t(editor_.currentSheet())];
    ui_.picstampdai->show();
    ui_.picstampdai->raise();
    sheet->show();
    ui_.picstampmain->hide();
    if (i >= 0 && i <= 10) sheet->setLeft(-kColumnPair * i);
}

void frmmap5::imgleft_Click() {
    StampCommands(editor_).chooseStampTool();
    StampSheetView* sheet = ui_.picstamp[size_t(editor_.currentSheet())];
    if (sheet->left() < 0) sheet->setLeft(sheet->left() + kColumnPair);
}

void frmmap5::imgright_Click() {
    StampCommands(editor_).chooseStampTool();
    StampSheetView* sheet = ui_.picstamp[size_t(editor_.currentSheet())];
    if (sheet->left() > kLastPage) sheet->setLeft(sheet->left() - kColumnPair);
}

void frmmap5::picstamp_MouseDown(int button, float x, float y) {
    if (button != PointerEvent::Left) return;
    StampSheetView* sheet = ui_.picstamp[size_t(editor_.currentSheet())];
    sheet->setFrameVisible(true);
    StampCommands(editor_).chooseStampCell(x, y);
    const MapState& map = editor_.map();
    sheet->setFrame(QPointF(map.stampleft, map.stamptop));
}

void frmmap5::mnustampchange_Click() {
    const size_t now = size_t(StampCommands(editor_).switchStampSheet());
    const char* const* captions = now == 0 ? kSheet0Captions : kSheet1Captions;
    ui_.picstamp[now]->show();
    ui_.picstamp[1 - now]->hide();
    for (size_t i = 0; i < 11; ++i) ui_.lbl1[i]->setText(QString::fromUtf8(captions[i]));
    // The new sheet starts on its first two columns with its first cell framed.
    ui_.picstamp[now]->setFrame(QPointF(0, 0));
    ui_.picstamp[now]->setFrameVisible(true);
    ui_.picstamp[now]->setLeft(0);
}
