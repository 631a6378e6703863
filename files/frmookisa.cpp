/*
 * Builds the map-size dialog from twip positions converted at the screen's DPI, placed below a
 * menu bar whose height shifts every control down. ScreenFit sizes and centres the window within
 * the screen's free area and resizes the menu bar along with it. The boxes start from the editor's
 * map size. きめる, from the button, the menu or Enter, hands both texts to the file commands, which
 * accept or refuse them.
 */
#include "files/frmookisa.h"

#include "editor/MapEditor.h"
#include "files/MapFiles.h"
#include "platform/ScreenFit.h"
#include "platform/vbmath.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {
// 1440 twips make an inch: at 96 DPI, 3810 twips give 3810 × 96 / 1440 = 254 pixels.
int twips(double t, double dpi) {
    return vbround(t * dpi / 1440.0);
}
} // namespace

frmookisa::frmookisa(MapEditor& editor, MapFiles& files, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      editor_(editor), files_(files), dpi_(editor.services().screenDpi()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("絵の大きさを変えます。"));
    // A zero or negative DPI would give every control a zero or negative size, so it falls back to
    // 96.
    if (dpi_ <= 0) dpi_ = 96;

    menu = new QMenuBar(this);
    QMenu* mnufile = menu->addMenu(QStringLiteral("えらぶ"));
    mnukimeru = mnufile->addAction(QStringLiteral("きめる"));
    mnucancel = mnufile->addAction(QStringLiteral("やめる"));
    // A top-level item that acts on a click, without a list.
    mnutyui = menu->addAction(QStringLiteral("ちゅうい"));
    // Taken before any control is placed, since set_cont offsets each one by it.
    menuHeight_ = menu->sizeHint().height();

    Label1 = new QLabel(QStringLiteral("たての長さ"), this);
    Text1 = new QLineEdit(this);
    // Only the lengths are capped here; the numbers themselves are checked by applyMapSize.
    Text1->setMaxLength(3);
    Label2 = new QLabel(QStringLiteral("よこの長さ"), this);
    Text2 = new QLineEdit(this);
    Text2->setMaxLength(4);
    Command1 = new QPushButton(QStringLiteral("きめる"), this);
    // The default button, so Enter in either box runs Command1_Click.
    Command1->setDefault(true);
    Command1->setAutoDefault(true);
    Command2 = new QPushButton(QStringLiteral("やめる"), this);
    Command2->setAutoDefault(false);

    // The outer size as designed; the window manager's frame is extra. Centred on
    // the screen, within its free part.
    const QSize outer(twips(3810, dpi_), twips(2220, dpi_) + menuHeight_);
    // At 96 DPI the outer size is 254 pixels wide and 148 plus the menu bar high; the callback
    // fixes that size and stretches the menu bar across it.
    new ScreenFit(
        this, outer, windowfit::Placement::Centred,
        [this] { return editor_.services().screenArea(); },
        [this](QSize size) {
            setFixedSize(size);
            menu->setGeometry(0, 0, size.width(), menuHeight_);
        });
    // Text1's left of 1440 twips puts it one inch in, 96 pixels at 96 DPI.
    set_cont(Label1, 240, 240, 975, 495);
    set_cont(Text1, 1440, 120, 1455, 375);
    set_cont(Label2, 240, 960, 975, 375);
    set_cont(Text2, 1440, 840, 1455, 375);
    set_cont(Command1, 480, 1440, 1215, 375);
    set_cont(Command2, 2280, 1440, 1095, 375);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The boxes start from the map's size now.
    Text1->setText(QString::number(editor_.mapSize().height()));
    Text2->setText(QString::number(editor_.mapSize().width()));

    connect(Command1, &QPushButton::clicked, this, &frmookisa::Command1_Click);
    connect(mnukimeru, &QAction::triggered, this, &frmookisa::Command1_Click);
    // Cancelling closes without touching the map, and WA_DeleteOnClose then deletes the dialog.
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(mnucancel, &QAction::triggered, this, &QWidget::close);
    connect(mnutyui, &QAction::triggered, this, &frmookisa::mnutyui_Click);
    Text1->setFocus();
}

void frmookisa::set_cont(QWidget* cont, int left, int top, int width, int height) {
    // Positions below the menu bar, in twips.
    cont->setGeometry(twips(left, dpi_), menuHeight_ + twips(top, dpi_), twips(width, dpi_),
                      twips(height, dpi_));
}

void frmookisa::showModal(MapEditor& editor, MapFiles& files, QWidget* parent) {
    auto* dialog = new frmookisa(editor, files, parent);
    // A new dialog each time, freed on close through WA_DeleteOnClose.
    editor.services().showWindow(dialog, Services::WindowMode::Modal);
}

void frmookisa::Command1_Click() {
    // Height text first, then width; true means the size was taken, and the dialog goes.
    if (files_.applyMapSize(Text1->text(), Text2->text())) {
        close();
        return;
    }
    // Wrong numbers: both boxes start over, from the height.
    Text1->clear();
    Text2->clear();
    Text1->setFocus();
}

void frmookisa::mnutyui_Click() {
    // Lines of the message are broken with a lone carriage return.
    const QString cr(QChar(13));
    editor_.services().messageBox(QStringLiteral("がめんの大きさより大きい絵は") + cr +
                                      QStringLiteral("つくらないようにしましょう。") + cr +
                                      QStringLiteral("印刷できなくなります。"),
                                  QStringLiteral("大きすぎないように"), Services::Buttons::Ok);
}
