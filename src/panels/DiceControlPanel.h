#pragma once

#include "core/TextFile.h"
#include "dice/DamageRollSettings.h"
#include "dice/QuickRoll.h"
#include "dice/QuickRollPresetRow.h"
#include "widgets/ListBox.h"

#include "panels/ControlPanelWindow.h"
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;

namespace brevicor {

class EditField;
class SideWindowHost;
class PanelList;
class PanelMoveArrows;
class PictureButton;
class SelectAllField;

// The Dice Roller control panel: the editor of one list of quick-roll
// presets (attacks and skill rolls, with group titles). The list of the
// file's rows stands on the right; one entry is edited in the value groups
// on the left and the name field below the list. Every save, delete and row
// move rewrites the whole file; "Load List" puts the checked presets into
// the Dice Roller page's preset list and closes the panel.
//
// Whether the entry in the editor holds changes not yet in the list is kept
// in which push button is the default one: "Save Configuration" while it
// does, so that Return saves the entry, "Load List" while it does not.
//
// At most one panel is open. It is not modal; opening another file while it
// is open replaces it (after the question Close asks). Its close box and
// the cancel key ask as Close does. An entry refused for having no dice
// stops whatever command wanted to save it and stays in the editor.
//
// Split by concern: this file (the window, opening and closing, the file,
// the unsaved-entry state), DiceControlPanelLayout.cpp (the controls),
// DiceControlPanelList.cpp (the list and its arrows),
// DiceControlPanelEditor.cpp (the fields, boxes and storing an entry) and
// DiceControlPanelCommands.cpp (the four push buttons).
class DiceControlPanel : public ControlPanelWindow
{
    Q_OBJECT

public:
    static constexpr int Width = 600;
    static constexpr int Height = 424;

    enum Button { LoadListButton = 0, CloseButton = 1, SaveButton = 2, DeleteButton = 3 };
    // DiceGroup indexes.
    enum Group {
        ValuesGroup = 0,
        AddOnsGroup = 1,
        OutputGroup = 2,
        EachGroup = 3,
        HeaderSizeGroup = 4,
        QuickRollGroup = 5
    };
    // DiceControlCheck indexes; 0 to 6 are column 6 to 12 of a row.
    enum Check {
        HalfDieCheck = 0,
        KillingCheck = 1,
        StunTotalCheck = 2,
        BodyCheck = 3,
        EachCheck = 4,
        LabelCheck = 5,
        HeaderCheck = 6,
        MakeHeaderCheck = 7,
    };

    // The open panel, or null.
    static DiceControlPanel *existing();
    // Shows the panel on a file's lines and the file it rewrites (the main
    // window's hand-over). An open panel is closed first as Close closes it;
    // when its question is cancelled it stays, on its own file.
    // created: the file is a new list (File > New Control Panel), which the
    // panel's first write makes, replacing a file that stood there.
    static void showWindow(const QStringList &lines, const QString &filePath,
                           TextFile::Encoding encoding = TextFile::Encoding::Utf8, bool created = false);
    // File > Open Control Panel on the Dice Roller page: asks for a list
    // file, checks it, hands it over to the main window and shows the panel.
    static void OpenDiceControl(SideWindowHost &main);

    QString filePath() const { return m_filePath; }

    // Window properties.
    QString DiceNameHolder; // TAB, then each row's name followed by a TAB
    // The row of the entry being edited; -1 while the editor holds no row's
    // entry, so a click on any row asks about an unsaved new entry.
    int QuickRollSelectHolder = -1;
    bool ComingFromList = false; // a click on the list is loading a row

    // Controls. The arrays keep the indexes of their design; unused ones
    // stay null (DiceControlStatic 7, DiceControlEdit 0).
    std::array<QLabel *, 10> DiceControlStatic{};
    std::array<QGroupBox *, 6> DiceGroup{};
    std::array<EditField *, 6> DiceControlEdit{};
    std::array<QCheckBox *, 8> DiceControlCheck{};
    std::array<QRadioButton *, 2> DiceEachRadio{};
    std::array<QRadioButton *, 2> DiceHeadRadio{};
    std::array<QRadioButton *, 2> QuickRollRadio{};
    PanelList *DiceControlList = nullptr;
    std::array<PictureButton *, 2> DiceScrolling{};
    SelectAllField *DiceControlName = nullptr;
    std::array<QPushButton *, 4> DiceControlButton{};

    // The unsaved-entry state.

    // Reads the lines into the list and builds the name index.
    void openQuickRoll(const QStringList &lines);
    // Rewrites the whole file from the list (writeList: a save made there
    // since is taken in first); false (and the user told) when it could not
    // be written. The list keeps its rows either way.
    bool saveQuickRoll();
    // Stores the entry in the editor into the list: over the row of that
    // name, or as a new checked row below the selected one (at the end when
    // none is selected). False, with the zero-dice message and nothing
    // stored, for a preset of no dice without the half die. Writes no file.
    bool saveCharacterInList();
    void rebuildNameIndex();
    // "You need to roll some dice".
    void ZeroDice();
    // Load List's transfer: the checked rows into the Dice Roller's preset
    // list, an open Mini Dice window refreshed, the panel closed.
    void CloseControlPanel(const QList<QuickRollPresetRow> &rows);

    // What the editor holds, as a roll would read it.
    DamageRollSettings editorSettings() const;
    QuickRollSettings editorQuickRoll() const;

    // List (DiceControlPanelList.cpp).
    bool DiceControlList_CellClick(const ListBox::Click &click);
    void DiceControlList_Change();
    // The arrows (DiceScrolling) move the edited row; PanelMoveArrows
    // handles their mouse and calls this once two rows were exchanged.
    void rowMoved(int to);

    // Editor (DiceControlPanelEditor.cpp).
    void DiceControlEdit_GotFocus(int index);
    bool DiceControlEdit_KeyDown(int index, QKeyEvent *event);
    void DiceControlEdit_LostFocus(int index);
    void DiceControlName_GotFocus();
    void DiceControlName_TextChange();
    void DiceControlCheck_Action(int index);
    void DiceEachRadio_Action(int index);
    void QuickRollRadio_Action(int index);

    // Commands (DiceControlPanelCommands.cpp).
    void DiceControlButton_Action(int index);

    // The cancel key and the close box: Close.
    void reject() override;

    static const QString DesignName;
    // The caption over the quick-roll value: "Base OCV" or "Skill Roll".
    static QString valueLabel(QuickRollKind kind);

protected:
private:
    explicit DiceControlPanel(QWidget *parent);

    // DiceControlPanelLayout.cpp.
    void CreateControls();
    void createValueGroups();
    void createListSide();
    void connectControls();

    void Open(const QStringList &lines, const QString &filePath, TextFile::Encoding encoding, bool created);
    // Closes without a question; the panel is then gone.
    void closePanel() override;
    // Close's question for an unsaved entry; false when the panel stays
    // (Cancel, or an entry that could not be stored).
    bool confirmClose() override;
    // Focus to the window, so the field being edited settles its value.
    void settleEditing() override;
    bool storeEntryInFile() override;
    void listReadAgain() override;
    QString entryName() const override;
    QList<QWidget *> editorControls() const override;
    QString captionOf(const QWidget *control) const override;
    void showEntry(int row) override;
    void clearEntry() override;
    // Writes the file once the entry is in the list; the entry is clean
    // only when the file could be written.
    bool writeStoredEntry();

    // Editor.
    void setValueGroupsEnabled(bool enabled);
    void followOptionBoxes();
    void showSettings(const DamageRollSettings &damage, const QuickRollSettings &quick);
    // The row's values and name into the editor.
    void loadEditor(int row);
    // A row's entry into the editor as a click loads it, the name field
    // given the focus when asked.
    void loadEntry(int row, bool focusName);
    // The name field's text: grey for its design text, black once it has
    // the focus.
    void setNameColour(const QColor &colour);
    // Empties the name field and with it disables the editor.
    void clearEditor();

    // Commands.
    void loadList();
    void closeCommand();
    void saveConfiguration();
    void deletePreset();

    QString m_filePath;
    // The encoding the file was read in, which its saves keep.
    TextFile::Encoding m_encoding = TextFile::Encoding::Utf8;
    PanelMoveArrows *m_arrows = nullptr;
};

} // namespace brevicor
