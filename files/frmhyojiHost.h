// The full view as the file commands see it: frmhyoji over the main window, shown
// through the services, and the main window hidden while the map prints.
#pragma once

#include "files/FullView.h"
#include "files/frmhyoji.h"

#include <QPointer>

class MapEditor;

class frmhyojiHost : public FullView {
public:
    frmhyojiHost(MapEditor& editor, QWidget* mainWindow) : editor_(editor), main_(mainWindow) {}
    ~frmhyojiHost() override;

    void showModal() override;
    void beginPrinting() override;
    void endPrinting() override;
    // The view while it is shown (null otherwise).
    frmhyoji* view() const { return view_; }

private:
    frmhyoji* open();
    MapEditor& editor_;
    QPointer<QWidget> main_;
    QPointer<frmhyoji> view_;
};
