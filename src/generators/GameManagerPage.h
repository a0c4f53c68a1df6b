#pragma once

#include "shell/ListBox.h"
#include "shell/PageContext.h"

#include <QObject>
#include <QString>

class QKeyEvent;

namespace brevicor {

struct GameManagerPageControls;

// The Game Manager page's behaviour: browsing the data folder's "Game
// Manager" folder and keeping the memo of the note shown.
class GameManagerPage : public QObject
{
    Q_OBJECT

public:
    GameManagerPage(GameManagerPageControls &controls, PageContext context, QObject *parent = nullptr);

    // Entry points the menus and start-up call through Main.
    // Lists the "Game Manager" folder in the browser.
    void LoadGMFiles();
    // Opens a folder row of the browser, listing its entries below it.
    void expandGMFolderRow(int row);

    // What the menus read and change.
    QString text() const;
    int rowCount() const;
    int selectedRow() const;
    QString cell(int row, int column) const;
    void clearSelection();

    // Control handlers.
    bool GMFileList_CellClick(const ListBox::Click &click);
    void GMFileList_CollapseRow(int row);
    void GMFileList_ExpandRow(int row);
    void GMFileList_DoubleClick();
    void GMFileList_Change();
    bool GMDisplay_KeyDown(QKeyEvent *event);

private:
    GameManagerPageControls &m_controls;
    PageContext m_context;
};

} // namespace brevicor
