#pragma once

#include "generators/GameManagerPageControls.h"
#include "widgets/ListBox.h"
#include "widgets/PageContext.h"

#include <QObject>
#include <QString>

class QPainter;

namespace brevicor {

// The Game Manager page's behaviour: browsing the data folder's "Game
// Manager" folder and keeping the memo of the note shown.
//
// Each row of GMFileList carries the item's name, its absolute path, its kind
// ("Folder Closed", "Folder Open" or "File") and its depth as text. A folder's
// rows exist only while it is open, so closing a folder takes every row below
// it that belongs to it, those of folders opened inside it included. The
// memo remembers the note it was loaded from or last saved to, and every save
// of it (the page's own question, File > Save, the quit sequence) proposes
// that file: a row merely selected, a picture among them, never stands for it.
class GameManagerPage : public QObject
{
    Q_OBJECT

public:
    // Builds the page's controls on `pageWidget`.
    GameManagerPage(QWidget *pageWidget, PageContext context, QObject *parent = nullptr);

    // The page's controls: code outside the page reaches them only here.
    GameManagerPageControls &controls() { return m_controls; }
    const GameManagerPageControls &controls() const { return m_controls; }

    static const QString KindFile;
    static const QString KindFolderClosed;
    static const QString KindFolderOpen;
    static const QString SaveQuestion;
    // %1 is the file's name.
    static const QString NotLaunchedMessage;
    static const QString TooLargeMessage;
    static const QString NotOpenedMessage;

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
    // After the tree was read again following a save: no row is selected.
    void selectNothing();
    // The row selected at the last selection change; 0 before the first.
    int GMRow() const { return m_GMRow; }
    // How far a row's name is drawn to the right of where the list puts it.
    int textOffset(int row) const;

    // Control handlers.
    bool GMFileList_CellClick(const ListBox::Click &click);
    void GMFileList_CollapseRow(int row);
    void GMFileList_ExpandRow(int row);
    void GMFileList_DoubleClick();
    void GMFileList_Change();
    void GMFileList_CellPaint(int row, int column, ListBox::CellPaint &paint) const;
    void GMFileList_CellTextPaint(QPainter &painter, int row, int column, const QRect &rect) const;
    // Every key pressed in the memo marks it changed, arrows included, and
    // is then handled as usual.
    void GMDisplay_KeyDown();
    // The memo's text changed by the user, however (a key, a paste or cut
    // from the menus, a drop, the context menu).
    void GMDisplay_Edited();

private:
    // The note the memo was loaded from or last saved to; empty for a memo
    // of no file yet.
    QString memoFile() const;
    bool &memoChanged() const;
    // The question before another row replaces the memo; true when the user
    // stayed where they were.
    bool keepsMemoAfterAsking();
    // Puts the row's note into the memo; a row that is no note that could
    // be read leaves the memo as it was.
    void loadNote(int row);
    void openWithDefaultApplication(int row);
    // True when the folder row leads back to one of the folders it lies in.
    bool loopsBack(int row, const QString &canonical) const;
    void addRow(const QString &name, const QString &path, bool isFolder, int depth);

    GameManagerPageControls m_controls;
    PageContext m_context;
    int m_GMRow = 0;
};

} // namespace brevicor
