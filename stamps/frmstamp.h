// The big-stamp window "スタンプ": the 60 big stamps six columns at a time (two
// pages), a blue frame on the pressed stamp, and the buttons "２ページへ",
// "けってい" and "やめる". Shown modally. It keeps its own pending choice: けってい
// hands that cell to the map as the big stamp (state 15) and only hides the
// window, which keeps its page and frame; やめる, Esc and the close box change
// nothing and delete the window.
#pragma once

#include "platform/WindowFit.h"
#include "stamps/BigStampChooser.h"

#include <QWidget>

class MapEditor;
class QFrame;
class QPushButton;
class frmstampAtlas;

class frmstamp : public QWidget {
    Q_OBJECT
public:
    // Builds and loads the window, centred on the screen, on page 1, framing (0, 0);
    // on a screen too small for it, smaller and its layout scaled down alike.
    explicit frmstamp(MapEditor& editor, QWidget* parent = nullptr);

    // Controls, named as the window's layout names them.
    QFrame* picstampdai = nullptr; // the framed box the atlas is paged behind
    frmstampAtlas* picstamp = nullptr;
    frmstampAtlas* picstampm = nullptr; // hidden: the masks
    QFrame* Shape1 = nullptr;
    QPushButton* cmdtugi = nullptr;   // つぎ: turn the page ("tugi", next)
    QPushButton* cmdkimeru = nullptr; // きめる: confirm ("kimeru", decide)
    QPushButton* cmdcancel = nullptr;

    const BigStampChooser& chooser() const { return chooser_; }
    DesignScale layoutScale() const { return scale_; }

    // Handlers.
    void picstamp_MouseDown(float x, float y);
    void cmdtugi_Click();
    void cmdkimeru_Click();
    void cmdcancel_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void set_form();
    void set_cont(QWidget* cont, int width, int height, int left, int top);
    // The frame on the pending cell and the page, at the layout's scale.
    void showChoice();

    MapEditor& editor_;
    BigStampChooser chooser_;
    QWidget* inside_ = nullptr; // picstampdai's inside, within its border
    DesignScale scale_;
};
