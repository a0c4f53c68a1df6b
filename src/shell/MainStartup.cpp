#include "shell/Main.h"

#include "core/Dice.h"
#include "core/GlobalState.h"
#include "core/NilObjectError.h"
#include "core/PreferencesFile.h"
#include "core/Prompts.h"
#include "core/WindowPositions.h"
#include "generators/Inspire.h"
#include "generators/Names.h"
#include "phase/Phases.h"
#include "phasepage/PhaseTrackerPage.h"
#include "shell/Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

namespace brevicor {

namespace {

const QString StartupFailedMessage =
    QStringLiteral("Brevicor has encountered File Import error\n\nBrevicor will quit now.\n"
                   "Please make sure that the Data Files Folder is in the same folder as Brevicor or change the "
                   "path in the Preferences.");

} // namespace

bool Main::CheckDataFiles(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    if (QDir(folder).exists())
        return true;
    prompts().messageBox(StartupFailedMessage);
    return false;
}

void Main::Open()
{
    if (m_opened)
        return;
    m_opened = true;
    becomeExisting();
    GlobalState &g = globalModule();

    // The check always looks beside the program: the preferences, which may
    // name another data folder, are not read yet.
    if (!CheckDataFiles(g.paths.besideApplication(QStringLiteral("Data Files")))) {
        m_startupFailed = true;
        close();
        requestQuit();
        return;
    }

    try {
        PreferencesFile preferences;
        m_preferencesWritable = preferences.readOrCreate();
        if (const auto start = preferences.startPage(); start && *start >= 0 && *start < PageCount)
            setPage(*start);
        // Whatever page the file named, one of no page included, the page in
        // front is built now, before the window first shows.
        ensurePage(page());

        const QRect screen = WindowPositions::mainScreen();
        WindowPositions().readOrCreate(screen.width(), WindowPositions::designedMainTop(screen));
        move(WindowPositions::startPlacement(WindowPositions::Window::Main, Width));
        setContentHeight(g.prefDisplayMenuGraphics ? HeightWithButtons : HeightWithoutButtons);

        Files.buildLocations();
        Files.setDefaultNames();

        InspirationCheck = g.prefOverwriteDefault;
        DiceOutputSettings = true;
        DiceHitLocation = g.prefHitLocationDefault;

        g.fillSpeedChart();
        g.createRandomSource();
        g.Name = std::make_unique<Names>();
        g.PT = std::make_unique<Phases>();
        g.Idea = std::make_unique<Inspire>();
        g.PT->CurrentPhase = 12;
        g.PT->CurrentTurn = 0;
        // The page shows what the engine does and answers what it asks; until
        // it is built, a stand-in builds it at the engine's first call.
        g.PT->setHost(phaseTrackerHost());

        // A page shown already (the start page) gets its lists now; the
        // others get theirs when they are built.
        m_pagesLoadable = true;
        for (int page = PageGameManager; page <= PageInspiration; ++page)
            if (pageBuilt(page))
                loadPage(page);
    } catch (const NilObjectError &) {
        failStartUp(StartupFailedMessage);
        return;
    } catch (...) {
        // Left to the event loop, the error would leave a program with no
        // window to quit from.
        failStartUp(Application::errorNotice());
        return;
    }
    // Started only now: a message box during start-up runs an event loop,
    // and the first tick must find the phase engine made.
    RefreshMain->start();
}

void Main::failStartUp(const QString &message)
{
    m_startupFailed = true;
    prompts().messageBox(message);
    QuitBrevicor();
}

void Main::RefreshMain_Action()
{
    GlobalState &g = globalModule();
    // Start-up makes the phase engine before it starts the timer; without
    // one there is nothing to give a MovementHolder to yet.
    if (RefreshNow || !g.PT)
        return;
    g.LIST = std::make_unique<CIDictionary<QVariant>>();
    g.TEXTHOLDER = std::make_unique<CIDictionary<QVariant>>();
    g.PHASEMODIFIERS = std::make_unique<CIDictionary<QString>>();
    g.TIMEDREMINDERS = std::make_unique<CIDictionary<QString>>();
    g.PT->MovementHolder = std::make_unique<CIDictionary<QString>>();
    RefreshNow = true;
    // Nothing depends on later ticks.
    RefreshMain->stop();
}

void Main::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (m_opened && !m_startupFailed)
        WindowPositions().WriteWindowLocations(QStringLiteral("Main"), pos());
}

void Main::requestQuit()
{
    m_quitRequested = true;
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

} // namespace brevicor
