#pragma once

#include "dice/DamageRoll.h"
#include "dice/DiceRollerPageControls.h"
#include "dice/QuickRoll.h"
#include "widgets/ListBox.h"
#include "widgets/PageContext.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QKeyEvent;

namespace brevicor {

class QuickRollPresetRow;

class MiniDice;

// The Dice Roller page's behaviour: the value captions and their in-place
// edits, the options that depend on each other, the settings box, the preset
// and output lists, the rolls and the Mini Dice window. The page keeps its
// state in its controls; the rules of a roll (DamageRoll, QuickRoll,
// DicePreset) live apart from it and get the settings read from them.
class DiceRollerPage : public QObject
{
    Q_OBJECT

public:
    // Builds the page's controls on `pageWidget`.
    DiceRollerPage(QWidget *pageWidget, PageContext context, QObject *parent = nullptr);
    ~DiceRollerPage() override;

    // The page's controls: code outside the page reaches them only here.
    DiceRollerPageControls &controls() { return m_controls; }
    const DiceRollerPageControls &controls() const { return m_controls; }

    // What the page reads of the main window besides its controls: the
    // Hit Location and Dice Roller Output flags, and the window's height
    // (525 with the button menu, else 420), which the Mini Dice window takes.
    void connectMainWindow(const bool *hitLocations, const bool *settingsBlock, std::function<int()> windowHeight);

    // Entry points the menus and other windows call through Main.
    // The Roll command: refuses zero dice without the half die, else rolls.
    void RegularRoll();
    // The zero-dice stop dialog.
    void ZeroDice();
    // The damage roll into the page's output list, without the zero-dice
    // check; the dice rolls then have unsaved changes.
    void DiceRoller();
    // One 3d6 quick roll against the quick-roll value; its rows are never
    // offered for saving.
    void QuickRoll();
    // The hit-location label and pop-up follow the Hit Location mark.
    void setHitLocationControlsEnabled(bool enabled);
    // The preset titles are painted in the display colours of the moment.
    void repaintDisplayColours();
    // Closes the Mini Dice window when it is in front, else shows it.
    void toggleMiniDiceWindow();
    // Keeps an open Mini Dice window's height in step with the button menu.
    void MiniDiceResize();
    // Copies the preset list into an open Mini Dice window (the control
    // panel's Load List); does nothing while it is closed.
    void AddToMiniDice();
    // The open Mini Dice window, or null.
    MiniDice *miniDice() const;

    // The settings the rolls read, from the page's controls.
    DamageRollSettings rollSettings() const;
    QuickRollSettings quickRollSettings() const;
    // A damage roll with the page's settings, or nothing when it is refused
    // (the refusal has been shown). The Mini Dice window rolls through it.
    std::optional<QList<DiceOutputRow>> damageRoll(DamageRollTarget target);
    // A preset row's settings into the page's controls, with the enabled
    // states and the quick-roll label that follow from them. False, with
    // nothing changed, for a header or spacer row.
    bool loadPreset(const QStringList &cells);

    // Rows of a roll into an output list, in place of what it held.
    static void showRows(ListBox *list, const QList<DiceOutputRow> &rows);
    // A preset list's header row: bold, centred, in the header colours.
    static void paintPresetHeader(const ListBox *list, int row, ListBox::CellPaint &paint);
    // Only presets take a click or a key in a preset list: header and
    // spacer rows take neither.
    static void selectPresetsOnly(ListBox *list);

    // The settings box: the strip opens it, the bar above it closes it.
    void showSettingsBox(bool open);

    // Puts the text of every open number field into its caption (the roll
    // commands and buttons commit this way before they roll).
    void commitNumberFields();

    // What the menus read and change.
    QStringList outputRows() const;
    int quickRollSelectedRow() const; // -1 when none
    QString quickRollName(int row) const;
    void removeQuickRollRow(int row);
    // The control panel's Load List: these rows in place of the preset
    // list's, titles bold and centred, and in an open Mini Dice window.
    void showPresets(const QList<QuickRollPresetRow> &rows);
    bool numberFieldOpen(int index) const;
    QString numberEditText(int index) const;
    QString numberCaption(int index) const;
    void closeNumberField(int index, const QString &caption);

    // Control handlers.
    bool QuickRollList_CellTextPaint(int row, int column, ListBox::CellPaint &paint);
    bool QuickRollList_CellBackgroundPaint(int row, int column, ListBox::CellPaint &paint);
    bool QuickRollList_CellClick(const ListBox::Click &click);
    void QuickRollList_Change();
    void QuickRollList_DoubleClick();
    bool DiceRollOutput_CellClick(const ListBox::Click &click);
    bool DiceRollOutput_CellBackgroundPaint(int row, int column, ListBox::CellPaint &paint);
    void DiceEdit_GotFocus(int index);
    void DiceEdit_LostFocus(int index);
    bool DiceEdit_KeyDown(int index, QKeyEvent *event);
    bool DiceStatic_MouseDown(int index);
    void DiceStatic_MouseUp(int index);
    void DiceQuickRollRadio_Action(int index);
    bool DiceRollButton_MouseDown(int index);
    void DiceRollButton_MouseUp(int index);
    void DiceRollButton_MouseEnter(int index);
    void DiceRollButton_MouseExit(int index);
    void KillingCheckBox_Action();
    void DiceOutput_Action(int index);
    void DiceEachDirection_Action(int index);
    void DiceHitPopup_Change();
    bool DiceRollerSetting_MouseDown();
    void DiceRollerSetting_MouseUp();
    void DiceRollerSetting_MouseEnter();
    void DiceRollerSetting_MouseExit();
    bool DiceRollerHide_MouseDown();
    void DiceRollerHide_MouseUp();
    void DiceRollerHide_MouseEnter();
    void DiceRollerHide_MouseExit();

protected:
    // Tab and Shift+Tab in a number field, which the focus chain would take
    // before the field's key handler saw them.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The option rules (DiceRollerPageOptions.cpp).
    void applyBodyRule();
    void applySortRule();
    void applyEnabledStates();
    void showQuickRollKind();
    void writeSettings(const DamageRollSettings &damage, const QuickRollSettings &quick);

    DiceRollerPageControls m_controls;
    PageContext m_context;
    const bool *m_hitLocations = nullptr;
    const bool *m_settingsBlock = nullptr;
    std::function<int()> m_windowHeight;
    // While a preset is written into the controls, their change handlers
    // stay out of the way; the load applies the rules once at its end.
    bool m_loadingPreset = false;
    QPointer<MiniDice> m_miniDice;
};

} // namespace brevicor
