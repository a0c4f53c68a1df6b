#pragma once

#include "generators/InspirationPageControls.h"
#include "widgets/ListBox.h"
#include "widgets/PageContext.h"

#include <QObject>
#include <QString>

namespace brevicor {

// The Inspiration page's behaviour: the category tabs, the recipe files of
// the tab in front, and the idea sheet the generator writes into. The ideas
// come from Inspire, which knows nothing of the page; where a new idea goes
// in the sheet is IdeaSheet's rule.
class InspirationPage : public QObject
{
    Q_OBJECT

public:
    // Builds the page's controls on `pageWidget`.
    InspirationPage(QWidget *pageWidget, PageContext context, QObject *parent = nullptr);

    // The page's controls: code outside the page reaches them only here.
    InspirationPageControls &controls() { return m_controls; }
    const InspirationPageControls &controls() const { return m_controls; }
    // The main window's Overwrite Text mark, read at each new idea.
    void connectMainWindow(const bool *overwrite) { m_overwrite = overwrite; }

    // Entry points the menus and start-up call through Main.
    // Lists the recipe files of the first tab, "Plot Seeds", as at start-up.
    void LoadInspiration();
    // After a change of data folder: when the chosen tab's folder is no
    // longer the one its list was read from, lists that folder's files, the
    // tab staying chosen, so the list and a run read the same subfolder. The
    // file ticked before stays ticked while it is still listed; otherwise the
    // first is, as a click on the tab does. The same folder is not read again
    // and the list keeps its tick.
    void reloadChosenTab();
    // A new idea on the idea sheet, after the page's own save question.
    void InspireMe();
    // Puts an idea into the sheet: in place of everything (overwrite on) or
    // below the earlier ideas, keeping the notes under the separator.
    void InspirationOutputSub(const QString &text);

    // What the menus read: the idea sheet as it stands.
    QString ideaText() const;

    // Control handlers.
    bool InspirationButton_MouseDown(int index);
    void InspirationButton_MouseUp(int index);
    void InspirationButton_MouseEnter(int index);
    void InspirationButton_MouseExit(int index);
    bool InspirationStartButton_MouseDown();
    void InspirationStartButton_MouseUp();
    void InspirationStartButton_MouseEnter();
    void InspirationStartButton_MouseExit();
    bool InspirationListBox_CellClick(const ListBox::Click &click);
    void InspirationListBox_CellAction(int row, int column);
    bool InspirationListBox_CellBackgroundPaint(int row, int column, ListBox::CellPaint &paint);
    // Every key pressed in the sheet marks it changed, whether or not the
    // key changes the text (an arrow, Ctrl+End, Ctrl+C), and is then handled
    // as usual.
    void IdeaOutput_KeyDown();
    // The sheet's text changed by the user, however (a key, a paste or cut
    // from the menus, a drop, the context menu).
    void IdeaOutput_UserEdit();

    static const QString SaveQuestion;

private:
    enum class Listing { FolderMissing, NoEntries, Listed };
    // Fills the file list with the files of the tab's subfolder.
    Listing fillList(const QString &caption);
    // Lists the tab's files; the list and the start button follow where the
    // folder has entries, else they stay as they were.
    void listTab(int index);
    // The tab last clicked, within the tabs there are.
    int chosenTab() const;
    // The file ticked in the list (the first, should more be); -1 for none.
    int tickedRow() const;
    // The tab's folder in the data folder, made absolute.
    QString tabFolder(const QString &caption) const;
    // The folder the list was last read from.
    QString m_listedFrom;
    // Asks to save unsaved notes first; false when the run must not go on.
    bool offerToSave();
    void markChanged();

    InspirationPageControls m_controls;
    const bool *m_overwrite = nullptr;
    PageContext m_context;
};

} // namespace brevicor
