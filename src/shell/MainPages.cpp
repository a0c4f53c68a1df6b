// The five tool pages, built on first need: shown by the page panel, asked for
// by a menu command, a side window or the phase engine.

#include "shell/Main.h"

#include "core/GlobalState.h"
#include "dice/DiceRollerPage.h"
#include "generators/GameManagerPage.h"
#include "generators/InspirationPage.h"
#include "generators/NameMakerPage.h"
#include "phase/Phases.h"
#include "phasepage/PhaseTrackerPage.h"
#include "phasepage/PhasesHostStandIn.h"

namespace brevicor {

PageContext Main::pageContext()
{
    return PageContext{&Files, this, [this] { refreshMenusOnChange(this); }, [this] { OpenPTControl(); }, &FileSaved};
}

bool Main::pageBuilt(int page) const
{
    switch (page) {
    case PageGameManager:
        return m_gameManagerPage;
    case PageNameMaker:
        return m_nameMakerPage;
    case PagePhaseTracker:
        return m_phaseTrackerPage;
    case PageDiceRoller:
        return m_diceRollerPage;
    case PageInspiration:
        return m_inspirationPage;
    default:
        return true;
    }
}

void Main::ensurePage(int page)
{
    if (pageBuilt(page))
        return;
    // Qt shows no child added to a parent already on screen, so a page built
    // in view would stay blank: it is built out of view and shown whole.
    QWidget *panelPage = pageWidget(page);
    const bool inView = panelPage && panelPage->isVisible();
    if (inView)
        panelPage->hide();
    switch (page) {
    case PageGameManager:
        m_gameManagerPage = new GameManagerPage(pageWidget(page), pageContext(), this);
        break;
    case PageNameMaker:
        m_nameMakerPage = new NameMakerPage(pageWidget(page), pageContext(), this);
        break;
    case PagePhaseTracker:
        m_phaseTrackerPage = new PhaseTrackerPage(pageWidget(page), pageContext(), this);
        break;
    case PageDiceRoller:
        m_diceRollerPage = new DiceRollerPage(pageWidget(page), pageContext(), this);
        m_diceRollerPage->connectMainWindow(&DiceHitLocation, &DiceOutputSettings, [this] { return contentHeight(); });
        break;
    case PageInspiration:
        m_inspirationPage = new InspirationPage(pageWidget(page), pageContext(), this);
        m_inspirationPage->connectMainWindow(&InspirationCheck);
        break;
    default:
        return;
    }
    if (inView)
        panelPage->show();
    if (m_pagesLoadable)
        loadPage(page);
}

void Main::loadPage(int page)
{
    // The engine may have worked before the page existed (a control panel's
    // list, the preferences' knock-out grading).
    if (page == PagePhaseTracker) {
        if (Phases *pt = globalModule().PT.get()) {
            pt->setHost(m_phaseTrackerPage);
            m_phaseTrackerPage->showEngineState();
        }
    }
    // A page just built lists the files of its first tab, as at start-up;
    // applyToPage lists the tab chosen since.
    if (page == PageInspiration) {
        m_inspirationPage->LoadInspiration();
        return;
    }
    applyToPage(page);
}

// The one list of what the window hands its pages: the data folder's lists,
// the Hit Location mark, the display colours.
void Main::applyToPage(int page)
{
    switch (page) {
    case PageGameManager:
        m_gameManagerPage->LoadGMFiles();
        break;
    case PageNameMaker:
        m_nameMakerPage->LoadNames();
        break;
    case PagePhaseTracker:
        m_phaseTrackerPage->repaintDisplayColours();
        break;
    case PageDiceRoller:
        m_diceRollerPage->setHitLocationControlsEnabled(DiceHitLocation);
        m_diceRollerPage->repaintDisplayColours();
        break;
    case PageInspiration:
        m_inspirationPage->reloadChosenTab();
        break;
    default:
        break;
    }
}

void Main::applyToBuiltPages()
{
    // A page not built yet takes all of it when it is built.
    if (!m_pagesLoadable)
        return;
    for (int page = PageGameManager; page <= PageInspiration; ++page)
        if (pageBuilt(page))
            applyToPage(page);
}

PhasesHost *Main::phaseTrackerHost()
{
    if (m_phaseTrackerPage)
        return m_phaseTrackerPage;
    if (!m_phaseTrackerHost)
        m_phaseTrackerHost =
            std::make_unique<PhasesHostStandIn>([this]() -> PhasesHost & { return *phaseTrackerPage(); });
    return m_phaseTrackerHost.get();
}

// A command's need: the page is built unless it exists. Readers of a page's
// state go to the page members themselves and find nothing in a page not
// built (MainPageState.cpp).
PhaseTrackerPage *Main::phaseTrackerPage()
{
    ensurePage(PagePhaseTracker);
    return m_phaseTrackerPage;
}

DiceRollerPage *Main::diceRollerPage()
{
    ensurePage(PageDiceRoller);
    return m_diceRollerPage;
}

NameMakerPage *Main::nameMakerPage()
{
    ensurePage(PageNameMaker);
    return m_nameMakerPage;
}

InspirationPage *Main::inspirationPage()
{
    ensurePage(PageInspiration);
    return m_inspirationPage;
}

GameManagerPage *Main::gameManagerPage()
{
    ensurePage(PageGameManager);
    return m_gameManagerPage;
}

} // namespace brevicor
