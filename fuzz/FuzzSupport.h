#pragma once

#include "core/GlobalState.h"
#include "core/Prompts.h"
#include "phase/Phases.h"
#include "phase/PhasesHost.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <memory>

// What every fuzz target shares: a shared state made afresh for each input,
// prompts and an engine host that answer without a window, and the check
// that turns a broken property into a crash the fuzzer keeps.
namespace brevicor::fuzz {

// Answers every question at once: OK or Cancel, no file, no folder, the
// starting colour. Counts the messages, so a target can tell that a refusal
// was reported.
class SilentPrompts : public Prompts
{
public:
    void messageBox(const QString &) override { ++messages; }
    Button messageDialog(const MessageDialog &) override
    {
        ++messages;
        return Button::Cancel;
    }
    QString openFile(const QString &, const QString &, const QString &, const QString &) override { return {}; }
    QString saveFile(const QString &, const QString &, const QString &, const QString &, const QString &) override
    {
        return {};
    }
    QString selectFolder(const QString &, const QString &, const QString &, const QString &) override { return {}; }
    QColor selectColor(const QString &, const QColor &start) override { return start; }
    bool openWithDefaultApplication(const QString &) override { return false; }

    int messages = 0;
};

// The page stand-in of the phase engine: shows nothing, and lets every due
// reminder go on.
class SilentHost : public PhasesHost
{
public:
    void showMessage(const QString &) override {}
    void captionsChanged() override {}
    void segmentListChanged() override {}
    void openCharacterActions(const CharacterActionsView &) override {}
    std::optional<TimedReminderEntry> openTimedReminder(const TimedReminderView &) override { return std::nullopt; }
    void closeTimedReminder() override {}
    Prompts::Button askDueReminder(const DueReminderView &) override { return Prompts::Button::Action; }
};

// A fresh shared state as start-up and the first refresh tick leave it: the
// speed chart, a seeded random source, the dice, the four dictionaries, the
// default preferences, and silent prompts.
GlobalState &freshState();

// Put at the top of a run: when the run ends it gives back everything the
// run's state holds. A run that leaves more blocks allocated than it freed
// makes the fuzzer look for leaks, which is slow.
struct ReleaseState
{
    ReleaseState() = default;
    ReleaseState(const ReleaseState &) = delete;
    ReleaseState &operator=(const ReleaseState &) = delete;
    ~ReleaseState() { resetGlobalModule(); }
};
SilentPrompts &silentPrompts();

// A fresh engine installed as PT, talking to a silent host.
Phases &freshEngine();

// The input as the readers see a file's bytes.
QString textOf(const uint8_t *data, size_t size);
// The input decoded as the importer decodes an export file.
QString exportTextOf(const uint8_t *data, size_t size);

// Stops the run with the property's name when it does not hold; the fuzzer
// then keeps the input that broke it.
void check(bool holds, const char *property);
// The same for two texts that must be equal; shows the first line where
// they part.
void checkSame(const QString &expected, const QString &actual, const char *property);

} // namespace brevicor::fuzz
