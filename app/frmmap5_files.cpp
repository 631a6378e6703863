// The map's files and output on the main window: open, the two saves, print, the
// full view, the clipboard copy and the map size dialog, each wired to its file
// command; the map put back from its recovery copy; and the scroll ranges, which
// follow every size change.
#include "app/frmmap5.h"

#include "canvas/ScrollRanges.h"
#include "files/frmookisa.h"
#include "platform/LoadingIndicator.h"

#include <QResizeEvent>

void frmmap5::connectFiles() {
    MainMenus& m = ui_.menus;
    ui_.cmdinsatu->setToolTip(QStringLiteral("いんさつをする"));
    ui_.cmdsimau->setToolTip(QStringLiteral("地図をとっておく。"));
    ui_.cmdyobikomu->setToolTip(QStringLiteral("絵（地図）をよびこむ。"));
    ui_.cmdhyoji->setToolTip(QStringLiteral("地図を見る"));

    // Opening and saving decide whether overwrite save is offered; an opened picture
    // is read on a worker and decides once it has become the map.
    auto open = [this] { files_.yomikomu(); };
    files_.setOpenedListener([this] { ui_.menus.mnuuwagaki->setEnabled(files_.uwagakiEnabled()); });
    loading_ = new LoadingIndicator(files_.load(), this);
    auto saveAs = [this] {
        files_.hozon();
        ui_.menus.mnuuwagaki->setEnabled(files_.uwagakiEnabled());
    };
    auto print = [this] { files_.insatu(fullView_); };
    auto view = [this] { files_.hyoji(fullView_); };
    connect(ui_.cmdyobikomu, &QPushButton::clicked, this, open);
    connect(m.mnuyomikomu, &QAction::triggered, this, open);
    connect(ui_.cmdsimau, &QPushButton::clicked, this, saveAs);
    connect(m.mnuhozon, &QAction::triggered, this, saveAs);
    connect(m.mnuuwagaki, &QAction::triggered, this, [this] {
        files_.uwagaki();
        ui_.menus.mnuuwagaki->setEnabled(files_.uwagakiEnabled());
    });
    connect(ui_.cmdinsatu, &QPushButton::clicked, this, print);
    connect(m.mnuinsatu, &QAction::triggered, this, print);
    connect(ui_.cmdhyoji, &QPushButton::clicked, this, view);
    connect(m.mnuhyoji, &QAction::triggered, this, view);
    connect(m.mnuclip, &QAction::triggered, this, [this] { files_.copyToClipboard(); });
    connect(m.mnuookisa, &QAction::triggered, this,
            [this] { frmookisa::showModal(editor_, files_, this); });
}

void frmmap5::offerRecovery() {
    if (editor_.recovery().offerLeftCopies()) files_.mapRestored();
    ui_.menus.mnuuwagaki->setEnabled(files_.uwagakiEnabled());
}

void frmmap5::applyScrollRanges() {
    rangedCanvas_ = editor_.mapSize();
    const QSize client(width(), innerHeight());
    const ScrollRanges r = scrollranges::forCanvas(rangedCanvas_, client);
    ui_.HScroll1->setRange(r.hMin, r.hMax);
    ui_.VScroll1->setRange(r.vMin, r.vMax);
}

void frmmap5::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    followWindowSize();
    // The start-up layout keeps its own ranges; a later resize changes what fits.
    if (e->oldSize().isValid() && e->oldSize() != e->size()) applyScrollRanges();
}
