#include "shell/Main.h"

#include "core/PreferencesFile.h"
#include "core/QuestionRow.h"
#include "core/SaveChangesQuestion.h"
#include "importer/ImportWindow.h"
#include "panels/DiceControlPanel.h"
#include "panels/PTControlPanel.h"
#include "phasepage/PhaseTrackerPage.h"

#include <QCloseEvent>
#include <QScopeGuard>

namespace brevicor {

namespace {

QString saveQuestion(int kind)
{
    switch (kind) {
    case FileKindGameNotes:
        return QStringLiteral("Do you want to save changes in Game Manager?");
    case FileKindMyNames:
        return QStringLiteral("Do you want to save the names in My List?");
    case FileKindCombatSave:
        return PhaseTrackerPage::SaveCombatQuestion;
    case FileKindDiceRolls:
        return QStringLiteral("Do you want to save your Dice Rolls?");
    case FileKindIdeas:
        return QStringLiteral("Do you want to save changes in Inspiration Text?");
    default:
        return {};
    }
}

} // namespace

void Main::QuitBrevicor()
{
    runQuitSequence(PreferencesAtQuit::Written);
}

void Main::runQuitSequence(PreferencesAtQuit preferences)
{
    // A second quit while the first one is still asking (the close box
    // behind a save dialog) would ask everything twice.
    if (m_inQuitSequence || m_quitting)
        return;
    m_inQuitSequence = true;
    // Cleared however the sequence ends, an error inside it included: left
    // set, it would ignore every later quit.
    const QScopeGuard leaveSequence([this] { m_inQuitSequence = false; });

    commitPageEditing();
    // One row of questions over the side windows and the pages: a window
    // whose question was answered closes only once the last answer is in,
    // so a Cancel anywhere leaves every window, list and flag as it was
    // (the saves made on the way stay made). The side windows come first,
    // as their own close boxes would ask.
    QuestionRow row;
    for (ControlPanelWindow *panel : {static_cast<ControlPanelWindow *>(PTControlPanel::existing()),
                                      static_cast<ControlPanelWindow *>(DiceControlPanel::existing())})
        if (panel && !panel->askBeforeClosing(row))
            return;
    if (ImportWindow *importer = ImportWindow::existing(); importer && !importer->askBeforeClosing(row))
        return;

    for (int kind = 0; kind < FileKindCount; ++kind) {
        if (!Files.Changed(kind))
            continue;
        const QString question = saveQuestion(kind);
        if (question.isEmpty())
            continue;
        // Gathered now: an earlier save may have changed the proposals.
        const QString folder = saveFolderFor(kind);
        const QString name = saveNameFor(kind);
        const QString text = pageSaveText(kind);
        if (!row.ask(SaveChangesQuestion::dialog(question), [&] { return SaveMyStuff(folder, name, text, kind); }))
            return;
    }
    row.goThrough();

    // Values a start-up never read would replace the user's own.
    if (m_preferencesWritable && preferences == PreferencesAtQuit::Written)
        PreferencesFile().SavePreferences(page());
    m_quitting = true;
    close();
    requestQuit();
}

void Main::closeEvent(QCloseEvent *event)
{
    // The close box ends the program through the quit's questions, so the
    // evening's work is offered for saving first, but it writes no
    // preferences: the page shown and the rest stay as File > Quit last left
    // them. Only a failing start-up or the quit sequence itself closes the
    // window directly.
    if (m_startupFailed || m_quitting) {
        event->accept();
        return;
    }
    runQuitSequence(PreferencesAtQuit::Kept);
    // The quit sequence's own close() came while this one was under way and
    // so did nothing; this close finishes the job unless the user stayed.
    if (m_quitting)
        event->accept();
    else
        event->ignore();
}

} // namespace brevicor
