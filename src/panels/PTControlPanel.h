#pragma once

#include "core/Prompts.h"
#include "core/TextFile.h"
#include "widgets/ListBox.h"

#include "panels/ControlPanelWindow.h"
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace brevicor {

class SideWindowHost;
class PanelList;
class PanelMoveArrows;
class PictureButton;
class SelectAllField;

// The Phase Tracker control panel: the editor of one character-list file.
// The list of the file's rows stands on the right; one entry (a character
// with its starting values and notes, or a group title) is edited on the
// left and below the list. Every save, delete and row move rewrites the
// whole file; "Load List" puts the checked rows into the Phase Tracker
// through the engine and closes the panel.
//
// Whether the entry in the editor holds changes not yet in the list is kept
// in which push button is the default one: "Save Character" while it does,
// so that Return saves the entry, "Load List" while it does not.
//
// At most one panel is open. It is not modal: the main window stays usable
// beside it, and opening another file while it is open replaces it (after
// the questions its Cancel asks). Its close box and the cancel key ask as
// Cancel does.
//
// The behaviour is split by concern: this file (the window, opening and
// closing, the file, the unsaved-entry state), PTControlPanelLayout.cpp (the
// controls), PTControlPanelList.cpp (the list and its arrows),
// PTControlPanelEditor.cpp (the entry fields and storing an entry) and
// PTControlPanelCommands.cpp (the four push buttons).
class PTControlPanel : public ControlPanelWindow
{
    Q_OBJECT

public:
    static constexpr int Width = 600;
    static constexpr int Height = 340;

    enum Button { LoadListButton = 0, CancelButton = 1, SaveButton = 2, DeleteButton = 3 };
    // PTControlEdit indexes; 0 is not used.
    enum Field { DexField = 1, SpdField = 2, StunField = 3, EndField = 4, BodyField = 5, RecField = 6, NotesField = 7 };

    // The open panel, or null.
    static PTControlPanel *existing();
    // Shows the panel on a file's lines and the file it rewrites (the main
    // window's hand-over). An open panel is closed first as Cancel closes it;
    // when its question is cancelled it stays, on its own file.
    // created: the file is a new list (File > New Control Panel), which the
    // panel's first write makes, replacing a file that stood there.
    static void showWindow(const QStringList &lines, const QString &filePath,
                           TextFile::Encoding encoding = TextFile::Encoding::Utf8, bool created = false);
    // File > Open Control Panel on the Phase Tracker page: asks for a list
    // file, checks it, hands it over to the main window and shows the panel.
    static void OpenPTControl(SideWindowHost &main);

    // The file the panel rewrites.
    QString filePath() const { return m_filePath; }

    // Window properties.
    bool ComingFromList = false;
    QString PTNameHolder;        // TAB, then each row's name followed by a TAB
    int PTRowSelectedHolder = 0; // the row of the entry being edited

    // Controls. The arrays keep the indexes of their design; unused ones
    // stay null (PTControlStatic 9, PTControlEdit 0).
    std::array<QLabel *, 11> PTControlStatic{};
    QGroupBox *PTGroup = nullptr;
    std::array<SelectAllField *, 8> PTControlEdit{};
    PanelList *PTControlList = nullptr;
    std::array<PictureButton *, 2> PTScroll{};
    SelectAllField *PTControlName = nullptr;
    QCheckBox *PTControlCheck = nullptr;
    std::array<QPushButton *, 4> PTControlButton{};

    // The unsaved-entry state.

    // Reads the lines into the list and builds the name index.
    void openPTList(const QStringList &lines);
    // Rewrites the whole file from the list (writeList: a save made there
    // since is taken in first); false (and the user told) when it could not
    // be written. The list keeps its rows either way.
    bool savePTList();
    // Stores the entry in the editor into the list: over the row of that
    // name, or as a new checked row below the selected one (at the end when
    // none is selected). Writes no file. Refuses no entry: always true,
    // as the store of a Save answers.
    bool saveCharacterList();
    void rebuildNameIndex();

    // List (PTControlPanelList.cpp).
    bool PTControlList_CellClick(const ListBox::Click &click);
    void PTControlList_Change();

    // Editor (PTControlPanelEditor.cpp).
    void PTControlEdit_GotFocus(int index);
    bool PTControlEdit_KeyDown(int index, QKeyEvent *event);
    void PTControlEdit_LostFocus(int index);
    void PTControlName_GotFocus();
    bool PTControlName_KeyDown(QKeyEvent *event);
    void PTControlName_TextChange();
    void PTControlCheck_MouseUp();
    void PTControlCheck_Action();

    // Commands (PTControlPanelCommands.cpp).
    void PTControlButton_Action(int index);

    // The cancel key and the close box.
    void reject() override;

    static const QString DesignName;
    static const QString SpeedRangeMessage;
    static const QString SwitchQuestion;
    static const QString CloseQuestion;
    // The text an empty stat field falls back to, by field index (1 to 6).
    static QString defaultStat(int index);
    static constexpr int SpeedDefault = 5;

protected:
private:
    explicit PTControlPanel(QWidget *parent);

    // PTControlPanelLayout.cpp.
    void CreateControls();
    void createEditor(QWidget *content);
    void createListSide(QWidget *content);
    void connectControls();

    // Open: the list from the lines, Load List enabled when it has rows.
    void Open(const QStringList &lines, const QString &filePath, TextFile::Encoding encoding, bool created);
    // Closes without a question; the panel is then gone.
    void closePanel() override;
    // The questions of Cancel for an unsaved entry; false when the user
    // chose to stay.
    bool confirmClose() override;
    bool storeEntryInFile() override;
    void listReadAgain() override;
    QString entryName() const override;
    QList<QWidget *> editorControls() const override;
    QString captionOf(const QWidget *control) const override;
    void showEntry(int row) override;
    void clearEntry() override;
    // Writes the file after the list changed without the editor (a move);
    // a failed write leaves the panel asking before it closes.
    void writeListAfterChange();
    // Focus to the window, so the field being edited settles its value.
    void settleEditing() override;

    // Editor.
    void setEditorEnabled(bool enabled);
    void loadEditor(int row);
    // A row's entry into the editor as a click loads it, the name field
    // given the focus when asked.
    void loadEntry(int row, bool focusName);
    void setNameText(const QString &text);
    bool isStatField(int index) const { return index >= DexField && index <= RecField; }
    // What pasting may put into the field of that index.
    // (A stat field's digits mark the entry unsaved.)
    QString pastedText(int index, const QString &text);
    void showNameInBlack();

    // Commands.
    void loadList();
    void cancel();
    void saveCharacter();
    void deleteCharacter();
    // Removes the Phase Tracker row that Load List made from that panel row,
    // if the tracker holds it, and refreshes the segment list.
    void removeFromTracker(int panelRow) const;

    // The rows of this list that the last Load List put into the fight
    // (Phases::LastPanelLoad), followed through the list's changes while
    // the panel is open and handed back to the engine when it closes.
    // A new list (created) made in the loaded list's place holds none.
    void takeLoadedRows(bool created);
    void giveBackLoadedRows();
    // Their numbers now; empty when the fight is no longer the one they
    // were loaded into.
    QList<int> loadedRows() const;

    QString m_filePath;
    // The encoding the file was read in, which its saves keep.
    TextFile::Encoding m_encoding = TextFile::Encoding::Utf8;
    PanelMoveArrows *m_arrows = nullptr;
    // Sized once per take, as the list follows each number by its address.
    std::vector<int> m_loadedRows;
    int m_loadedGeneration = -1;
};

} // namespace brevicor
