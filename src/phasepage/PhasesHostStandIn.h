#pragma once

#include "phase/PhasesHost.h"

#include <functional>

namespace brevicor {

// The phase engine's host for a page that is made on first need: each call
// first asks for the real host (which makes the page) and hands the call on.
// The real host installs itself once made, so the stand-in is asked no more.
class PhasesHostStandIn final : public PhasesHost
{
public:
    explicit PhasesHostStandIn(std::function<PhasesHost &()> host) : m_host(std::move(host)) {}

    void rowsChanged(const RowsChange &change) override { m_host().rowsChanged(change); }
    void combatChanged() override { m_host().combatChanged(); }
    void showMessage(const QString &message) override { m_host().showMessage(message); }
    void captionsChanged() override { m_host().captionsChanged(); }
    void segmentListChanged() override { m_host().segmentListChanged(); }
    void openCharacterActions(const CharacterActionsView &view) override { m_host().openCharacterActions(view); }
    std::optional<TimedReminderEntry> openTimedReminder(const TimedReminderView &view) override
    {
        return m_host().openTimedReminder(view);
    }
    void closeTimedReminder() override { m_host().closeTimedReminder(); }
    Prompts::Button askDueReminder(const DueReminderView &view) override { return m_host().askDueReminder(view); }

private:
    std::function<PhasesHost &()> m_host;
};

} // namespace brevicor
