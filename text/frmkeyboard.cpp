#include "text/frmkeyboard.h"

#include "platform/LabelButton.h"
#include "platform/ScreenFit.h"
#include "platform/vbmath.h"
#include "text/TextEditor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTextCharFormat>

namespace {

// The Japanese faces the window names, with the installed IPA face of the same
// kind after each: fixed-pitch mincho, proportional mincho, proportional gothic.
QFont japaneseFont(const QString& face, bool bold) {
    static const QHash<QString, QString> ipa = {
        {QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho")},
        {QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho")},
        {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")},
        {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")}};
    QFont f;
    f.setFamilies({face, ipa.value(face)});
    f.setBold(bold);
    return f;
}

// Room around each candidate of the list.
constexpr int kCandidateSpacing = 3;

QString colourStyle(QRgb colour) {
    return QStringLiteral("QPushButton { background-color: #%1; }")
        .arg(colour & 0xFFFFFF, 6, 16, QChar(u'0'));
}

} // namespace

frmkeyboard::frmkeyboard(TextHost& host, QWidget* parent, const QString& anthyHome)
    : QDialog(parent), host_(host), handover_(host),
      converter_(std::make_unique<AnthyConverter>(anthyHome)), kanji_(converter_.get()) {
    setWindowTitle(QStringLiteral("ソフトキーボード"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);

    menubar = new QMenuBar(this);
    mnufile = menubar->addMenu(QStringLiteral("えらぶ"));
    mnukettei = mnufile->addAction(QStringLiteral("決定"));
    mnuend = mnufile->addAction(QStringLiteral("やめる"));
    mnuoption = menubar->addMenu(QStringLiteral("オプション"));
    mnuyoko = mnuoption->addAction(QStringLiteral("横書き"));
    mnutate = mnuoption->addAction(QStringLiteral("縦書き"));
    connect(mnukettei, &QAction::triggered, this, [this] { cmdkettei_Click(); });
    connect(mnuend, &QAction::triggered, this, [this] { mnuend_Click(); });
    connect(mnuyoko, &QAction::triggered, this, [this] { mnuyoko_Click(); });
    connect(mnutate, &QAction::triggered, this, [this] { mnutate_Click(); });

    client = new QWidget(this);
    Text1 = new QLineEdit(client);
    Text1->setFont(japaneseFont(QStringLiteral("ＭＳ 明朝"), false));
    Text1->installEventFilter(this);
    Picture1 = new QWidget(client);

    const auto makeLabel = [this](const QString& caption, QRgb back, QRgb fore, const char* face,
                                  const QString& tip) {
        auto* l = new LabelButton(caption, Picture1);
        l->setSingleBorder(true);
        l->setBackColor(back);
        l->setTextColor(fore);
        l->setFont(japaneseFont(QString::fromUtf8(face), true));
        l->setToolTip(tip);
        wirePressedLook(l, false);
        return l;
    };
    lblkanji = makeLabel(QStringLiteral("漢\u3000字"), 0xFFFF00, 0x000000, "ＭＳ Ｐゴシック",
                         QStringLiteral("かんじをかく"));
    lblhiragana = makeLabel(QStringLiteral("ひらがな"), 0xFFFF00, 0x000000, "ＭＳ Ｐゴシック",
                            QStringLiteral("ひらがなをかく"));
    lblkatakana = makeLabel(QStringLiteral("カタカナ"), 0xFFFF00, 0x000000, "ＭＳ Ｐゴシック",
                            QStringLiteral("カタカナをかく"));
    lblsuji = makeLabel(QStringLiteral("すうじ・きごう"), 0xFFFF00, 0x000000, "ＭＳ Ｐゴシック",
                        QStringLiteral("すうじやきごうをかく"));
    lblhenkan = makeLabel(QStringLiteral("か え る"), 0x00FF00, 0x000000, "ＭＳ Ｐ明朝",
                          QStringLiteral("漢字にかえるときにおす"));
    lblkaigyo = makeLabel(QStringLiteral("かいぎょう"), 0x00FFFF, 0x000000, "ＭＳ Ｐゴシック",
                          QStringLiteral("行をかえます"));
    lblenter = makeLabel(QStringLiteral("き め る"), 0x00FFFF, 0x000000, "ＭＳ Ｐゴシック",
                         QStringLiteral("漢字をきめるときにおす"));
    Label3 = makeLabel(QStringLiteral("けす( BS )"), 0xFFFF00, 0xFF0000, "ＭＳ Ｐ明朝",
                       QStringLiteral("字をもどりながらけす"));
    Label2 = makeLabel(QStringLiteral("けす(DEL)"), 0xFFFF00, 0xFF0000, "ＭＳ Ｐ明朝",
                       QStringLiteral("字を１つけす"));
    lblhenkan->hide();
    lblenter->hide();
    connect(lblkanji, &LabelButton::clicked, this, [this] { lblkanji_Click(); });
    connect(lblhiragana, &LabelButton::clicked, this, [this] { lblhiragana_Click(); });
    connect(lblkatakana, &LabelButton::clicked, this, [this] { lblkatakana_Click(); });
    connect(lblsuji, &LabelButton::clicked, this, [this] { lblsuji_Click(); });
    connect(lblhenkan, &LabelButton::clicked, this, [this] { lblhenkan_Click(); });
    connect(lblenter, &LabelButton::clicked, this, [this] { lblenter_Click(); });
    connect(lblkaigyo, &LabelButton::clicked, this, [this] { lblkaigyo_Click(); });
    connect(Label3, &LabelButton::clicked, this, [this] { Label3_Click(); });
    connect(Label2, &LabelButton::clicked, this, [this] { Label2_Click(); });

    lbl1[0] = new LabelButton(QString(), Picture1);
    lbl1[0]->setBackColor(0xE0E0E0);
    lbl1[0]->setSingleBorder(true);
    lbl1[0]->setFont(japaneseFont(QStringLiteral("ＭＳ 明朝"), true));

    const auto makeButton = [this](const QString& caption, QRgb back, const QString& tip) {
        auto* b = new QPushButton(caption, client);
        b->setStyleSheet(colourStyle(back));
        b->setToolTip(tip);
        // Keystrokes belong to the text box: the buttons never keep the focus, and
        // Enter in the text box presses none of them.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        return b;
    };
    cmdookisa = makeButton(QStringLiteral("字の大きさ"), 0x00FF00,
                           QStringLiteral("字の大きさや種類を変えることができるよ。"));
    cmdiro = makeButton(QStringLiteral("字の色"), 0x0000FF,
                        QStringLiteral("字の色を変えることができるよ。"));
    cmdkettei = makeButton(QStringLiteral("決\u3000\u3000定"), 0xFF0000,
                           QStringLiteral("書く字が決まったらおしてね"));
    connect(cmdookisa, &QPushButton::clicked, this, [this] { cmdookisa_Click(); });
    connect(cmdiro, &QPushButton::clicked, this, [this] { cmdiro_Click(); });
    connect(cmdkettei, &QPushButton::clicked, this, [this] { cmdkettei_Click(); });

    // The candidates run in one row laid over the text box's row, so no key or
    // label is ever under them.
    candidateList = new QListWidget(client);
    candidateList->setFocusPolicy(Qt::NoFocus);
    candidateList->setFlow(QListView::LeftToRight);
    candidateList->setWrapping(false);
    candidateList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    candidateList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    candidateList->setSpacing(kCandidateSpacing);
    candidateList->setFont(japaneseFont(QStringLiteral("ＭＳ ゴシック"), false));
    candidateList->setStyleSheet(
        QStringLiteral("QListWidget { background: #FFFFF0; border: 2px solid #0000FF; }"
                       "QListWidget::item:selected { background: #FFFF00; color: #000000; }"));
    candidateList->hide();
    connect(candidateList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { candidate_Click(candidateList->row(item)); });

    // The load step: about 640 x 320 outside, centred (the area under the menu bar
    // 634 wide), or the largest that fits on the screen with the keys scaled down
    // to it, keeping their proportions.
    createKeys();
    const int menuHeight = menubar->sizeHint().height();
    const QSize designed(634, std::max(268, 320 - 29 - 3 - menuHeight));
    const auto relayout = [this, menuHeight, designed](QSize size) {
        setFixedSize(size);
        menubar->setGeometry(0, 0, size.width(), menuHeight);
        client->setGeometry(0, menuHeight, size.width(), size.height() - menuHeight);
        scale_ = DesignScale{windowfit::scaleToFit(designed, client->size())};
        set_form();
        set_font();
    };
    new ScreenFit(
        this, designed + QSize(0, menuHeight), windowfit::Placement::Centred,
        [this] { return host_.services().screenArea(); }, relayout);
    Text1->setText(handover_.load());
    mnuyoko->setEnabled(handover_.yokoEnabled());
    mnutate->setEnabled(handover_.tateEnabled());
    setCaptions(KeyboardLayout::Table::Startup);
    lblhiragana->setTextColor(0xFF0000);
    kanjiflag = 0;
    Text1->setFocus();
}

frmkeyboard::~frmkeyboard() = default;

void frmkeyboard::showModal(TextHost& host, QWidget* parent, const QString& anthyHome) {
    host.chooseTextTool();
    frmkeyboard kb(host, parent, anthyHome);
    kb.exec();
    host.chooseTextTool();
}

void frmkeyboard::set_cont(QWidget* cont, int co_left, int co_top, int co_width, int co_height) {
    cont->setGeometry(co_left, co_top, co_width, co_height);
}

// Every place is a base value scaled by 1.5 and rounded (halves to even), so the
// layout keeps the proportions of its smaller original; on a screen too small for
// the window, by less.
void frmkeyboard::set_form() {
    const double s = 1.5 * scale_.s;
    const auto place = [&](QWidget* c, double l, double t, double w, double h) {
        set_cont(c, vbround(l * s), vbround(t * s), vbround(w * s), vbround(h * s));
    };
    place(Text1, 0, 0, 422, 20);
    place(Picture1, 0, 21, 435, 125);
    place(lblkanji, 18, 2, 62, 17);
    place(lblhiragana, 86, 2, 62, 17);
    place(lblkatakana, 153, 2, 62, 17);
    place(lblsuji, 220, 2, 90, 17);
    place(lblhenkan, 350, 22, 70, 15);
    place(lblkaigyo, 350, 40, 70, 15);
    place(lblenter, 350, 40, 70, 15);
    place(Label3, 350, 58, 70, 15);
    place(Label2, 350, 76, 70, 15);
    place(cmdkettei, 250, 150, 130, 25);
    place(cmdookisa, 10, 150, 100, 25);
    place(cmdiro, 120, 150, 100, 25);

    // The half-voiced column's left edge 79.5 goes to the even neighbour, 80.
    const int size = scale_.px(KeyboardLayout::keySize);
    for (int k = 0; k <= KeyboardLayout::keyCount; ++k) {
        const QPointF p = k == 0 ? QPointF() : KeyboardLayout::keyPos(k);
        lbl1[k]->setGeometry(scale_.px(p.x()), scale_.px(p.y()), size, size);
    }
}

// The 85 keys as copies of the hidden template key 0.
void frmkeyboard::createKeys() {
    for (int k = 1; k <= KeyboardLayout::keyCount; ++k) {
        auto* key = new LabelButton(QString(), Picture1);
        key->setSingleBorder(true);
        key->setFont(lbl1[0]->font());
        key->setBackColor(lbl1[0]->backColor());
        key->setTextColor(lbl1[0]->textColor());
        wirePressedLook(key, true);
        connect(key, &LabelButton::clicked, this, [this, k] { lbl1_Click(k); });
        key->show();
        lbl1[k] = key;
    }
    lbl1[0]->hide();
}

void frmkeyboard::set_font() {
    const double f = 0.8 * scale_.s;
    for (int k = 0; k <= KeyboardLayout::keyCount; ++k) {
        QFont font = lbl1[k]->font();
        font.setPointSizeF(f * 18);
        lbl1[k]->setFont(font);
    }
    QFont text = Text1->font();
    text.setPointSizeF(f * 20);
    Text1->setFont(text);
    QFont candidates = candidateList->font();
    candidates.setPointSizeF(16 * scale_.s);
    candidateList->setFont(candidates);
    for (QWidget* c : std::initializer_list<QWidget*>{lblkanji, lblhiragana, lblkatakana, lblsuji,
                                                      lblhenkan, lblkaigyo, lblenter, Label2,
                                                      Label3, cmdkettei, cmdookisa, cmdiro}) {
        QFont font = c->font();
        font.setPointSizeF(f * 18);
        c->setFont(font);
    }
}

// Pressed look: a label loses its border while pressed; a key also turns its
// caption red on white. The look follows press and release; only a release over
// the label clicks it.
void frmkeyboard::wirePressedLook(LabelButton* label, bool key) {
    connect(label, &LabelButton::pressed, this, [label, key] {
        label->setSingleBorder(false);
        if (key) {
            label->setTextColor(0xFF0000);
            label->setBackColor(0xFFFFFF);
        }
    });
    connect(label, &LabelButton::released, this, [this, label, key] {
        label->setSingleBorder(true);
        if (key) {
            label->setTextColor(0x000000);
            label->setBackColor(lbl1[0]->backColor());
        }
    });
}

void frmkeyboard::setCaptions(KeyboardLayout::Table table) {
    table_ = table;
    for (int k = 1; k <= KeyboardLayout::keyCount; ++k)
        lbl1[k]->setText(KeyboardLayout::caption(table, k));
}

void frmkeyboard::switchLayout(KeyboardLayout::Table table, bool kanji, LabelButton* tab) {
    focusText();
    // Leaving the kanji layout puts what was being composed into the text.
    if (!kanji) commitComposition();
    kanjiflag = kanji ? -1 : 0;
    for (auto* t : {lblkanji, lblhiragana, lblkatakana, lblsuji})
        t->setTextColor(t == tab ? 0xFF0000 : 0x000000);
    lblhenkan->setVisible(kanji);
    lblenter->setVisible(kanji);
    lblkaigyo->setVisible(!kanji);
    setCaptions(table);
}

void frmkeyboard::lblkanji_Click() {
    switchLayout(KeyboardLayout::Table::Startup, true, lblkanji);
}
void frmkeyboard::lblhiragana_Click() {
    switchLayout(KeyboardLayout::Table::Hiragana, false, lblhiragana);
}
void frmkeyboard::lblkatakana_Click() {
    switchLayout(KeyboardLayout::Table::Katakana, false, lblkatakana);
}
void frmkeyboard::lblsuji_Click() {
    switchLayout(KeyboardLayout::Table::Symbols, false, lblsuji);
}

void frmkeyboard::focusText() {
    if (!Text1->hasFocus()) Text1->setFocus(Qt::OtherFocusReason);
    commitDesktopPreedit();
}

void frmkeyboard::lbl1_Click(int k) {
    focusText();
    if (kanjiflag == 0) {
        TextEditor e;
        e.text = Text1->text();
        e.caret = Text1->hasSelectedText() ? Text1->selectionStart() : Text1->cursorPosition();
        e.selectionLength = int(Text1->selectedText().size());
        e.type(lbl1[k]->text());
        Text1->setText(e.text);
        Text1->setCursorPosition(e.caret);
        return;
    }
    const QString keys = KeyboardLayout::romaji(k);
    if (keys == QStringLiteral("\u3000")) {
        // The blank keys type the ideographic space straight into the text.
        commitComposition();
        commitToText(keys);
        return;
    }
    kanji_.feed(keys);
    showPreedit();
}

void frmkeyboard::lblhenkan_Click() {
    focusText();
    if (kanjiflag == 0) return;
    kanji_.convert();
    showPreedit();
}

void frmkeyboard::lblenter_Click() {
    focusText();
    if (kanjiflag == 0) return;
    commitComposition();
}

// The text box holds one line: Enter puts no line break into it.
void frmkeyboard::lblkaigyo_Click() {
    focusText();
    commitComposition();
}

void frmkeyboard::Label3_Click() {
    eraseAtCaret(true);
}

void frmkeyboard::Label2_Click() {
    eraseAtCaret(false);
}

// けす( BS ) and けす(DEL): during a composition both take the last letter off the
// reading; otherwise the character before or after the caret, or the selection.
void frmkeyboard::eraseAtCaret(bool backward) {
    focusText();
    if (kanji_.composing()) {
        kanji_.erase();
        showPreedit();
        return;
    }
    TextEditor e{Text1->text(),
                 Text1->hasSelectedText() ? Text1->selectionStart() : Text1->cursorPosition(),
                 int(Text1->selectedText().size())};
    if (backward)
        e.backspace();
    else
        e.del();
    Text1->setText(e.text);
    Text1->setCursorPosition(e.caret);
}

void frmkeyboard::candidate_Click(int index) {
    focusText();
    kanji_.choose(index);
    showPreedit();
}

void frmkeyboard::showPreedit() {
    // A preedit would replace a selection in the text box; the composition goes
    // in at the selection's start instead, and the selected text stays.
    if (Text1->hasSelectedText() && kanji_.composing()) {
        const int start = Text1->selectionStart();
        Text1->deselect();
        Text1->setCursorPosition(start);
    }
    QList<QInputMethodEvent::Attribute> attrs;
    for (const KanjiInput::Span& span : kanji_.spans()) {
        QTextCharFormat f;
        f.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        if (span.current) {
            f.setBackground(QColor(0xFFFF00));
            f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        }
        attrs << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, span.start,
                                              span.length, f);
    }
    const QString preedit = kanji_.preedit();
    attrs << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, int(preedit.size()), 1,
                                          QVariant());
    QInputMethodEvent e(preedit, attrs);
    sendToText(e);

    const QStringList cands = kanji_.candidates();
    if (cands.isEmpty()) {
        candidateList->hide();
        return;
    }
    candidateList->clear();
    candidateList->addItems(cands);
    candidateList->setCurrentRow(kanji_.candidateIndex());
    placeCandidates();
    candidateList->raise();
    candidateList->show();
    candidateList->scrollToItem(candidateList->currentItem());
}

// The list lies in the text box's row beside the composition: after it when the
// whole list fits there or that side is the wider, else before it. The composition
// itself stays in sight; text the list covers shows again once it closes.
void frmkeyboard::placeCandidates() {
    const QRect row = Text1->geometry();
    const int frame = 2 * candidateList->frameWidth();
    int needed = frame;
    for (int i = 0; i < candidateList->count(); ++i)
        needed += candidateList->sizeHintForIndex(candidateList->model()->index(i, 0)).width() +
                  2 * kCandidateSpacing;
    const int caret = Text1->inputMethodQuery(Qt::ImCursorRectangle).toRect().right();
    const int after = row.left() + caret + 4;
    const int before = after - 8 - QFontMetrics(Text1->font()).horizontalAdvance(kanji_.preedit());
    const int roomAfter = row.right() + 1 - after;
    const int roomBefore = before - row.left();
    if (roomAfter >= needed || roomAfter >= roomBefore) {
        candidateList->setGeometry(after, row.top(), std::min(needed, roomAfter), row.height());
    } else {
        const int width = std::min(needed, roomBefore);
        candidateList->setGeometry(before - width, row.top(), width, row.height());
    }
}

void frmkeyboard::commitComposition() {
    candidateList->hide();
    if (!kanji_.composing()) return;
    commitToText(kanji_.commit());
}

void frmkeyboard::commitToText(const QString& text) {
    QInputMethodEvent e;
    e.setCommitString(text);
    sendToText(e);
}

void frmkeyboard::sendToText(QInputMethodEvent& e) {
    ownImEvent_ = true;
    QCoreApplication::sendEvent(Text1, &e);
    ownImEvent_ = false;
}

// A desktop input method's pending text is put into the box before a soft key
// acts, as a click into the box does, so it is neither lost nor typed over.
void frmkeyboard::commitDesktopPreedit() {
    if (desktopPreedit_.isEmpty()) return;
    QGuiApplication::inputMethod()->commit();
    if (desktopPreedit_.isEmpty()) return;
    // No input method answered: the text it showed goes in as it stands, and the
    // input method lets go of it.
    const QString pending = desktopPreedit_;
    desktopPreedit_.clear();
    commitToText(pending);
    QGuiApplication::inputMethod()->reset();
}

void frmkeyboard::caretToEnd() {
    if (kanji_.composing()) return; // the composition stands at the caret
    Text1->deselect();
    Text1->setCursorPosition(int(Text1->text().size()));
}

void frmkeyboard::cmdiro_Click() {
    handover_.chooseColor();
    focusText();
}

void frmkeyboard::cmdookisa_Click() {
    handover_.chooseFont();
    focusText();
}

void frmkeyboard::mnuyoko_Click() {
    handover_.chooseYoko();
    mnuyoko->setEnabled(handover_.yokoEnabled());
    mnutate->setEnabled(handover_.tateEnabled());
}

void frmkeyboard::mnutate_Click() {
    handover_.chooseTate();
    mnuyoko->setEnabled(handover_.yokoEnabled());
    mnutate->setEnabled(handover_.tateEnabled());
}

void frmkeyboard::cmdkettei_Click() {
    if (finished_) return;
    commitDesktopPreedit();
    commitComposition();
    finished_ = true;
    handover_.decide(Text1->text());
    accept();
}

void frmkeyboard::mnuend_Click() {
    if (finished_) return;
    finished_ = true;
    kanji_.clear();
    handover_.cancel();
    QDialog::reject();
}

// The close box and Esc end the keyboard as やめる does.
void frmkeyboard::reject() {
    mnuend_Click();
}

bool frmkeyboard::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        focusText();
        caretToEnd();
    }
    return QDialog::event(e);
}

// A click into the text box while composing would make the box commit the
// preedit on its own; it is committed through the input method first. The
// desktop input method's pending text is followed, so a soft key can commit it.
bool frmkeyboard::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Text1 && e->type() == QEvent::MouseButtonPress && kanji_.composing())
        commitComposition();
    if (watched == Text1 && e->type() == QEvent::InputMethod && !ownImEvent_)
        desktopPreedit_ = static_cast<QInputMethodEvent*>(e)->preeditString();
    return QDialog::eventFilter(watched, e);
}
