// Takes the manual's pictures from the program itself: starts the main window
// offscreen on a copy of the shipped Data Files, works each page and side
// window as a user would, and saves what they show as PNG files. Run at build
// time, so the pictures always show the program as it is built.
//
// usage: manual_pictures DATA_FILES SAMPLE_EXPORT OUTPUT_FOLDER

#include "core/GlobalState.h"
#include "core/Prompts.h"
#include "core/RandomSource.h"
#include "dice/DiceRollerPage.h"
#include "dice/MiniDice.h"
#include "generators/GameManagerPage.h"
#include "generators/InspirationPage.h"
#include "generators/NameMakerPage.h"
#include "importer/Header.h"
#include "importer/ImportWindow.h"
#include "panels/DiceControlPanel.h"
#include "panels/PTControlPanel.h"
#include "panels/PanelList.h"
#include "phasepage/PTCharacterAction.h"
#include "phasepage/PTReminder.h"
#include "phasepage/PhaseTrackerPage.h"
#include "preferences/PreferenceWindow.h"
#include "shell/Application.h"
#include "shell/Main.h"
#include "shell/SplashWindow.h"
#include "widgets/ListBox.h"
#include "widgets/Menu.h"
#include "widgets/PictureButton.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace brevicor;

namespace {

// Answers the program's questions without a window: the file dialogs with the
// file queued for them, every question with its action button.
class PictureTakingPrompts : public Prompts
{
public:
    // Files queued for the next open or save dialogs, one per dialog, taken from the front; main
    // fills it just before each action that asks for a file.
    QStringList files;

    // Messages go to standard error, where the build log shows them, and the run goes on without
    // waiting.
    void messageBox(const QString &message) override
    {
        std::fprintf(stderr, "manual_pictures: message: %s\n", qPrintable(message));
    }
    // Every question gets its action button, so no dialog waits for a user and the run carries on
    // down the path a user who agreed would take.
    Button messageDialog(const MessageDialog &) override { return Button::Action; }
    QString openFile(const QString &, const QString &, const QString &, const QString &) override { return next(); }
    QString saveFile(const QString &, const QString &, const QString &, const QString &, const QString &) override
    {
        return next();
    }
    QString selectFolder(const QString &, const QString &, const QString &, const QString &) override { return {}; }
    // The color picker keeps the color it started with, so the preferences pictures show the
    // default colors.
    QColor selectColor(const QString &, const QColor &start) override { return start; }
    bool openWithDefaultApplication(const QString &) override { return true; }

private:
    // Hands out the queued files in order; once the queue is empty every further dialog gets an
    // empty string.
    QString next() { return files.isEmpty() ? QString() : files.takeFirst(); }
};

// Copies the folder from into to with all its subfolders, making to if needed; returns false if
// from does not exist or any folder or file cannot be made, stopping at that entry.
bool copyTree(const QString &from, const QString &to)
{
    QDir source(from);
    if (!source.exists() || !QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // Each entry keeps its place relative to from, e.g. from/Control Panel/x becomes
        // to/Control Panel/x.
        const QString target = QDir(to).filePath(source.relativeFilePath(it.filePath()));
        // Folders are made and files copied; QFile::copy does not overwrite a file that is already
        // there, so an existing target also ends the copy with false.
        if (it.fileInfo().isDir() ? !QDir().mkpath(target) : !QFile::copy(it.filePath(), target))
            return false;
    }
    return true;
}

// Saves widgets as PNG files in one folder and remembers whether any picture was missing or could
// not be written, which decides main's exit code.
class Camera
{
public:
    // The folder is made at once; if that fails, each later save fails and is recorded.
    explicit Camera(const QString &folder) : m_folder(folder) { QDir().mkpath(folder); }

    // name is the file name without .png. A null widget counts as a failure, so a window that did
    // not open fails the run instead of just leaving its picture out.
    void take(QWidget *widget, const char *name)
    {
        if (!widget) {
            std::fprintf(stderr, "manual_pictures: nothing to take for %s\n", name);
            m_failed = true;
            return;
        }
        // Runs pending events first, so that layout and painting after the preceding clicks are in
        // the grabbed picture.
        QCoreApplication::processEvents();
        const QString path = QDir(m_folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
        // The picture says its own scale: at a device pixel ratio of 2 it
        // holds 192 dots for each inch the window takes on a 96-dot screen.
        QImage picture = widget->grab().toImage();
        // At a ratio of 2: 96 × 2 / 0.0254 = 7559.05…, rounded to 7559 dots per meter, which is
        // 192 dots per inch.
        const int dotsPerMeter = qRound(96.0 * picture.devicePixelRatio() / 0.0254);
        picture.setDotsPerMeterX(dotsPerMeter);
        picture.setDotsPerMeterY(dotsPerMeter);
        if (!picture.save(path)) {
            std::fprintf(stderr, "manual_pictures: cannot write %s\n", qPrintable(path));
            m_failed = true;
        }
    }
    bool failed() const { return m_failed; }

private:
    QString m_folder;
    bool m_failed = false;
};

// A press and release, as the user clicks.
void click(QWidget *widget)
{
    // Sends a real press and release at the widget's center through the event system, so the
    // widget's own handlers run.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void clickCell(ListBox *list, int row, int column, Qt::MouseButton button = Qt::LeftButton)
{
    // Clicks the center of one cell, in the list's viewport coordinates; the button is left unless
    // given.
    QTest::mouseClick(list->viewport(), button, Qt::NoModifier, list->cellRect(row, column).center());
}

// A click on a row, on its visible text column.
void clickRow(ListBox *list, int row)
{
    // With more than one column the click lands on column 1, otherwise on column 0.
    clickCell(list, row, list->columnCount() > 1 ? 1 : 0);
}

template <class Control> Control *child(QWidget *window, const char *name)
{
    // A null window gives null, so lookups in a window that did not open return nothing and the
    // camera records the failure.
    return window ? window->findChild<Control *>(QString::fromLatin1(name)) : nullptr;
}

// First row whose cell in that column equals name exactly, or -1 when none does.
int rowNamed(const ListBox *list, const QString &name, int column = 0)
{
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->cell(row, column) == name)
            return row;
    return -1;
}

template <class Window> Window *topLevel()
{
    // Hidden windows of the type are passed over; the first visible one is returned, or null.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform unless the caller chose one, so the tool runs without a display; like
    // the scale factor it must be set before the application object is made.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Twice the screen's dots, so the pictures stay sharp on paper.
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    Application app(argc, argv);
    // Closing the side windows one after another must not count as the program's end.
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc != 4) {
        std::fprintf(stderr, "usage: manual_pictures DATA_FILES SAMPLE_EXPORT OUTPUT_FOLDER\n");
        // Exit code 2 for wrong usage; every other failure below returns 1.
        return 2;
    }
    // Made absolute against the current folder before anything else runs.
    const QString dataFiles = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString sampleExport = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    Camera camera(QString::fromLocal8Bit(argv[3]));

    // A program folder of its own, so the pictures show the shipped files and
    // the default preferences, whatever the machine holds.
    QTemporaryDir root;
    // The layout: root/app holds Data Files and Import, root/prefs the preferences. QTemporaryDir
    // removes the whole tree when root goes out of scope at the end of main.
    const QString appDir = root.filePath(QStringLiteral("app"));
    const QString importDir = QDir(appDir).filePath(QStringLiteral("Import"));
    if (!root.isValid() || !copyTree(dataFiles, QDir(appDir).filePath(QStringLiteral("Data Files"))) ||
        !QDir().mkpath(importDir) || !QDir().mkpath(root.filePath(QStringLiteral("prefs"))) ||
        !QFile::copy(sampleExport, QDir(importDir).filePath(QFileInfo(sampleExport).fileName()))) {
        std::fprintf(stderr, "manual_pictures: cannot lay out the program folder\n");
        return 1;
    }
    // The program is pointed at the copied folders before Main is made.
    globalModule().paths.setApplicationDir(appDir);
    globalModule().paths.setPreferencesDir(root.filePath(QStringLiteral("prefs")));
    auto ownPrompts = std::make_unique<PictureTakingPrompts>();
    PictureTakingPrompts *answers = ownPrompts.get();
    // globalModule now owns the prompts; answers is kept only to queue files and stays valid while
    // globalModule holds them.
    globalModule().prompts = std::move(ownPrompts);
    const QString data = QDir(appDir).filePath(QStringLiteral("Data Files"));

    Menu::instance();
    SplashWindow *splash = SplashWindow::instance();
    splash->show();
    // The splash is shown only to be taken, then hidden again.
    camera.take(splash, "splash");
    splash->hide();

    Main *main = Main::instance();
    // If startup gave up, no pictures are taken and the run fails.
    if (main->quitRequested()) {
        std::fprintf(stderr, "manual_pictures: the program did not start\n");
        return 1;
    }
    main->show();
    main->RefreshMain_Action();
    // A fixed seed, so that random results in the pictures come out the same on every run over the
    // same data.
    globalModule().DieRoll->seed(2022);
    main->setPage(Main::PageWelcome);
    camera.take(main, "welcome");

    // Game Manager: the welcome note open.
    main->setPage(Main::PageGameManager);
    ListBox *notes = main->gameManagerPage()->controls().GMFileList;
    // The Game Notes row is expanded first, then Welcome.txt is looked up among the rows that
    // expansion shows; if either is missing the picture is taken as it is.
    if (const int folder = rowNamed(notes, QStringLiteral("Game Notes")); folder >= 0) {
        main->expandGMFolderRow(folder);
        if (const int note = rowNamed(notes, QStringLiteral("Welcome.txt")); note >= 0)
            clickCell(notes, note, 0);
    }
    camera.take(main, "game-manager");

    // Name Maker: super names, two of them kept in My List.
    main->setPage(Main::PageNameMaker);
    NameMakerPageControls &nameMaker = main->nameMakerPage()->controls();
    click(nameMaker.NameMakerButton[1]);
    nameMaker.NMSuperCheck->setChecked(true);
    click(nameMaker.NMMakeButton);
    // Rows 1 and 3, the second and fourth names made, are copied into My List.
    for (int row : {1, 3})
        nameMaker.NameMakerMyList->addRow(nameMaker.NameMakerOutput->cell(row, 0));
    camera.take(main, "name-maker");

    // Phase Tracker: the sample characters in their control panel, loaded,
    // then a few segments on.
    main->setPage(Main::PagePhaseTracker);
    // Only the page content is taken, before anything is loaded.
    camera.take(main->content(), "phase-tracker-empty");
    answers->files = {QDir(data).filePath(QStringLiteral("Control Panel/Phase Tracker/Sample Characters"))};
    main->FileOpenControl_Action();
    PTControlPanel *ptPanel = PTControlPanel::existing();
    if (ptPanel) {
        // Row 1 is selected for the picture, then the list is loaded into the page.
        clickCell(ptPanel->PTControlList, 1, 1);
        camera.take(ptPanel, "pt-control-panel");
        click(ptPanel->PTControlButton[PTControlPanel::LoadListButton]);
    } else {
        camera.take(nullptr, "pt-control-panel");
    }
    PhaseTrackerPageControls &phaseTracker = main->phaseTrackerPage()->controls();
    for (int step = 0; step < 3; ++step)
        click(phaseTracker.PhaseTrackerNext);
    // The first to act has moved; the next one is chosen.
    if (phaseTracker.PTPhases->rowCount() > 4) {
        clickCell(phaseTracker.PTPhases, 1, 0, Qt::RightButton);
        clickCell(phaseTracker.PTPhases, 4, 0);
    }
    camera.take(main, "phase-tracker");
    // The side windows are opened only when PTList's selected row is above 0.
    if (phaseTracker.PTList->selectedRow() > 0) {
        main->ControlsCharacterAction_Action();
        camera.take(PTCharacterAction::existing(), "character-actions");
        if (PTCharacterAction *actions = PTCharacterAction::existing())
            actions->reject();
        main->ControlsTimedReminder_Action();
        PTReminder *reminder = PTReminder::existing();
        if (auto *reason = child<QPlainTextEdit>(reminder, "TimedNotes"))
            reason->setPlainText(QStringLiteral("The knock-out gas wears off."));
        // No event loop runs this timer, so the loop moves the program's tick count on by one and
        // calls the timer's handler itself until the timer stops, without waiting on real time.
        while (reminder && reminder->ResizeTimer->isActive()) {
            globalModule().ticks.advance(1);
            reminder->ResizeTimer_Action();
        }
        camera.take(reminder, "timed-reminder");
        if (reminder)
            reminder->reject();
    }

    // Dice Roller: the sample attacks loaded, a roll, the settings, Mini Dice.
    main->setPage(Main::PageDiceRoller);
    answers->files = {QDir(data).filePath(QStringLiteral("Control Panel/Dice Roller/Sample Attacks"))};
    main->FileOpenControl_Action();
    DiceControlPanel *dicePanel = DiceControlPanel::existing();
    if (dicePanel) {
        clickCell(dicePanel->DiceControlList, 1, 1);
        camera.take(dicePanel, "dice-control-panel");
        click(dicePanel->DiceControlButton[DiceControlPanel::LoadListButton]);
    } else {
        camera.take(nullptr, "dice-control-panel");
    }
    DiceRollerPageControls &diceRoller = main->diceRollerPage()->controls();
    // Row 2 is clicked only if the list has more than two rows.
    if (diceRoller.QuickRollList->rowCount() > 2)
        clickCell(diceRoller.QuickRollList, 2, 0);
    click(diceRoller.DiceRollButton[0]);
    camera.take(main, "dice-roller");
    // The settings are taken from the page content, then hidden again before Mini Dice opens.
    click(diceRoller.DiceRollerSetting);
    camera.take(main->content(), "dice-roller-settings");
    click(diceRoller.DiceRollerHide);
    main->ViewMiniDice_Action();
    MiniDice *mini = topLevel<MiniDice>();
    if (mini && mini->QuickRollList->rowCount() > 1) {
        clickCell(mini->QuickRollList, 1, 0);
        // Row 1 is selected, then the double-click handler is called directly.
        mini->QuickRollList_DoubleClick();
    }
    camera.take(mini, "mini-dice");
    if (mini)
        main->ViewMiniDice_Action();

    // Inspiration: one idea on the sheet.
    main->setPage(Main::PageInspiration);
    main->InspirationCheck = true;
    click(main->inspirationPage()->controls().InspirationStartButton);
    camera.take(main, "inspiration");

    // About page.
    main->AppleAbout_Action();
    camera.take(main->content(), "about");

    // Preferences, each of its pages.
    main->Preferences_Action();
    if (PreferenceWindow *preferences = PreferenceWindow::existing()) {
        // Every row of the page list is shown in turn and saved as preferences-0, preferences-1
        // and so on.
        for (int page = 0; page < preferences->ListBox1->rowCount(); ++page) {
            preferences->ListBox1_CellClick(page);
            // The pointer from qPrintable is read inside take, while its temporary string still
            // exists.
            camera.take(preferences, qPrintable(QStringLiteral("preferences-%1").arg(page)));
        }
        preferences->PushButton3_Action();
    } else {
        camera.take(nullptr, "preferences");
    }

    // The character importer on the sample export, each tab.
    main->Import_Action();
    if (ImportWindow *importer = ImportWindow::existing()) {
        // The first export in the list is selected, so the tabs below work on the sample export.
        clickRow(importer->ExportList, 0);
        camera.take(importer, "importer-file");
        importer->TabPanel1->setCurrentIndex(ImportWindow::TabPhaseTracker);
        if (auto *add = child<QPushButton>(importer, "PTButton0"))
            click(add);
        camera.take(importer, "importer-phase-tracker");
        click(importer->PTHeaderButton);
        camera.take(Header::existing(), "make-a-header");
        if (Header *header = Header::existing())
            header->close();
        importer->TabPanel1->setCurrentIndex(ImportWindow::TabDiceRoller);
        // With at least two rows, row 0 is added with DRButton0, then row 1 is selected for the
        // picture.
        if (auto *powers = child<ListBox>(importer, "DRList"); powers && powers->rowCount() > 1) {
            clickRow(powers, 0);
            if (auto *add = child<QPushButton>(importer, "DRButton0"))
                click(add);
            clickRow(powers, 1);
        }
        camera.take(importer, "importer-dice-roller");
    } else {
        // If the importer did not open, one failure is recorded under importer-file and its other
        // pictures are not attempted.
        camera.take(nullptr, "importer-file");
    }
    // Exit code 1 if any picture was missing or could not be written.
    return camera.failed() ? 1 : 0;
}
