/*
 * Builds the big-stamp window: a bordered box whose inside clips the stamp atlas, a hidden mask
 * atlas, a blue frame carried by the atlas, and three coloured buttons. Presses and clicks go to
 * the BigStampChooser member, and showChoice then puts the frame on the pending cell and slides
 * the atlas to the current page. Every position is written in the 410 x 400 design and scaled
 * through scale_. The ScreenFit callback sets scale_ before it calls set_form, which lays
 * everything out again, including the atlas scale and the button fonts.
 */
#include "stamps/frmstamp.h"

#include "editor/BigStampCommands.h"
#include "editor/MapEditor.h"
#include "platform/ScreenFit.h"
#include "stamps/frmstampAtlas.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>

namespace {
constexpr int kWidth = 410;
constexpr int kHeight = 400;

// Alpha is masked off so the colour prints as six zero-padded hex digits, e.g. 0x00FF00 gives
// "#00FF00".
QString colourStyle(QRgb colour) {
    return QStringLiteral("QPushButton { background-color: #%1; border: 2px outset #C0C0C0; }"
                          "QPushButton:pressed { border-style: inset; }")
        .arg(colour & 0xFFFFFF, 6, 16, QChar(u'0'));
}
} // namespace

frmstamp::frmstamp(MapEditor& editor, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      editor_(editor) {
    setWindowTitle(QStringLiteral("スタンプ"));
    setAttribute(Qt::WA_DeleteOnClose);

    const StampPictures& st = editor_.stampPictures();
    picstampdai = new QFrame(this);
    picstampdai->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The atlas lies inside the box's border, which clips it to six columns.
    inside_ = new QWidget(picstampdai);
    picstamp = new frmstampAtlas(inside_);
    // Shown from the atlas drawn at twice its size where the screen has the pixels.
    picstamp->setPicture(
        st.bigstamp,
        QImage(QStringLiteral(":/stamps/bigstamp@2x.png")).convertToFormat(QImage::Format_RGB32));
    // Parented to the window rather than to the clipped box, and never shown.
    picstampm = new frmstampAtlas(this);
    picstampm->setPicture(st.bigstampm);
    picstampm->hide();
    // A child of the atlas, so it travels with the atlas when the page turns, and its position is
    // taken relative to the atlas.
    Shape1 = new QFrame(picstamp);
    Shape1->setStyleSheet(
        QStringLiteral("QFrame { border: 3px solid #0000FF; background: transparent; }"));
    // Lets a press on the framed cell fall through to the atlas below.
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The button code is dropped, so a press with any mouse button chooses a cell.
    connect(picstamp, &frmstampAtlas::pressed, this,
            [this](int, float x, float y) { picstamp_MouseDown(x, y); });

    cmdtugi = new QPushButton(chooser_.pageCaption(), this);
    cmdtugi->setStyleSheet(colourStyle(0x00FF00));
    cmdkimeru = new QPushButton(QStringLiteral("けってい"), this);
    cmdkimeru->setStyleSheet(colourStyle(0xFFFF00));
    cmdcancel = new QPushButton(QStringLiteral("やめる"), this);
    cmdcancel->setStyleSheet(colourStyle(0xFF00FF));
    connect(cmdtugi, &QPushButton::clicked, this, [this] { cmdtugi_Click(); });
    connect(cmdkimeru, &QPushButton::clicked, this, [this] { cmdkimeru_Click(); });
    connect(cmdcancel, &QPushButton::clicked, this, [this] { cmdcancel_Click(); });

    // Load: 410 x 400, centred on the screen, or the largest size that fits there.
    const QSize designed(kWidth, kHeight);
    // The callback's order matters: set_form reads scale_, so scale_ must be updated first.
    new ScreenFit(
        this, designed, windowfit::Placement::Centred,
        [this] { return editor_.services().screenArea(); },
        [this, designed](QSize size) {
            setFixedSize(size);
            scale_ = DesignScale{windowfit::scaleToFit(designed, size)};
            set_form();
        });
}

void frmstamp::set_cont(QWidget* cont, int width, int height, int left, int top) {
    cont->setGeometry(scale_.rect(left, top, width, height));
}

void frmstamp::set_form() {
    // set_cont takes width and height before left and top, unlike scale_.rect.
    set_cont(picstampdai, 386, 323, 5, 5);
    // This must follow the box's geometry, since contentsRect depends on the box's current size
    // and border.
    inside_->setGeometry(picstampdai->contentsRect());
    // Placed at x 0 only for now; showChoice, called at the end, moves it to the current page.
    set_cont(picstamp, 770, 322, 0, 0);
    set_cont(picstampm, 770, 322, 5, 5);
    set_cont(cmdtugi, 70, 30, 30, 335);
    set_cont(cmdkimeru, 80, 30, 140, 335);
    set_cont(cmdcancel, 50, 30, 230, 335);
    for (frmstampAtlas* atlas : {picstamp, picstampm})
        atlas->setScale(scale_.s);
    // pointSizeF is -1 for a font sized in pixels, and then the button fonts are left alone.
    if (const double points = font().pointSizeF(); points > 0)
        for (QPushButton* b : {cmdtugi, cmdkimeru, cmdcancel}) {
            // Each pass starts from the window's own font, so repeated layouts do not compound the
            // scale.
            QFont f = font();
            f.setPointSizeF(scale_.points(points));
            b->setFont(f);
        }
    showChoice();
}

void frmstamp::showChoice() {
    const QPoint cell = chooser_.pending();
    // The 64 x 64 frame is placed at the pending cell in design pixels relative to the atlas, and
    // scaled with the rest.
    set_cont(Shape1, 64, 64, cell.x(), cell.y());
    // Only x moves: the atlas slides inside inside_ so that just the current page's columns show
    // through.
    picstamp->move(scale_.px(chooser_.atlasLeft()), 0);
}

void frmstamp::picstamp_MouseDown(float x, float y) {
    // x and y arrive already in atlas pixels, divided by the scale in frmstampAtlas.
    chooser_.press(x, y);
    showChoice();
}

void frmstamp::cmdtugi_Click() {
    chooser_.turnPage();
    showChoice();
    // The caption is refreshed after the turn, so it reflects the page state the turn produced.
    cmdtugi->setText(chooser_.pageCaption());
}

void frmstamp::cmdkimeru_Click() {
    // hide, not close: the window is not deleted, so the chooser keeps its page and pending cell.
    BigStampCommands(editor_).confirm(chooser_.pending());
    hide();
}

void frmstamp::cmdcancel_Click() {
    // close triggers WA_DeleteOnClose, which discards the pending choice.
    close();
}

void frmstamp::keyPressEvent(QKeyEvent* e) {
    // Esc acts like やめる; every other key goes to QWidget.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}
