#pragma once

#include "core/CIDictionary.h"
#include "core/Paths.h"
#include "core/Ticks.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>

namespace brevicor {

class Dice;
class Inspire;
class Names;
class Phases;
class Prompts;
class RandomSource;

// Index into prefColors / prefTextColor: how a list row is painted.
enum DisplayState {
    DisplayNormal = 0,
    DisplayMoved = 1,
    DisplayRecovering = 2,
    DisplayNoRecovery = 3,
    DisplayStunned = 4,
    DisplayKnockedOut = 5,
    DisplayAbort = 6,
    DisplayHold = 7,
    DisplayHaymaker = 8,
    DisplayHeader = 9,
    DisplayDexHeader = 10,
};
inline constexpr int DisplayStateCount = 11;

// Index into prefKnockoutSettings: how often a knocked-out character recovers.
enum KnockoutLevel {
    KnockoutEveryPhase = 0,
    KnockoutEveryPost12 = 1,
    KnockoutEveryMinute = 2,
    KnockoutNever = 3,
};
inline constexpr int KnockoutLevelCount = 4;

// The state the whole program shares. One instance lives for the process;
// tests make a fresh one for every case (see resetGlobalModule).
struct GlobalState
{
    GlobalState();
    ~GlobalState();
    GlobalState(const GlobalState &) = delete;
    GlobalState &operator=(const GlobalState &) = delete;

    // SPD 1..12 to its twelve segment flags; entry 0 stays empty.
    std::array<QString, 13> SpeedChart;
    std::array<QColor, DisplayStateCount> prefColors;
    std::array<QColor, DisplayStateCount> prefTextColor;
    std::array<QString, KnockoutLevelCount> prefKnockoutSettings;

    // Preference values, as they stand before the preferences file is read.
    bool prefDisplayMenuGraphics = false;
    bool prefOpenToLastLocation = false;
    bool prefWarnIfChangesMade = false;
    QString prefPathToDataFiles;
    int prefDoubleClickSpeed = 0;
    bool prefShowOnlyActionPhases = false;
    bool prefAutomaticPost12 = false;
    bool prefAutomaticRecovery = false;
    bool prefCalculateBleedingDamage = false;
    bool prefAutomaticKnockout = false;
    bool prefShowPost12Message = false;
    bool prefHitLocationDefault = false;
    bool prefOverwriteDefault = false;

    // Window positions, "left:top".
    QString prefMainLocation;
    QString prefMiniLocation;
    QString prefImportLocation;

    // Shared objects, absent until the main window's start-up makes them.
    std::unique_ptr<RandomSource> DieRoll;
    std::unique_ptr<Dice> Roll;
    std::unique_ptr<Names> Name;
    std::unique_ptr<Phases> PT;
    std::unique_ptr<Inspire> Idea;

    // Shared dictionaries, absent until the main window's first refresh tick.
    std::unique_ptr<CIDictionary<QVariant>> LIST;
    std::unique_ptr<CIDictionary<QVariant>> TEXTHOLDER;
    std::unique_ptr<CIDictionary<QString>> PHASEMODIFIERS;
    std::unique_ptr<CIDictionary<QString>> TIMEDREMINDERS;

    // +1 after the next-phase button, -1 after the previous-phase button.
    int PhaseMovement = 0;
    // The importer's folder for this run; empty means "Import" beside the program.
    QString PathToImportFolder;
    // The last rewrite of the window-positions file failed and the user was
    // told; the next failures of the same run say nothing more.
    bool windowPositionsFailureTold = false;
    // Which window of this run last wrote each list file (by its full path),
    // with what the file looked like after that write, so that a window
    // reading it again can name the writer while the file still holds that
    // write.
    QHash<QString, std::pair<QByteArray, QString>> listWriters;

    // Services tests replace.
    std::unique_ptr<Prompts> prompts;
    Paths paths;
    Ticks ticks;

    // Start-up fills the speed chart rows 1..12.
    void fillSpeedChart();
    // Start-up makes DieRoll (seeded from the system) and then Roll.
    void createRandomSource();
};

// The one accessor to the shared state.
GlobalState &globalModule();

// Throws the current state away and starts a fresh one (tests, one per case).
GlobalState &resetGlobalModule();

// The speed chart's text for one SPD, empty outside 1..12.
QString speedChartRow(int spd);

} // namespace brevicor
