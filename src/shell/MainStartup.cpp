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

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace brevicor {

namespace {

const QString StartupFailedMessage =
    QStringLiteral("Brevicor has encountered File Import error\n\nBrevicor will quit now.\n"
                   "Please make sure that the Data Files Folder is in the same folder as Brevicor or change the "
                   "path in the Preferences.");

QRect mainScreen()
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        return screen->geometry();
    return QRect(0, 0, 1280, 1024);
}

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
        preferences.readOrCreate();
        if (const auto start = preferences.startPage(); start && *start >= 0 && *start < PageCount)
            setPage(*start);

        const QRect screen = mainScreen();
        const int designedTop = screen.top() + (screen.height() - HeightWithButtons) / 2;
        WindowPositions().readOrCreate(screen.width(), designedTop);
        move(WindowPositions::placement(g.prefMainLocation));
        setContentHeight(g.prefDisplayMenuGraphics ? HeightWithButtons : HeightWithoutButtons);

        Files.buildLocations();
        Files.setDefaultNames();

        LoadNames();
        LoadGMFiles();
        LoadInspiration();

        InspirationCheck = g.prefOverwriteDefault;
        DiceOutputSettings = true;
        DiceHitLocation = g.prefHitLocationDefault;
        setHitLocationControlsEnabled(DiceHitLocation);

        g.fillSpeedChart();
        g.createRandomSource();
        g.Name = std::make_unique<Names>();
        g.PT = std::make_unique<Phases>();
        g.Idea = std::make_unique<Inspire>();
        g.PT->CurrentPhase = 12;
        g.PT->CurrentTurn = 0;
    } catch (const NilObjectError &) {
        m_startupFailed = true;
        prompts().messageBox(StartupFailedMessage);
        QuitBrevicor();
    }
}

void Main::RefreshMain_Action()
{
    if (RefreshNow)
        return;
    GlobalState &g = globalModule();
    g.LIST = std::make_unique<CIDictionary<QVariant>>();
    g.TEXTHOLDER = std::make_unique<CIDictionary<QVariant>>();
    g.PHASEMODIFIERS = std::make_unique<CIDictionary<QString>>();
    g.TIMEDREMINDERS = std::make_unique<CIDictionary<QString>>();
    if (g.PT)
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
