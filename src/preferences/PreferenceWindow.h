#pragma once

#include "core/GlobalState.h"

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QStringList>

#include <array>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QPainter;
class QPushButton;
class QSlider;
class QStackedWidget;

namespace brevicor {

class ClickableCaption;
class ListBox;
class PreferenceWindowColorName;
class PreferenceWindowColors;
class PreferenceWindowKnockoutSettings;
class PreferenceWindowPathText;
class PreferenceWindowTextBackground;

// The Preferences window: a page list on the left chooses one of seven pages
// of preference controls; Save puts them in force, Cancel drops them, Revert
// To Default puts the defaults in the controls. It edits a working copy:
// nothing reaches the preference values until Save, except the double-click
// calibration, which sets its value at once.
//
// Not modal: it stays open beside the main window until Save, Cancel or its
// close box (which acts as Cancel) closes it; closing destroys it.
class PreferenceWindow : public QDialog
{
    Q_OBJECT

public:
    static constexpr int Width = 610;
    static constexpr int Height = 380;
    static constexpr int PageCount = 7;
    enum Page {
        PageGeneral = 0,
        PagePhaseTracker = 1,
        PageHighlightColors = 2,
        PageTextColor = 3,
        PageKnockout = 4,
        PageDiceRoller = 5,
        PageInspiration = 6,
    };
    static constexpr int ColorNameCount = 2 * DisplayStateCount;

    // The accessor: the open Preferences window; when none is open, a new
    // one, built and loaded from the preference values (not yet shown).
    static PreferenceWindow *instance();
    // The open window, or null; never builds one.
    static PreferenceWindow *existing();
    // What the Preferences menu command does: shows the window in front,
    // building it centred over the window in front when none is open. An open
    // window keeps its page and its pending edits.
    static void showWindow();

    ~PreferenceWindow() override;

    // The window's data.
    qint64 StartTimer = 0; // tick of a calibration's first click
    QList<QPixmap> PictureHolder;
    QStringList PictureName;
    int SelectedCell = 0; // 1 + the page-list row clicked last; 0 for none
    std::array<QColor, DisplayStateCount> ColorHolder;
    std::array<QColor, DisplayStateCount> TextColorHolder;

    // True while a double-click calibration waits for its second click.
    bool calibrating() const { return m_calibrating; }
    // The page shown now.
    int currentPage() const;

    // Controls that belong to no page.
    QStackedWidget *PagePanel1 = nullptr;
    ListBox *ListBox1 = nullptr;
    QLabel *Canvas1 = nullptr;
    QPushButton *PushButton4 = nullptr; // Revert To Default
    QPushButton *PushButton3 = nullptr; // Cancel
    QPushButton *PushButton2 = nullptr; // Save
    // The title label of each page, pages 0 to 6 in this order.
    QLabel *StaticText4 = nullptr;
    QLabel *StaticText7 = nullptr;
    QLabel *StaticText8 = nullptr;
    QLabel *StaticText3 = nullptr;
    QLabel *StaticText9 = nullptr;
    QLabel *StaticText10 = nullptr;
    QLabel *StaticText11 = nullptr;

    // Page 0, "General Settings".
    QCheckBox *DisplayMenuGraphicsCheck = nullptr;
    QCheckBox *OpenToLastLocationCheck = nullptr;
    QCheckBox *WarnIfChangesMadeCheck = nullptr;
    QLabel *StaticText5 = nullptr;
    QPushButton *PushButton1 = nullptr; // Path To Data Files Folder
    PreferenceWindowPathText *PathToDataText = nullptr;
    QSlider *DoubleClickSpeedSlider = nullptr;
    ClickableCaption *StaticText6 = nullptr;
    QLabel *StaticText2 = nullptr;

    // Page 1, "Phase Tracker": each check box with its description label.
    QCheckBox *ShowOnlyActionPhasesCheck = nullptr;
    QLabel *StaticText1 = nullptr;
    QCheckBox *AutomaticPost12Check = nullptr;
    QLabel *StaticText12 = nullptr;
    QCheckBox *AutomaticRecoveryCheck = nullptr;
    QLabel *StaticText13 = nullptr;
    QCheckBox *CalculateBleedingCheck = nullptr;
    QLabel *StaticText14 = nullptr;
    QCheckBox *AutomaticKnockoutCheck = nullptr;
    QLabel *StaticText15 = nullptr;
    QCheckBox *ShowPost12Check = nullptr;
    QLabel *StaticText16 = nullptr;

    // Pages 2 and 3, the colours of each display state.
    std::array<PreferenceWindowColors *, DisplayStateCount> Colors{};
    std::array<PreferenceWindowTextBackground *, DisplayStateCount> TextBackground{};
    std::array<PreferenceWindowColorName *, ColorNameCount> ColorName{};

    // Page 4, "Knockout Settings".
    QLabel *StaticText18 = nullptr;
    std::array<PreferenceWindowKnockoutSettings *, KnockoutLevelCount> KnockoutSettings{};
    QLabel *StaticText17 = nullptr;
    QLabel *StaticText19 = nullptr;
    QLabel *StaticText20 = nullptr;
    QLabel *StaticText21 = nullptr;

    // Pages 5 and 6.
    QCheckBox *HitLocationsDefaultCheck = nullptr;
    QCheckBox *OverwriteDefaultCheck = nullptr;

    // Building and loading.
    void Layout();
    void CreateControls();
    void ListBox1_Open();
    void Open();
    // Shows the values of a state in the controls (the current ones, or the defaults).
    void loadValues(const GlobalState &state);

    // Page list.
    bool ListBox1_CellClick(int row);
    void ListBox1_Change(int row);

    // Commands.
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void PushButton4_Action();
    void ShowOnlyActionPhasesCheck_Action();
    void AutomaticPost12Check_Action();
    void AutomaticRecoveryCheck_Action();
    void CalculateBleedingCheck_Action();
    void AutomaticKnockoutCheck_Action();
    void ShowPost12Check_Action();
    bool StaticText6_MouseDown();
    void StaticText6_MouseUp();

    // Colours and thresholds.
    bool Colors_MouseDown(int index);
    void Colors_MouseUp(int index);
    void Colors_Paint(int index, QPainter &painter);
    void TextBackground_Paint(int index, QPainter &painter);
    bool ColorName_MouseDown(int index);
    void ColorName_MouseUp(int index);
    bool KnockoutSettings_KeyDown(int index, QKeyEvent *key);
    void KnockoutSettings_LostFocus(int index);

    // The texts of the page list and of the colour labels.
    static const QStringList &pageNames();
    static const QStringList &pageTitleTexts();
    static const QStringList &stateNames();
    static const QString ColorPrompt;
    static const QString FolderTitle;
    static const QString FolderPrompt;
    static const QString FolderAction;

    void done(int result) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PreferenceWindow(QWidget *parent);

    void createGeneralPage(QWidget *page);
    void createPhaseTrackerPage(QWidget *page);
    void createColorPages(QWidget *highlightPage, QWidget *textPage);
    void createKnockoutPage(QWidget *page);
    QCheckBox *optionBox(QWidget *page, const char *name, const QString &caption, const QRect &geometry,
                         void (PreferenceWindow::*action)());
    void paintPageListCell(QPainter &painter, int row, const QRect &cell) const;
    // The two labels of a display state take its text colour.
    void showTextColor(int state, const QColor &color);
    void setDescription(QCheckBox *box, QLabel *label, const QString &checked, const QString &unchecked);
    // The descriptions under the Phase Tracker page's boxes, from the boxes.
    void showCheckDescriptions();
    void placeOverFrontWindow();

    bool m_calibrating = false;
    bool m_closed = false;
};

} // namespace brevicor
