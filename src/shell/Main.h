#pragma once

#include "core/FileKindTable.h"

#include <QMainWindow>
#include <QStringList>

#include <array>

class QLabel;
class QStackedWidget;
class QTimer;

namespace brevicor {

class MainMenuButton;
class MainMenuText;

// The one main window: the page panel with the five tools, the About and
// Welcome pages, the button-menu strip, and the state the pages and side
// windows share.
class Main : public QMainWindow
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
    // The window when it exists, else null; never builds it.
    static Main *existing();
    // Tests: throw the window away so the next reference builds a new one.
    static void destroyInstance();

    ~Main() override;

    // Shared state of the pages.
    int InspirationChoice = 0;
    bool InspirationCheck = false;
    QStringList PhaseTrackerHolder;
    int PTListIndex = 0;
    bool DiceHitLocation = false;
    QStringList PTHolder;
    QString PTControlFilePath;
    QStringList DiceHolder;
    QString DiceControlFilePath;
    int GMRow = 0;
    bool FileSaved = false;
    qint64 firsttick = 0;
    int PTDoubleClick = 0;
    bool DiceOutputSettings = false;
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
    void closeEvent(QCloseEvent *event) override;

private:
    Main();
    void buildFrame();
    void buildControls();
    void buildStrip();
    void buildAboutAndWelcome();
    void failStartup();
    void requestQuit();

    QWidget *m_content = nullptr;
    bool m_quitRequested = false;
    bool m_startupFailed = false;
    bool m_opened = false;
    bool m_quitting = false;
};

} // namespace brevicor
