// The user-stamp window "ユーザー": the ten user stamps in a 2 x 5 grid with a blue
// frame on the current one, the four scale buttons that mirror the main window's
// scale labels, and the menu "えらぶ" with "つくる" and "やめる". Shown on top of
// the main window without taking the focus, so the child keeps drawing while it is
// open. A click chooses a stamp, a double click or "つくる" makes one from a
// picture file. While any modal window or dialog is open it takes no clicks.
#pragma once

#include "editor/EditorListener.h"
#include "editor/UserStampCommands.h"

#include <QWidget>
#include <array>

class MapEditor;
class LoadingIndicator;
class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QPushButton;
class frmuserPicture;

class frmuser : public QWidget, private EditorListener {
    Q_OBJECT
public:
    // Builds and loads the window: placed at the top of the screen, laid out, the
    // scale set to 1, the slots read and slot 0 chosen. Closing deletes it.
    explicit frmuser(MapEditor& editor, QWidget* parent = nullptr);
    ~frmuser() override;

    // Controls, named as the window's layout names them.
    QMenuBar* menubar = nullptr;
    QMenu* mnufile = nullptr;
    QAction* mnutukuru = nullptr; // つくる: make a stamp
    QAction* mnuend = nullptr;
    QWidget* client = nullptr; // the area under the menu bar
    std::array<frmuserPicture*, 10> pic1{};
    std::array<frmuserPicture*, 10> picblack{}; // hidden: the masks
    frmuserPicture* picdumy = nullptr;          // hidden scratch box ("dumy", dummy)
    QFrame* Shape1 = nullptr;
    std::array<QPushButton*, 4> opsize{}; // scale buttons ("size")
    LoadingIndicator* loading() const { return loading_; }

    // Handlers.
    void pic1_Click(int i);
    void pic1_DblClick(int i);
    void opsize_Click(int i);
    void mnutukuru_Click();
    void mnuend_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void set_form();
    void set_cont(QWidget* cont, int width, int height, int left, int top);
    void showSlot(int i);
    void make(int slot);
    // True while another window holds the program modally.
    bool blocked() const;
    // EditorListener: a scale chosen anywhere is marked here too.
    void stampScaleChanged(int index) override;

    MapEditor& editor_;
    UserStampCommands commands_;
    LoadingIndicator* loading_ = nullptr;
};
