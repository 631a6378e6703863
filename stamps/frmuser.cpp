/*
 * Builds the user-stamp window: a menu bar over a client area holding ten stamp boxes, their
 * hidden mask boxes, a hidden scratch box, four auto-exclusive scale buttons and a blue frame.
 * Every handler first asks blocked(), so nothing happens while another window is modal; otherwise
 * it hands the slot or scale to UserStampCommands. The window is an editor listener from
 * construction until its destructor, so a scale chosen elsewhere checks the matching button here.
 * Each box is filled from the editor's StampPictures once loading has run, and again whenever the
 * commands report a slot as made.
 */
#include "stamps/frmuser.h"

#include "editor/MapEditor.h"
#include "editor/StampCommands.h"
#include "platform/LoadingIndicator.h"
#include "platform/ScreenFit.h"
#include "stamps/frmuserPicture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QMenuBar>
#include <QPushButton>

namespace {
constexpr int kWidth = 115;
constexpr int kHeight = 248; // below the menu bar: the lower scale buttons end at 244
// Box i lies at ((i % 2) * 38 + 2, (i / 2) * 38 + 2); for example, slot 5 is at (40, 78).
constexpr int kPitch = 38;   // two columns and five rows of 34-pixel boxes
// Indexed like the scale buttons; index 1 is the single scale, which the window opens at.
const char* const kScaleCaptions[4] = {"1/2", "１倍", "２倍", "３倍"};
} // namespace

frmuser::frmuser(MapEditor& editor, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      editor_(editor), commands_(editor) {
    setWindowTitle(QStringLiteral("ユーザー"));
    setAttribute(Qt::WA_DeleteOnClose);

    menubar = new QMenuBar(this);
    mnufile = menubar->addMenu(QStringLiteral("えらぶ"));
    mnutukuru = mnufile->addAction(QStringLiteral("つくる"));
    mnufile->addSeparator();
    mnuend = mnufile->addAction(QStringLiteral("やめる"));
    connect(mnutukuru, &QAction::triggered, this, [this] { mnutukuru_Click(); });
    connect(mnuend, &QAction::triggered, this, [this] { mnuend_Click(); });

    client = new QWidget(this);
    QFont gothic;
    gothic.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")});
    gothic.setPointSize(9);
    // i is captured by value, so each box reports its own slot.
    for (int i = 0; i < 10; ++i) {
        pic1[size_t(i)] = new frmuserPicture(client);
        picblack[size_t(i)] = new frmuserPicture(client);
        picblack[size_t(i)]->hide();
        connect(pic1[size_t(i)], &frmuserPicture::clicked, this, [this, i] { pic1_Click(i); });
        connect(pic1[size_t(i)], &frmuserPicture::doubleClicked, this,
                [this, i] { pic1_DblClick(i); });
    }
    picdumy = new frmuserPicture(client);
    picdumy->hide();
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(kScaleCaptions[i]), client);
        b->setCheckable(true);
        // The four buttons share the parent client, so checking one unchecks the others.
        b->setAutoExclusive(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(gothic);
        b->setStyleSheet(QStringLiteral(
            "QPushButton { background-color: #FF8000; border: 2px outset #FFC080; }"
            "QPushButton:checked { background-color: #E06800; border: 2px inset #804000; }"));
        connect(b, &QPushButton::clicked, this, [this, i] { opsize_Click(i); });
        opsize[size_t(i)] = b;
    }
    Shape1 = new QFrame(client);
    Shape1->setStyleSheet(
        QStringLiteral("QFrame { border: 3px solid #0000FF; background: transparent; }"));
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Load: at the top edge of the screen, centred across it (within the screen's
    // free part, its frame included).
    const int menuHeight = menubar->sizeHint().height();
    // The menu height is added, so the client area stays kWidth x kHeight; the callback then
    // splits whatever size it is given between the menu bar and the client.
    new ScreenFit(
        this, QSize(kWidth, menuHeight + kHeight), windowfit::Placement::TopCentred,
        [this] { return editor_.services().screenArea(); },
        [this, menuHeight](QSize size) {
            setFixedSize(size);
            menubar->setGeometry(0, 0, size.width(), menuHeight);
            client->setGeometry(0, menuHeight, size.width(), size.height() - menuHeight);
        });
    // Paired with removeListener in the destructor.
    editor_.addListener(this);
    set_form();
    // The frame starts over slot 0 with the box's size, and is raised above the boxes created
    // before it so it draws on top.
    Shape1->setGeometry(pic1[0]->geometry());
    Shape1->raise();
    picdumy->resize(33, 33);
    // Runs before the ten boxes are filled, so showSlot shows what it leaves in StampPictures.
    commands_.windowLoaded();
    for (int i = 0; i < 10; ++i)
        showSlot(i);
    // The chosen picture is read on a worker; made or not, the box then shows what
    // the slot holds.
    loading_ = new LoadingIndicator(commands_.load(), this);
    commands_.setMadeListener([this](int slot, bool) {
        // Slots outside 0..9 are ignored, so pic1 and picblack are never indexed out of range.
        if (slot >= 0 && slot < 10) showSlot(slot);
    });
}

frmuser::~frmuser() {
    editor_.removeListener(this);
}

void frmuser::set_cont(QWidget* cont, int width, int height, int left, int top) {
    cont->setGeometry(left, top, width, height);
}

void frmuser::set_form() {
    for (int i = 0; i < 10; ++i) {
        // Two columns and five rows, e.g. slot 3 at (40, 40) and slot 9 at (40, 154).
        set_cont(pic1[size_t(i)], 34, 34, (i % 2) * kPitch + 2, (i / 2) * kPitch + 2);
        // Every mask box shares one hidden spot; only its picture matters.
        set_cont(picblack[size_t(i)], 34, 34, 40, 2);
    }
    set_cont(opsize[0], 40, 20, 6, 200);
    set_cont(opsize[1], 40, 20, 50, 200);
    set_cont(opsize[2], 40, 20, 6, 224);
    set_cont(opsize[3], 40, 20, 50, 224);
    // The window opens at the single scale.
    opsize[1]->setChecked(true);
    opsize_Click(1);
}

void frmuser::showSlot(int i) {
    const StampPictures& st = editor_.stampPictures();
    pic1[size_t(i)]->setPicture(st.userpic[size_t(i)]);
    picblack[size_t(i)]->setPicture(st.userblack[size_t(i)]);
}

bool frmuser::blocked() const {
    const QWidget* modal = QApplication::activeModalWidget();
    // The window itself is not counted, so it never blocks its own clicks.
    return modal && modal != this;
}

void frmuser::pic1_Click(int i) {
    if (blocked()) return;
    // Only the position changes; the frame keeps the box size set when the window was built.
    Shape1->move(pic1[size_t(i)]->pos());
    commands_.choose(i);
}

void frmuser::pic1_DblClick(int i) {
    if (blocked()) return;
    make(i);
}

void frmuser::mnutukuru_Click() {
    if (blocked()) return;
    // Makes the slot named by the map's userbango, not the box under the frame.
    make(editor_.map().userbango);
}

void frmuser::make(int slot) {
    commands_.make(slot);
}

void frmuser::opsize_Click(int i) {
    if (blocked()) {
        // The click did not count: the button of the current scale stays down.
        stampScaleChanged(StampCommands(editor_).scaleMenuDisabledItem());
        return;
    }
    commands_.chooseScale(i);
}

void frmuser::stampScaleChanged(int index) {
    if (index >= 0 && index < 4) opsize[size_t(index)]->setChecked(true);
}

void frmuser::mnuend_Click() {
    if (blocked()) return;
    close();
}

void frmuser::closeEvent(QCloseEvent* e) {
    // Every way of closing, menu or close box, passes here before the window is deleted.
    commands_.close();
    e->accept();
}
