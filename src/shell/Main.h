#pragma once

#include "core/FileKindTable.h"
#include "widgets/PageContext.h"
#include "widgets/SideWindowHost.h"

#include <QList>
#include <QMainWindow>
#include <QStringList>

#include <array>
#include <memory>

class QKeyEvent;
class QLabel;
class QStackedWidget;
class QTimer;

namespace brevicor {

class DiceRollerPage;
class GameManagerPage;
class InspirationPage;
class MainMenuButton;
class MainMenuText;
class NameMakerPage;
class PhaseTrackerPage;
class PhasesHost;

// The one main window: the page panel with the five tools, the About and
// Welcome pages, the button-menu strip, and the state the pages and side
// windows share.
class Main : public QMainWindow, public SideWindowHost
{
    Q_OBJECT

public:
    // Page numbers of MainPagePanel.
    enum Page {
        PageGameManager = 0,
        PageNameMaker = 1,
        PagePhaseTracker = 2,
        PageDiceRoller = 3,
        PageInspiration = 4,
        PageAbout = 6,
        PageWelcome = 9,
    };
    static constexpr int PageCount = 16;
    static constexpr int Width = 640;
    static constexpr int HeightWithButtons = 525;
    static constexpr int HeightWithoutButtons = 420;

    // The accessor: the one main window, built and started up on first use.
    static Main *instance();
    // The window when it exists and has started up, else null; never builds it.
    static Main *existing();
    // Builds the window without starting it up (no file is read, no message
    // shown) unless it exists; instance() starts it up.
    static void prepare();
    // Tests: throw the window away so the next reference builds a new one.
    static void destroyInstance();

    ~Main() override;

    // Shared state of the pages.
    QStringList PhaseTrackerHolder;
    bool DiceHitLocation = false;
    QStringList PTHolder;
    QString PTControlFilePath;
    TextFile::Encoding PTControlEncoding = TextFile::Encoding::Utf8;
    QStringList DiceHolder;
    QString DiceControlFilePath;
    TextFile::Encoding DiceControlEncoding = TextFile::Encoding::Utf8;
    int GMRow = 0;
    bool FileSaved = false;
    bool DiceOutputSettings = false;
    // Whether a new idea replaces the Inspiration page's sheet (the
    // Overwrite Text mark).
    bool InspirationCheck = false;
    bool RefreshNow = false;
    // SaveFileLocation, SaveFileName and Changed per file kind, and the save routine.
    FileKindTable Files;

    bool SaveMyStuff(const QString &folder, const QString &name, const QString &text, int kind)
    {
        return Files.SaveMyStuff(folder, name, text, kind);
    }

    // Controls that belong to no page.
    QStackedWidget *MainPagePanel = nullptr;
    std::array<MainMenuButton *, 5> MenuButton{};
    std::array<MainMenuText *, 5> MenuText{};
    QTimer *RefreshMain = nullptr;
    // About page.
    QLabel *StaticText1 = nullptr;
    QLabel *BVLogo = nullptr;
    QLabel *StaticText6 = nullptr;
    // Welcome page.
    QLabel *StaticText9 = nullptr;
    QLabel *Canvas6 = nullptr;

    // The page panel's value.
    int page() const;
    void setPage(int page);
    // A page of the panel, the parent of that page's controls.
    QWidget *pageWidget(int page) const;
    // The window's content area (below the menu bar): 640 wide, 525 or 420 high.
    QWidget *content() const { return m_content; }
    int contentHeight() const;
    void setContentHeight(int height);

    // Start-up.
    void Open();
    bool CheckDataFiles(const QString &folder);
    void RefreshMain_Action();

    // The quit sequence: offers unsaved work, writes the preferences, quits.
    void QuitBrevicor();

    // Page loaders that read the data folder.
    void LoadNames();
    void LoadGMFiles();
    void LoadInspiration();

    // Keeps an open Mini Dice window's height in step with the button menu.
    void MiniDiceResize();

    // Navigation.
    void MenuButton_MouseUp(int index);
    void MenuButton_MouseEnter(int index);
    void MenuButton_MouseExit(int index);
    void MenuText_MouseUp(int index);
    void MenuText_MouseEnter(int index);
    void MenuText_MouseExit(int index);
    Q_INVOKABLE bool ViewMenu_Action(int index);
    void MainPagePanel_Change();

    // True once start-up or the quit sequence asked the program to end.
    bool quitRequested() const { return m_quitRequested; }
    // True while start-up is failing (the close box then closes at once).
    bool startupFailed() const { return m_startupFailed; }

protected:
    void moveEvent(QMoveEvent *event) override;
    // Refuses maximising and full screen: the pages have one size.
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Main();
    void buildFrame();
    void buildControls();
    void buildStrip();
    void buildAboutAndWelcome();
    void requestQuit();
    // The quit's questions, then the end. The close box asks them too, so
    // nothing unsaved goes unasked, but leaves the preferences file as it is:
    // only File > Quit (and a quit after an error) writes it.
    enum class PreferencesAtQuit { Written, Kept };
    void runQuitSequence(PreferencesAtQuit preferences);
    // Start-up went wrong: the message, then the quit sequence.
    void failStartUp(const QString &message);

    QWidget *m_content = nullptr;
    bool m_quitRequested = false;
    bool m_startupFailed = false;
    // The quit writes the preferences file only over one the program read or
    // wrote itself: until start-up has read it, and never over a file that
    // start-up could not read, unless the Preferences window's Save has
    // since written it.
    bool m_preferencesWritable = false;
    bool m_opened = false;
    bool m_quitting = false;

    // Menu commands ------------------------------------------------------
    // Enabling (MainMenuEnabling.cpp), handlers (MainCommands.cpp), the quit
    // sequence (MainQuit.cpp), the pages' entry points (MainSeams.cpp).
public:
    // The menu refresh's handler: the File and Controls items, captions and
    // check marks of the page in front.
    Q_INVOKABLE void EnableMenuItems();
    // Refreshes the menu bar now, so shortcuts find the state of the moment;
    // page controls call it when their selection changes.
    void menuStateChanged();

    Q_INVOKABLE bool ControlsRoll_Action();
    Q_INVOKABLE bool FileSave_Action();
    Q_INVOKABLE bool ControlsDelete_Action();
    Q_INVOKABLE bool ControlsOverwrite_Action();
    Q_INVOKABLE bool AppleAbout_Action();
    Q_INVOKABLE bool HelpBrevicor_Action();
    Q_INVOKABLE bool FileQuit_Action();
    Q_INVOKABLE bool FileOpenControl_Action();
    Q_INVOKABLE bool FileNew_Action();
    Q_INVOKABLE bool ControlReload_Action();
    Q_INVOKABLE bool FileOpenCombat_Action();
    Q_INVOKABLE bool ControlsCharacterAction_Action();
    Q_INVOKABLE bool ControlsTimedReminder_Action();
    Q_INVOKABLE bool ControlsReset_Action();
    Q_INVOKABLE bool ControlsResetAll_Action();
    Q_INVOKABLE bool ControlsQuickRoll_Action();
    Q_INVOKABLE bool ControlsHitLocation_Action();
    Q_INVOKABLE bool ViewMiniDice_Action();
    Q_INVOKABLE bool Import_Action();
    Q_INVOKABLE bool Preferences_Action();

    static const QString ManualFileName;
    static const QString ManualMissingMessage;
    // A manual there that nothing opened; %1 is its name, %2 its folder.
    static const QString ManualNotOpenedMessage;

    // Puts the text of every open Dice Roller number field into its caption
    // (the roll commands and buttons commit this way before they roll).
    void commitDiceNumberFields();
    // What is being typed in a page's field goes in before a save or the
    // quit's questions; a page not built has nothing open.
    void commitPageEditing();

    // What a page saves and where: the text of file kinds 0 to 4 as it
    // stands now, and the folder and name the save dialog proposes.
    QString pageSaveText(int kind);
    // False while a page cannot produce the text of its file kind.
    bool pageCanSave(int kind) const;
    // Where a save of the kind is proposed, as the file-kind table says.
    QString saveFolderFor(int kind) const;
    QString saveNameFor(int kind) const;

    // Named entry points the menus and side windows call; each forwards to
    // its page (MainSeams.cpp).
    QString SavePTCombat();
    void NextPhase();
    void LoadPTCombat();
    void ResetAllCharacters();
    void resetSelectedCharacter();
    void RegularRoll();
    void QuickRoll();
    void toggleMiniDiceWindow();
    void MakeNames();
    void InspireMe();
    void expandGMFolderRow(int row);
    void OpenPTControl();
    void OpenDiceControl();
    // created: on a new list of File > New Control Panel, which the panel
    // owns: its first write replaces whatever stood at the path.
    void showPTControlPanel(bool created = false);
    void showDiceControlPanel(bool created = false);

    // The Import command: the importer shown in front (src/importer).
    void showImportWindow();

    // SideWindowHost: what the control panels, the importer and the
    // Preferences window reach of the main window (MainSideWindows.cpp).
    QWidget *hostWindow() override { return this; }
    int currentPage() const override { return page(); }
    FileKindTable &files() override { return Files; }
    void openPTControlFile(const QStringList &lines, const QString &filePath,
                           TextFile::Encoding encoding = TextFile::Encoding::Utf8) override;
    void openDiceControlFile(const QStringList &lines, const QString &filePath,
                             TextFile::Encoding encoding = TextFile::Encoding::Utf8) override;
    void listFileSaved(const QString &path) override;
    void showTrackerRows() override;
    void removeTrackerRow(int row) override;
    void showQuickRollPresets(const QList<QuickRollPresetRow> &rows) override;
    void preferencesSaved() override;
    void preferencesFileWritten() override;

    // Page state read by the menus (MainPageState.cpp) -------------------
    // Every read or edit of page controls by the commands goes through these.
    QString gmText() const;
    int gmRowCount() const;
    int gmSelectedRow() const;
    QString gmCell(int row, int column) const;
    QStringList myListRows() const; // row 0 is the title row
    void emptyMyList();             // down to the title row
    int ptRowCount() const;
    int ptSelectedRow() const; // -1 when none
    QString ptName(int row) const;
    void removePTRow(int row);
    QStringList diceOutputRows() const;
    int quickRollSelectedRow() const; // -1 when none
    QString quickRollName(int row) const;
    void removeQuickRollRow(int row);
    bool diceNumberFieldOpen(int index) const;
    QString diceNumberEditText(int index) const;
    QString diceNumberCaption(int index) const;
    void closeDiceNumberField(int index, const QString &caption);
    QString ideaText() const;

private:
    void connectMenuRefresh();
    // The menu refresh of a change, unless that window is going.
    static void refreshMenusOnChange(Main *window);
    void rebuildGMBrowserAfterSave();
    bool m_inQuitSequence = false;

    // The tool pages ----------------------------------------------------------
    // Each page object owns its controls and builds them on its page of the
    // panel (src/phasepage, src/dice, src/generators); the window holds none
    // of them.
    //
    // A tool page is built the first time it is shown or asked for: most
    // sessions open only some of the five, and each costs start-up time and
    // memory. Until then it has no controls. A command or a side window that
    // needs a page goes through these accessors, which build it first;
    // reading a page's state (menu enabling, unsaved work) never builds it.
public:
    PhaseTrackerPage *phaseTrackerPage();
    DiceRollerPage *diceRollerPage();
    NameMakerPage *nameMakerPage();
    InspirationPage *inspirationPage();
    GameManagerPage *gameManagerPage();
    // Builds a tool page's controls and behaviour unless they exist; other
    // page numbers are built with the window.
    void ensurePage(int page);
    bool pageBuilt(int page) const;

private:
    PageContext pageContext();
    // What start-up reads into a page: done as soon as both the page and
    // the data folder's locations exist.
    void loadPage(int page);
    // What the window hands a page (MainPages.cpp): applied as the page is
    // built, and to every page built whenever it changes.
    void applyToPage(int page);
    void applyToBuiltPages();
    bool m_pagesLoadable = false;
    // The phase engine's host: the Phase Tracker page, or until it exists a
    // stand-in that builds it at the engine's first call.
    PhasesHost *phaseTrackerHost();
    std::unique_ptr<PhasesHost> m_phaseTrackerHost;
    PhaseTrackerPage *m_phaseTrackerPage = nullptr;
    DiceRollerPage *m_diceRollerPage = nullptr;
    NameMakerPage *m_nameMakerPage = nullptr;
    InspirationPage *m_inspirationPage = nullptr;
    GameManagerPage *m_gameManagerPage = nullptr;
};

} // namespace brevicor
