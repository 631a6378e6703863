// The soft keyboard window "ソフトキーボード": a one-line text box, 85 keys in a
// syllabary chart, four layout tabs, the editing labels, the colour, size and
// decide buttons and the menus "えらぶ" and "オプション". A child writes with the
// mouse alone; the kanji layout converts through the built-in input method
// (KanjiInput), so no desktop input method is needed, while one that is set up
// still works in the text box: what it holds pending is committed before a soft
// key acts. Opened modally for the text tool; what it hands to
// the map goes through a TextHost.
#pragma once

#include "platform/WindowFit.h"
#include "text/AnthyConverter.h"
#include "text/KanjiInput.h"
#include "text/KeyboardLayout.h"
#include "text/TextHandOver.h"

#include <QDialog>
#include <array>
#include <memory>

class QAction;
class QInputMethodEvent;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class LabelButton;

class frmkeyboard : public QDialog {
    Q_OBJECT
public:
    // Builds and loads the window; Anthy keeps its learning data under anthyHome.
    explicit frmkeyboard(TextHost& host, QWidget* parent = nullptr,
                         const QString& anthyHome = AnthyConverter::defaultHome());
    ~frmkeyboard() override;

    // The text tool: tool state 12, the keyboard shown modally (no other window
    // of the program takes input meanwhile), and tool state 12 again afterwards
    // however the keyboard was closed.
    static void showModal(TextHost& host, QWidget* parent,
                          const QString& anthyHome = AnthyConverter::defaultHome());

    // Controls, named as the window's layout names them.
    QMenuBar* menubar = nullptr;
    QMenu* mnufile = nullptr;
    QAction* mnukettei = nullptr;
    QAction* mnuend = nullptr;
    QMenu* mnuoption = nullptr;
    QAction* mnuyoko = nullptr;
    QAction* mnutate = nullptr;
    QWidget* client = nullptr; // the client area under the menu bar
    QLineEdit* Text1 = nullptr;
    QWidget* Picture1 = nullptr;
    LabelButton* lblkanji = nullptr;
    LabelButton* lblhiragana = nullptr;
    LabelButton* lblkatakana = nullptr;
    LabelButton* lblsuji = nullptr;
    LabelButton* lblhenkan = nullptr;                              // か え る: convert
    LabelButton* lblkaigyo = nullptr;                              // かいぎょう: new line
    LabelButton* lblenter = nullptr;                               // き め る: commit
    LabelButton* Label3 = nullptr;                                 // けす( BS )
    LabelButton* Label2 = nullptr;                                 // けす(DEL)
    std::array<LabelButton*, KeyboardLayout::keyCount + 1> lbl1{}; // 0 is the template
    QPushButton* cmdookisa = nullptr;
    QPushButton* cmdiro = nullptr;
    QPushButton* cmdkettei = nullptr;
    QListWidget* candidateList = nullptr; // the kanji candidates, in the text box's row

    // kanjiflag: -1 while the kanji layout is current, 0 otherwise.
    int kanjiflag = 0;
    KeyboardLayout::Table table() const { return table_; }
    const KanjiInput& kanjiInput() const { return kanji_; }
    const TextHandOver& handOver() const { return handover_; }
    // The layout's scale: 1, or less where the screen is too small for the window.
    DesignScale layoutScale() const { return scale_; }

    // Handlers.
    void lbl1_Click(int k);
    void lblkanji_Click();
    void lblhiragana_Click();
    void lblkatakana_Click();
    void lblsuji_Click();
    void lblhenkan_Click();
    void lblenter_Click();
    void lblkaigyo_Click();
    void Label3_Click();
    void Label2_Click();
    void eraseAtCaret(bool backward);
    void candidate_Click(int index);
    void cmdiro_Click();
    void cmdookisa_Click();
    void cmdkettei_Click(); // also 決定 of the menu
    void mnuend_Click();    // also the close box and Esc
    void mnuyoko_Click();
    void mnutate_Click();

    void reject() override;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void createKeys();
    void set_form();
    void set_cont(QWidget* cont, int co_left, int co_top, int co_width, int co_height);
    void set_font();
    void switchLayout(KeyboardLayout::Table table, bool kanji, LabelButton* tab);
    void setCaptions(KeyboardLayout::Table table);
    void wirePressedLook(LabelButton* label, bool key);
    // Hands the focus back to the text box before anything is sent to it, with a
    // desktop input method's pending text committed.
    void focusText();
    void commitDesktopPreedit();
    // Shows the composition as the text box's preedit and updates the list.
    void showPreedit();
    void placeCandidates();
    // Puts the pending composition into the text.
    void commitComposition();
    void commitToText(const QString& text);
    // The keyboard's own input-method events, told apart from the desktop's.
    void sendToText(QInputMethodEvent& e);
    void caretToEnd();

    TextHost& host_;
    DesignScale scale_;
    TextHandOver handover_;
    std::unique_ptr<AnthyConverter> converter_;
    KanjiInput kanji_;
    KeyboardLayout::Table table_ = KeyboardLayout::Table::Startup;
    bool finished_ = false;
    bool ownImEvent_ = false;
    QString desktopPreedit_; // what a desktop input method shows in the box, not yet committed
};
