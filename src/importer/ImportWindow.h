#pragma once

#include "importer/DiceFilter.h"
#include "importer/ExportFolder.h"
#include "importer/ImportList.h"
#include "importer/ImportWindowControls.h"
#include "panels/ListFileGuard.h"
#include "widgets/ListBox.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <optional>

class QFrame;
class QKeyEvent;
class QTabWidget;

namespace brevicor {

class FileKindTable;
class QuestionRow;

// The character importer: character-export files of the import folder
// become rows of a Phase Tracker list and a Dice Roller list, saved as the
// control panels' list files. Three tabs: "File Import" lists the exports,
// and a click reads one through the two filters (ExportFile, PTFilter,
// DiceFilter); "Phase Tracker" gathers characters from the edit fields;
// "Dice Roller" gathers the powers of the power list after the row editors
// adjusted them. The rules of the rows, files and questions are ImportList's
// and ImportRules'; this class holds the controls and their handlers.
//
// Modeless, at most one: closing destroys it with its lists, the next
// Import command builds a fresh one. Its place comes from prefImportLocation
// and is written back through the window-positions file when it moves.
//
// Split by concern: ImportWindow.cpp (the window, tabs, export list),
// ImportWindowLayout.cpp (the controls), ImportWindowPhaseTracker.cpp,
// ImportWindowDiceRoller.cpp (the tabs' fields and lists) and
// ImportWindowCommands.cpp (Add, Open List, Save, Delete, Make Header).
class ImportWindow : public QDialog
{
    Q_OBJECT

public:
    static constexpr int Width = 501;
    static constexpr int Height = 510;
    enum Tab { TabFileImport = 0, TabPhaseTracker = 1, TabDiceRoller = 2 };
    using List = ImportList::List;
    // The window as the notices of a list file name it.
    static inline const QString WindowName = QStringLiteral("the importer");

    // The open importer, or a new one built, placed and listing the import
    // folder (not yet shown).
    static ImportWindow *instance();
    // The open importer, or null; never builds one.
    static ImportWindow *existing();
    // The Import command: the importer shown in front.
    static void showWindow();

    ~ImportWindow() override;

    // The window's data.
    // The import folder as the last rescan found it; none when the path did
    // not resolve to a folder.
    std::optional<brevicor::ExportFolder> ExportFolder;
    int SelectedCell = 0; // the chosen export's row + 1; 0 or -1 for none
    QString BeforeSpeed;
    QString LastPTName;
    QString LastDRName;

    // "File Import".
    QTabWidget *TabPanel1 = nullptr;
    QLabel *StaticText1 = nullptr;
    ListBox *ExportList = nullptr;
    QPushButton *PushButton1 = nullptr; // Choose Import Folder

    // "Phase Tracker". PTEdit and PTStatic 0..5: DEX, SPD, BODY, STUN, END,
    // REC; PTEdit 6 the name, 7 the notes; PTStatic 6..8 the titles.
    QGroupBox *PTGroup = nullptr;
    std::array<ImportPTStatic *, 9> PTStatic{};
    std::array<ImportPTEdit *, 8> PTEdit{};
    ListBox *PTList = nullptr;
    std::array<ImportPTButton *, 4> PTButton{}; // Add, Open List, Save, Delete
    QPushButton *PTHeaderButton = nullptr;

    // "Dice Roller".
    QLabel *DRTitle = nullptr;
    ListBox *DRList = nullptr;
    std::array<ImportDRGroup *, 3> DRGroup{};   // Dice Value, Extra Info, Quick Roll
    std::array<ImportDRStatic *, 5> DRStatic{}; // Dice:, Rolls:, +/-, 1d6, OCV
    // Dice, rolls, plus/minus, STUN multiplier, OCV or skill value.
    std::array<ImportDREdit *, 5> DREdit{};
    // Half Die, Killing, Dice Total, Body, Explosion, Label, Header.
    std::array<ImportDRMoreInfo *, 7> DRMoreInfo{};
    QFrame *Separator1 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    std::array<ImportDRHeader *, 2> DRHeader{}; // Large, Small
    std::array<ImportDRQuick *, 2> DRQuick{};   // Attack, Skill
    QLabel *StaticText7 = nullptr;
    ListBox *DRExport = nullptr;
    std::array<ImportDRButton *, 4> DRButton{}; // Add, Open List, Save, Delete
    QPushButton *DRHeaderButton = nullptr;

    // The window.
    void Open();
    void SetupBindings();
    void GetExportList();
    bool TabPanel1_MouseDown();
    void TabPanel1_Change();

    // "File Import".
    bool ExportList_CellClick(const ListBox::Click &click);
    bool ExportList_CellBackgroundPaint(int row, int column, ListBox::CellPaint &paint);
    void PushButton1_Action();
    void FilterForPhaseTracker(const QString &text);
    // The Dice Roller filter's rows in the power list.
    void FilterForDiceRoller(const DiceFilter::Result &read);

    // "Phase Tracker".
    bool PTEdit_KeyDown(int index, QKeyEvent *key);
    void PTEdit_GotFocus(int index);
    void PTEdit_LostFocus(int index);
    void PTEdit_TextChange(int index);
    bool PTList_CellClick(const ListBox::Click &click);
    void PTList_CellTextChange(int row, int column);
    void PTList_LostFocus();
    bool PTList_CellBackgroundPaint(int row, int column, ListBox::CellPaint &paint);
    void PTButton_Action(int index);
    void PTHeaderButton_Action();
    void PTAdd();
    bool SavePTList();

    // "Dice Roller".
    bool DRList_CellClick(const ListBox::Click &click);
    void DRList_Change();
    bool DREdit_KeyDown(int index, QKeyEvent *key);
    void DREdit_LostFocus(int index);
    // A click on an option box or radio, by mouse or keyboard, writes what
    // it now shows into the power row; Action follows every change, also
    // one made by loading a row.
    void DRMoreInfo_Click(int index);
    void DRMoreInfo_Action(int index);
    void DRHeader_Click(int index);
    void DRQuick_Click(int index);
    void DRQuick_Action(int index);
    bool DRExport_CellClick(const ListBox::Click &click);
    void DRExport_CellTextChange(int row, int column);
    bool DRExport_CellBackgroundPaint(int row, int column, ListBox::CellPaint &paint);
    void DRButton_Action(int index);
    void DRHeaderButton_Action();
    void DRAdd();
    bool SaveDRExport();

    // What other windows read and change.
    // An import list and whether it holds unsaved changes (its Save button).
    ListBox *importList(List list) const;
    bool isUnsaved(List list) const;
    // The names (cell 1) of a list's rows, top to bottom.
    static QStringList rowNames(const ListBox *list);
    // A row's cells as the list file holds them.
    QStringList importRow(List list, int row) const;
    // The first count cells of a list's row.
    static QStringList rowCells(const ListBox *list, int row, int count);
    // Puts a row into a list at that row number, moving the rows below down.
    static void insertListRow(ListBox *list, int row, const QStringList &cells);
    // A row put in from another window (a header) is a change to save.
    void markListChanged(List list);
    // Closes as the close box does: each list with unsaved changes is
    // offered for saving first. False, the window still open, when the user
    // stayed or a save failed.
    bool closeAsking();
    // The same questions as one part of a longer row (the quit): the window
    // closes only once the whole row has gone through.
    bool askBeforeClosing(QuestionRow &row);

    // The chosen export's name as the export list shows it, empty for none.
    QString chosenExportName() const;

    void done(int result) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ImportWindow(QWidget *parent);

    void Layout();
    void CreateControls();
    void createFileImportTab(QWidget *tab);
    void createPhaseTrackerTab(QWidget *tab);
    void createDiceRollerTab(QWidget *tab);
    void createRowEditors(QWidget *tab);
    void connectPhaseTrackerTab();
    void connectDiceRollerTab();

    // The unsaved state of an import list: its Save button enabled, and the
    // window's default button while its tab is in front.
    void setUnsaved(List list, bool unsaved);
    // Open List's question over unsaved rows: false on Cancel, and after a
    // "Save" that was not carried out (the save dialog cancelled, the write
    // failed); "Don't Save" gives the rows up at once, though they stay on
    // screen until a list takes their place.
    bool askBeforeOpening(List list);
    void updateDefaultButton();
    QPushButton *saveButton(List list) const;
    QString &lastListName(List list);
    // The file a list was opened from or last saved to, the encoding it was
    // read in (which its saves keep; a list started here is written as
    // UTF-8), and what the importer last read of it or wrote there.
    struct ListFile
    {
        QString path;
        TextFile::Encoding encoding = TextFile::Encoding::Utf8;
        ListFileGuard guard;
    };
    ListFile &listFile(List list);
    // The rows of a list as it stands, and the rows it is to show.
    QList<QStringList> importRows(List list) const;
    void showRows(List list, const QList<QStringList> &rows);
    // Before a list is saved into the file it came from: when another window
    // saved that file since, the list combines the rows saved there with
    // its own against the rows it last read or wrote there, and the user is
    // told; the file is looked at again after each notice, until it holds
    // what the list last read or wrote there, so the write that follows
    // loses nothing. False when the file changed and can no longer be read
    // (the user was told): nothing may be written over it.
    bool takeRowsSavedElsewhere(List list, const QString &path);
    // One look at the file, and what the list makes of a change.
    ListFileGuard::Check::Outcome takeRowsSavedElsewhereOnce(List list, const QString &path);

    // The name rule of the Phase Tracker tab: STATS and Add follow the name.
    void applyNameRule();
    // Puts a name or notes field's text into the form a list file can hold.
    void keepStorable(ImportField *field);

    // The row editors work on the power row they were loaded from; what is
    // typed into a value field goes to that row before any other row is
    // loaded, added or thrown away.
    void loadPowerRow(int row);
    void commitValueFields();
    void writePowerCell(int column, const QString &text);

    // The click rules the two import lists share: a contextual click edits
    // the clicked cell in place, a plain click selects one row or none.
    static bool importListClick(ListBox *list, const ListBox::Click &click);
    static bool paintHeaderRow(const ListBox *list, int row, int column, ListBox::CellPaint &paint);
    // An edited cell keeps what a list file can hold.
    static void keepStorableCell(ListBox *list, int row, int column);

    // Open List, Save and Delete of either import list.
    void openList(List list);
    bool saveList(List list);
    void deleteSelectedRow(List list);
    // The "You are not importing to a file." question for an empty list:
    // true to go on.
    bool confirmImportingToNewFile(List list);
    // Puts a row into an import list: over the row of the same name when the
    // user agrees to overwrite it, else below the selected row or at the
    // end. False when the user kept the row there was; nothing changed then.
    bool placeRow(List list, const QStringList &cells);
    // Make Header: on an empty list the question first, then the dialog
    // with the title proposed.
    void openHeaderDialog(List list, const QString &title);

    // The folders and names of the control-panel files (the main window's).
    const FileKindTable &files() const;

    int m_loadedPowerRow = -1;
    std::array<ListFile, 2> m_listFiles{
        ListFile{{}, TextFile::Encoding::Utf8, ListFileGuard(ImportList::format(List::PhaseTracker), WindowName)},
        ListFile{{}, TextFile::Encoding::Utf8, ListFileGuard(ImportList::format(List::DiceRoller), WindowName)}};
    bool m_opened = false;
    bool m_closed = false;
};

} // namespace brevicor
