/*
 * Builds the photo window around a PhotoEditor: menus, two tool panels, the photo area and two
 * scroll bars. Each handler runs one editor command, and showState then copies what the editor
 * holds back into the widgets. The bars' signals are blocked during that copy, so it does not feed
 * back into scrolling. resizeEvent places the bars at the edges, rescales the tool panels through
 * tools_ and tells the editor how much of the photo fits. A photo arriving from the worker marks
 * the 100 % button and is shown the same way.
 */
#include "photo/frmgazou.h"

#include "editor/MapEditor.h"
#include "photo/frmgazouArea.h"
#include "platform/LoadingIndicator.h"
#include "platform/ScreenFit.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

// Builds one style sheet rule for the selector kind, with the low 24 bits of colour as six hex
// digits; 0xC0C0C0 gives #c0c0c0.
QString background(const char* kind, QRgb colour) {
    return QStringLiteral("%1 { background-color: #%2; }")
        .arg(QLatin1String(kind))
        .arg(colour & 0xFFFFFF, 6, 16, QChar(u'0'));
}

// The keys of "小さくする": 100 % on F11, then 90 % down to 10 % on F9 down to F1.
QKeySequence reductionKey(int index) {
    // Index 1 maps to F1 + 8 = F9 and index 9 maps to F1, so no index uses F10.
    return index == 0 ? QKeySequence(Qt::Key_F11) : QKeySequence(Qt::Key(Qt::Key_F1 + 9 - index));
}

} // namespace

// Controls are created before they are connected and placed. set_form ends in showState, which
// reads photo_, already built in the initialiser list.
frmgazou::frmgazou(MapEditor& map, QWidget* parent) : QDialog(parent), photo_(map) {
    setWindowTitle(QStringLiteral("小さくなあれ"));
    createControls();
    connectControls();
    set_form();
    // A photo is read on a worker; it is shown once it arrives, at 100 %.
    loading_ = new LoadingIndicator(photo_.load(), this);
    // Checking the button here emits no click, so no reduction runs twice; the editor has already
    // applied chooseReduction(0).
    photo_.setOpenedListener([this] {
        op1[0]->setChecked(true);
        showState();
    });
    // The area under the menu bar is 793 x 555, so the window is about 800 x 600,
    // centred; or the largest that fits on the screen, showing less of the photo.
    new ScreenFit(this, QSize(793, 555 + menubar->sizeHint().height()),
                  windowfit::Placement::Centred, [&map] { return map.services().screenArea(); });
}

frmgazou::~frmgazou() = default;

void frmgazou::showModal(MapEditor& map, QWidget* parent) {
    // The window is a local object and is destroyed as soon as showWindow returns.
    frmgazou w(map, parent);
    map.services().showWindow(&w, Services::WindowMode::Modal);
}

void frmgazou::createControls() {
    menubar = new QMenuBar(this);
    mnufile = menubar->addMenu(QStringLiteral("えらぶ(&F)"));
    mnuopen = mnufile->addAction(QStringLiteral("開く...(&O)"));
    mnuopen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnufile->addSeparator();
    mnuend = mnufile->addAction(QStringLiteral("OK(&K)"));
    mnuend->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    mnuhani = menubar->addMenu(QStringLiteral("コピーのはんい(&C)"));
    mnuzentai = mnuhani->addAction(QStringLiteral("ぜんたいをコピー(&A)"));
    mnuzentai->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuhani->addSeparator();
    mnububun = mnuhani->addAction(QStringLiteral("ぶぶんをコピー(&P)"));
    mnububun->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnusmall = menubar->addMenu(QStringLiteral("小さくする(&S)"));
    // One caption per reduction index, 100 % first, in the same order as the buttons' captions.
    static const char* const kMenuCaptions[PhotoEditor::kReductions] = {
        "１００％", "９０％", "８０％", "７０％", "６０％",
        "５０％",   "４０％", "３０％", "２０％", "１０％"};
    for (int i = 0; i < PhotoEditor::kReductions; ++i) {
        QAction* a = mnusmall->addAction(QString::fromUtf8(kMenuCaptions[i]));
        a->setShortcut(reductionKey(i));
        a->setCheckable(true);
        mnus[size_t(i)] = a;
    }

    client = new QWidget(this);
    picmain = new frmgazouArea(client);

    pictool1 = new QWidget(client);
    pictool1->setObjectName(QStringLiteral("pictool1"));
    pictool1->setAttribute(Qt::WA_StyledBackground);
    pictool1->setStyleSheet(background("#pictool1", 0xC0C0C0));
    cmdopen = new QPushButton(QStringLiteral("ひらく..."), pictool1);
    cmdopen->setToolTip(QStringLiteral("しゃしんをよびだします"));
    cmdend = new QPushButton(QStringLiteral("OK"), pictool1);
    cmdend->setToolTip(QStringLiteral("おわりにします"));
    for (QPushButton* b : {cmdopen, cmdend})
        b->setStyleSheet(background("QPushButton", 0x00FFFF));
    ophani[0] = new QRadioButton(QStringLiteral("全体"), pictool1);
    ophani[0]->setToolTip(QStringLiteral("しゃしん全体をえらびます"));
    ophani[1] = new QRadioButton(QStringLiteral("ぶぶん"), pictool1);
    ophani[1]->setToolTip(QStringLiteral("しゃしんの一部をえらびます"));
    for (QRadioButton* b : ophani)
        // A small mark and little spacing, so "ぶぶん" fits its 50 pixels whole.
        b->setStyleSheet(background("QRadioButton", 0xFFFF00) +
                         QStringLiteral("QRadioButton { spacing: 2px; }"
                                        "QRadioButton::indicator { width: 10px; height: 10px; }"));
    ophani[0]->setChecked(true);

    pictool2 = new QWidget(client);
    pictool2->setObjectName(QStringLiteral("pictool2"));
    pictool2->setAttribute(Qt::WA_StyledBackground);
    pictool2->setStyleSheet(background("#pictool2", 0xC0C0C0));
    // The group makes the ten buttons exclusive and reports the clicked button's id, which is also
    // its reduction index.
    op1Group_ = new QButtonGroup(this);
    for (int i = 0; i < PhotoEditor::kReductions; ++i) {
        // Captions run from 100% down to 10%: index i shows (10 - i) x 10.
        auto* b = new QPushButton(QStringLiteral("%1%").arg((PhotoEditor::kReductions - i) * 10),
                                  pictool2);
        b->setCheckable(true);
        b->setStyleSheet(background("QPushButton", 0x00FF00) +
                         QStringLiteral("QPushButton:checked { border: 2px inset #006000; }"));
        op1Group_->addButton(b, i);
        op1[size_t(i)] = b;
    }
    op1[0]->setToolTip(QStringLiteral("もとの大きさにします"));
    op1[5]->setToolTip(QStringLiteral("半分の大きさにします"));
    op1[0]->setChecked(true);
    txtsize = new QLineEdit(pictool2);
    txtsize->setAlignment(Qt::AlignRight);
    cmdkettei = new QPushButton(QStringLiteral("かえる"), pictool2);
    // Disabled, its caption stays readable on the orange face.
    cmdkettei->setStyleSheet(background("QPushButton", 0xFF8000) +
                             QStringLiteral("QPushButton:disabled { color: #603000; }"));
    // Enabled only once the typed text changes, and disabled again after each try.
    cmdkettei->setEnabled(false);

    VScroll1 = new QScrollBar(Qt::Vertical, client);
    HScroll1 = new QScrollBar(Qt::Horizontal, client);
    for (QScrollBar* bar : {VScroll1, HScroll1}) {
        bar->setMinimum(0);
        bar->setSingleStep(1);
        // Range and value come from the editor in showState. The bars start hidden until a photo
        // is larger than the view.
        bar->setPageStep(50);
        bar->hide();
    }
    // The tools and bars stay above a photo scrolled beneath them.
    for (QWidget* top :
         {pictool1, pictool2, static_cast<QWidget*>(VScroll1), static_cast<QWidget*>(HScroll1)})
        top->raise();
}

void frmgazou::connectControls() {
    connect(cmdopen, &QPushButton::clicked, this, &frmgazou::cmdopen_Click);
    connect(mnuopen, &QAction::triggered, this, &frmgazou::cmdopen_Click);
    connect(cmdend, &QPushButton::clicked, this, &frmgazou::cmdend_Click);
    connect(mnuend, &QAction::triggered, this, &frmgazou::cmdend_Click);
    connect(cmdkettei, &QPushButton::clicked, this, &frmgazou::cmdkettei_Click);
    // Any text change, even clearing, enables かえる. cmdkettei_Click therefore clears the text
    // before disabling the button, so the clear does not leave it enabled.
    connect(txtsize, &QLineEdit::textChanged, this, [this] { cmdkettei->setEnabled(true); });
    // idClicked fires on a click, not on setChecked, so checking buttons from code runs no
    // reduction.
    connect(op1Group_, &QButtonGroup::idClicked, this, &frmgazou::op1_Click);
    for (int i = 0; i < PhotoEditor::kReductions; ++i)
        connect(mnus[size_t(i)], &QAction::triggered, this, [this, i] { mnus_Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(ophani[size_t(i)], &QRadioButton::clicked, this, [this, i] { ophani_Click(i); });
    // The menu items check the radio button themselves; setChecked emits no clicked signal and so
    // would not reach ophani_Click.
    connect(mnuzentai, &QAction::triggered, this, [this] {
        ophani[0]->setChecked(true);
        ophani_Click(0);
    });
    connect(mnububun, &QAction::triggered, this, [this] {
        ophani[1]->setChecked(true);
        ophani_Click(1);
    });
    connect(picmain, &frmgazouArea::pressed, this,
            [this](Qt::MouseButton, QPointF p) { photo_.pressAt(p); });
    connect(picmain, &frmgazouArea::moved, this, [this](Qt::MouseButtons held, QPointF p) {
        if (held != Qt::LeftButton) return;
        photo_.dragTo(p);
        showState();
    });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        // The editor clamps the value to its own maximum. showState then sets the bar to that
        // value with its signals blocked.
        photo_.scrollH(v);
        showState();
    });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        photo_.scrollV(v);
        showState();
    });
}

void frmgazou::set_cont(QWidget* cont, int width, int height, int left, int top) {
    // set_cont takes width and height before left and top, unlike setGeometry.
    cont->setGeometry(left, top, width, height);
}

void frmgazou::set_form() {
    // The designed layout: the vertical bar ends at the right edge of the 793-wide client, and the
    // horizontal bar runs along the bottom from the tools to the vertical bar.
    set_cont(VScroll1, 20, 554, 773, 0);
    set_cont(HScroll1, 710, 20, 60, 535);
    set_cont(picmain, 320, 240, 60, 0);
    placeTools();
    // The whole-photo item starts disabled because whole is already the chosen mode.
    mnuzentai->setEnabled(false);
    showState();
}

// The two tool panels, scaled down alike where the window is too low for them.
void frmgazou::placeTools() {
    const auto place = [this](QWidget* c, int width, int height, int left, int top) {
        // Each rectangle is given in designed pixels relative to its parent panel, and tools_
        // turns it into the rectangle placed.
        c->setGeometry(tools_.rect(left, top, width, height));
    };
    place(pictool1, 60, 130, 0, 10);
    place(cmdopen, 50, 40, 5, 0);
    place(cmdend, 50, 40, 5, 45);
    place(ophani[0], 50, 20, 5, 90);
    place(ophani[1], 50, 20, 5, 110);
    place(pictool2, 60, 555, 0, 150);
    for (int i = 0; i < PhotoEditor::kReductions; ++i)
        place(op1[size_t(i)], 50, 20, 5, 20 * i);
    place(txtsize, 40, 20, 8, 210);
    place(cmdkettei, 50, 20, 5, 230);
    // A font set in pixels reports a point size of -1 and is left alone; otherwise every tool's
    // font is rescaled from the dialog's font.
    if (const double points = font().pointSizeF(); points > 0)
        for (QWidget* c : pictool1->findChildren<QWidget*>() + pictool2->findChildren<QWidget*>()) {
            QFont f = c->font();
            f.setPointSizeF(tools_.points(points));
            c->setFont(f);
        }
}

void frmgazou::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    const int menuHeight = menubar->sizeHint().height();
    menubar->setGeometry(0, 0, width(), menuHeight);
    client->setGeometry(0, menuHeight, width(), height() - menuHeight);
    // The bars along the right and bottom edges, no longer than the window.
    const int w = client->width(), h = client->height();
    // At the designed 793 x 555, the vertical bar is 554 high at x 773 and the horizontal one is
    // min(710, 713) = 710 wide at y 535.
    set_cont(VScroll1, 20, std::min(554, h), w - 20, 0);
    // The horizontal bar shrinks with the window but stays at least 20 wide.
    set_cont(HScroll1, std::min(710, std::max(20, w - 80)), 20, 60, h - 20);
    // The tools' last button ends 400 pixels down.
    const DesignScale tools{windowfit::scaleToFit(QSize(60, 400), QSize(60, h))};
    // placeTools is rerun only when the scale changes, since it resets every tool's geometry and
    // font.
    if (tools != tools_) {
        tools_ = tools;
        placeTools();
    }
    // The photo shows between the tools and the bars: 700 x 530 at the designed size.
    photo_.setViewSize(QSize(std::min(PhotoEditor::kViewWidth, w - 93),
                             std::min(PhotoEditor::kViewHeight, h - 25)));
    showState();
}

void frmgazou::showState() {
    const PhotoEditor& p = photo_;
    picmain->show(p.picture(), p.Shape1().rect, p.Shape1().visible);
    picmain->move(p.areaPos());
    const std::array<std::pair<QScrollBar*, const PhotoEditor::ScrollBar*>, 2> bars{
        {{HScroll1, &p.hscroll()}, {VScroll1, &p.vscroll()}}};
    for (const auto& [bar, state] : bars) {
        // Blocked, so setting the value does not call scrollH or scrollV back.
        const QSignalBlocker quiet(bar);
        // The maximum is set before the value, so the new value is not clamped by the old range.
        bar->setMaximum(state->maximum);
        bar->setValue(state->value);
        bar->setVisible(state->visible);
    }
    // Only the current reduction's menu item is checked; -1 after a typed size clears them all.
    for (int i = 0; i < PhotoEditor::kReductions; ++i)
        mnus[size_t(i)]->setChecked(i == p.reduction());
}

void frmgazou::cmdopen_Click() {
    photo_.open();
}

void frmgazou::cmdend_Click() {
    // The window stays open when the hand-over is refused or no photo is loaded.
    if (photo_.handOver()) close();
}

void frmgazou::cmdkettei_Click() {
    const PhotoEditor::Typed typed = photo_.typeSize(txtsize->text());
    if (typed == PhotoEditor::Typed::NoPhoto) return;
    if (typed == PhotoEditor::Typed::Accepted) {
        // A typed size is none of the buttons.
        op1Group_->setExclusive(false);
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted while all the buttons are cleared.
        for (QPushButton* b : op1)
            b->setChecked(false);
        op1Group_->setExclusive(true);
        showState();
    }
    txtsize->clear();
    cmdkettei->setEnabled(false);
    // After a refused value, the field is empty and focused for another try.
    if (typed == PhotoEditor::Typed::Refused) txtsize->setFocus();
}

void frmgazou::op1_Click(int index) {
    photo_.chooseReduction(index);
    showState();
}

void frmgazou::mnus_Click(int index) {
    // The reduction is applied first. The button is checked only when a photo is there, because
    // without one chooseReduction changes nothing.
    op1_Click(index);
    if (!photo_.loaded()) {
        // Nothing changes before a photo is loaded, not even the check mark.
        showState();
        return;
    }
    op1[size_t(index)]->setChecked(true);
    op1[size_t(index)]->setFocus();
}

void frmgazou::ophani_Click(int index) {
    photo_.setPartMode(index == 1);
    // Each menu item is disabled while its own mode is on, so the menu only offers the other mode.
    mnuzentai->setEnabled(index == 1);
    mnububun->setEnabled(index != 1);
    showState();
}
