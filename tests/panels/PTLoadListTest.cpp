#include "panels/PTLoadList.h"
#include "core/GlobalState.h"
#include "panels/PTListFile.h"
#include "phase/PhaseTestSupport.h"
#include "phasepage/CombatRecord.h"
#include "support/FileBytes.h"
#include "support/ScriptedPrompts.h"

#include "core/FileSizeLimit.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace brevicor;
using test::contents;
using test::ScriptedPrompts;
using test::trackerLines;
using Mode = PTLoadList::Mode;
using Button = Prompts::Button;

namespace {

PanelListRow entry(const QString &name, const QString &dex, const QString &spd, bool checked = true,
                   const QString &notes = QString())
{
    return PanelListRow(checked, {name, dex, spd, "30", "40", "12", "8", notes});
}

PanelListRow title(const QString &text, bool checked = true)
{
    return PanelListRow(checked, {text, "Header"});
}

QStringList flags(const TrackerRow &row)
{
    return row.cells().mid(TrackerRow::FirstFlag, 12);
}

QStringList names(const QList<TrackerRow> &rows)
{
    QStringList out;
    for (const TrackerRow &row : rows)
        out.append(row.name());
    return out;
}

// A character well into a fight: hurt, stunned, with notes, OCV, DCV and a
// reminder, acting at SPD 3 now.
TrackerRow hurtAjax()
{
    return TrackerRow(
        QStringList{"ajax",       "23:20", "4:3", "30:12", "40:22", "12:12", "8:8", "start<<<SeparatorLine>>>now",
                    "Stunned::4", "",      "",    "",      "",      "",      "",    "",
                    "",           "",      "",    "",      "",      "7",     "5",   "1234"});
}

class PTLoadListTest : public test::PhaseTest
{
protected:
    void SetUp() override
    {
        PhaseTest::SetUp();
        globalModule().prefWarnIfChangesMade = true;
    }
    void addModifier(const QString &key, const QString &value)
    {
        modifiers().insert(key, value);
        pt().KeyHolder.append(key);
    }
    ScriptedPrompts &prompts() { return ScriptedPrompts::installed(); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(PTLoadListTest, ANewCharacterStartsWithEqualValuesNormalStateAndTheChartsFlags)
{
    const auto result = PTLoadList::build({}, {entry("Ajax", "23", "4", true, "a<<<EndOfLine>>>b")}, Mode::Overwrite);
    ASSERT_EQ(result.rows.size(), 1);
    EXPECT_EQ(result.rows[0].cells(),
              (QStringList{"Ajax",      "23:23", "4:4", "30:30",
                           "40:40",     "12:12", "8:8", "a<<<EndOfLine>>>b<<<SeparatorLine>>>a<<<EndOfLine>>>b",
                           "Normal::0", "x",     "x",   "o",
                           "x",         "x",     "o",   "x",
                           "x",         "o",     "x",   "x",
                           "o",         "",      "",    ""}));
    EXPECT_EQ(result.carriedFrom, QList<int>{-1});
}

namespace {

struct SpdCase
{
    const char *spd;
    const char *flags; // twelve letters, or empty for empty flags
};

class LoadListSpd : public testing::TestWithParam<SpdCase>
{
protected:
    void SetUp() override { resetGlobalModule().fillSpeedChart(); }
};

} // namespace

TEST_P(LoadListSpd, FlagsComeFromTheChartForTheWholePartOfSpd)
{
    const SpdCase c = GetParam();
    const auto result = PTLoadList::build({}, {entry("Ajax", "20", c.spd)}, Mode::Overwrite);
    QStringList expected;
    for (int i = 0; i < 12; ++i)
        expected.append(QString::fromUtf8(c.flags).mid(i, 1));
    EXPECT_EQ(flags(result.rows.at(0)), expected) << c.spd;
}

INSTANTIATE_TEST_SUITE_P(PTLoadList, LoadListSpd,
                         testing::Values(SpdCase{"4", "xxoxxoxxoxxo"}, SpdCase{"12", "oooooooooooo"},
                                         SpdCase{"1", "xxxxxxoxxxxx"}, SpdCase{"4.7", "xxoxxoxxoxxo"},
                                         SpdCase{"3 fast", "xxxoxxxoxxxo"}, SpdCase{"0", ""}, SpdCase{"", ""},
                                         SpdCase{"fast", ""}, SpdCase{"13", ""}, SpdCase{"-4", ""},
                                         SpdCase{"99999999999", ""}));

TEST_F(PTLoadListTest, AddRemoveKeepsAKeptCharactersCellsUnderThePanelsSpelling)
{
    pt().replaceRows({hurtAjax()});
    prompts().clickButton(Button::Action);
    ASSERT_TRUE(PTLoadList::run(pt(), {dir.filePath("Heroes.txt"), false, {}, {}, [] {
                                           return QList<PanelListRow>{entry("Ajax", "99", "12", true, "changed")};
                                       }}));
    ASSERT_EQ(pt().Rows.size(), 1);
    // The panel's changed values are not taken; the flags follow the
    // current SPD of 3.
    EXPECT_EQ(
        pt().Rows[0].cells(),
        (QStringList{"Ajax",       "23:20", "4:3", "30:12", "40:22", "12:12", "8:8", "start<<<SeparatorLine>>>now",
                     "Stunned::4", "x",     "x",   "x",     "o",     "x",     "x",   "x",
                     "o",          "x",     "x",   "x",     "o",     "7",     "5",   "1234"}));
}

namespace {

// A fight loaded from its record, in segment 6 of turn 2: Ajax in the
// state of the case, Zed without any; then Overwrite with Ajax in the list
// or without him.
struct OverwriteCase
{
    const char *what;
    const char *state;    // Ajax's Character Actions choice, empty for none
    const char *reminder; // a timed reminder's frequency, empty for none
    bool inList;
};

class LoadListOverwrite : public PTLoadListTest, public testing::WithParamInterface<OverwriteCase>
{
protected:
    // No phase keys: the lines between the rows and the reminders.
    static inline const QString NoKeys = QStringLiteral("\n***Keys***\n***Reminders***\n");
    QStringList reminderLines()
    {
        QStringList out;
        for (const auto &entry : reminders().entries())
            out.append(entry.key + QLatin1Char('=') + entry.value);
        return out;
    }
};

} // namespace

// The fresh row has none of the old one's phase events or reminder ids; the
// timed reminders themselves stay, and none of them ever comes up for it.
TEST_P(LoadListOverwrite, StartsEveryCharacterAfreshWithoutTheEventsOfTheOneItReplaces)
{
    const OverwriteCase c = GetParam();
    setClock(6, 2);
    pt().replaceRows({test::character("Ajax", 23, 12), test::character("Zed", 10, 12)});
    pt().commitStatEdit(0, 3, "25");
    if (*c.state)
        pt().applyCharacterAction(0, c.state, 6);
    if (*c.reminder)
        pt().saveTimedReminder(0, {c.reminder, "Look out"});
    const QString fight = CombatRecord::write(pt());
    ASSERT_FALSE(fight.endsWith(NoKeys)) << "the fight holds no event";
    ASSERT_TRUE(CombatRecord::load(pt(), fight, "Fight").loaded());
    const QStringList timed = reminderLines();
    ASSERT_EQ(timed.size(), *c.reminder ? 1 : 0);

    QList<PanelListRow> list{entry("Zed", "10", "12")};
    if (c.inList)
        list.prepend(entry("Ajax", "23", "12"));
    prompts().clickButton(Button::Alternate);
    ASSERT_TRUE(PTLoadList::run(pt(), {dir.filePath("Heroes.txt"), false, {}, {}, [&] { return list; }}));

    EXPECT_EQ(listed().join('\n').toStdString(),
              std::string(c.inList ? "DEX: 23|DEX|Dex\nAjax||Ajax\n||\n" : "") + "DEX: 10|DEX|Dex\nZed||Zed");
    const QString record = CombatRecord::write(pt());
    EXPECT_TRUE(record.startsWith("6##2##PhaseTurn\n")) << "the clock stays";
    EXPECT_TRUE(record.contains(NoKeys)) << record.toStdString();
    EXPECT_EQ(reminderLines(), timed) << "the timed reminders stay as they were";
    if (c.inList) {
        const TrackerRow &ajax = pt().Rows.at(0);
        EXPECT_EQ((QStringList{ajax.cell(TrackerRow::Stun), ajax.state(), ajax.cell(TrackerRow::Reminders)}),
                  (QStringList{"30:30", "Normal::0", ""}));
    }
    // At the time the old reminder is due, nobody is reminded.
    setClock(6, 3);
    pt().WhoGoes();
    EXPECT_EQ(pt().reminderCalls(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    PTLoadList, LoadListOverwrite,
    testing::Values(OverwriteCase{"KnockedOutInList", "Knocked Out: Recover Every Phase", "", true},
                    OverwriteCase{"HoldingInList", "Hold: Full Phase", "", true},
                    OverwriteCase{"StunnedInList", "Stunned: Has Not Acted", "", true},
                    OverwriteCase{"ReminderInList", "", "Turn", true},
                    OverwriteCase{"KnockedOutOnlyInTheFight", "Knocked Out: Recover Every Phase", "Turn", false}),
    [](const testing::TestParamInfo<OverwriteCase> &info) { return std::string(info.param.what); });

// Add/Remove: the character it keeps keeps its events and reminder, the one
// it adds starts without any, the one the list lacks takes its phase events
// along. Every timed reminder stays; only those of a row in the tracker come
// up, so the one of the character gone waits unseen, also when a character
// of that name comes back afresh.
TEST_F(PTLoadListTest, AddRemoveKeepsTheEventsOfTheCharactersItKeeps)
{
    setClock(6, 2);
    pt().replaceRows({test::character("Ajax", 23, 12), test::character("Zed", 10, 12)});
    pt().applyCharacterAction(0, "Knocked Out: Recover Every Phase", 6);
    const QString kept = pt().saveTimedReminder(0, {"Turn", "Wake up"});
    pt().applyCharacterAction(1, "Stunned: Has Not Acted", 6);
    const QString gone = pt().saveTimedReminder(1, {"Turn", "Zed again"});
    ASSERT_TRUE(CombatRecord::load(pt(), CombatRecord::write(pt()), "Fight").loaded());
    const QStringList events = modifierLines();

    auto load = [&](const QList<PanelListRow> &list) {
        prompts().clickButton(Button::Action);
        return PTLoadList::run(pt(), {dir.filePath("Heroes.txt"), false, {}, {}, [&] { return list; }});
    };
    ASSERT_TRUE(load({entry("Nova", "15", "12"), entry("Ajax", "23", "12")}));
    EXPECT_EQ(names(pt().Rows), (QStringList{"Nova", "Ajax"}));
    EXPECT_EQ(pt().Rows.at(1).cell(TrackerRow::Reminders), ":" + kept);
    EXPECT_EQ(pt().Rows.at(0).state(), "Normal::0");
    EXPECT_EQ(entryTexts().join('|').toStdString(), "Ajax -- Knocked Out: Recover Every Phase|Nova");
    const QStringList ajaxEvents = events.filter(QRegularExpression("^AjaxTurn:"));
    ASSERT_FALSE(ajaxEvents.isEmpty());
    EXPECT_EQ(modifierLines(), ajaxEvents);
    EXPECT_EQ(reminders().keys(), (QStringList{kept, gone}));

    ASSERT_TRUE(load({entry("Nova", "15", "12"), entry("Ajax", "23", "12"), entry("Zed", "10", "12")}));
    // Zed comes back afresh: no state and no reminder of the Zed before.
    const TrackerRow &zed = pt().Rows.at(2);
    EXPECT_EQ((QStringList{zed.name(), zed.state(), zed.cell(TrackerRow::Reminders)}),
              (QStringList{"Zed", "Normal::0", ""}));
    EXPECT_EQ(reminders().keys(), (QStringList{kept, gone}));

    // Due in segment 6 of turn 3: Ajax's comes up on Ajax's row, and no other.
    setClock(6, 3);
    pt().WhoGoes();
    EXPECT_EQ(pt().reminderCalls(), QStringList{kept + ":1"});
}

TEST_F(PTLoadListTest, UncheckedAndMissingCharactersLoseTheirPhaseModifiersWithAddRemove)
{
    pt().replaceRows({hurtAjax(), test::character("Brute", 18, 4), test::character("Cinder", 20, 6)});
    addModifier("ajaxTurn:1Phase:3", "Stunned: Moved");
    addModifier("BruteTurn:1Phase:3", "Abort:");
    addModifier("CinderTurn:1Phase:4", "Hold: Hold");
    const auto result =
        PTLoadList::build(pt().Rows, {entry("Ajax", "23", "4"), entry("Brute", "18", "4", false)}, Mode::AddRemove);
    EXPECT_EQ(result.resetNames, (QStringList{"Brute", "Cinder"}));

    PTLoadList::transfer(pt(), {entry("Ajax", "23", "4"), entry("Brute", "18", "4", false)}, Mode::AddRemove);
    EXPECT_EQ(names(pt().Rows), QStringList{"Ajax"});
    EXPECT_EQ(modifierLines(), QStringList{"ajaxTurn:1Phase:3=Stunned: Moved"});
    for (const QString &key : pt().KeyHolder)
        EXPECT_TRUE(key.startsWith("ajax", Qt::CaseInsensitive)) << key.toStdString();
}

namespace {

PanelListRow thug(const QString &dex, const QString &spd, bool checked = true, const QString &notes = QString())
{
    return entry("Thug", dex, spd, checked, notes);
}

// The tracker as Load List made it from the list `loaded`, and the panel
// list as it stands now: which tracker row stands for each panel row. Where
// the panel knows it, loadedInto gives the tracker row the load made from
// each panel row now.
struct FightRowsCase
{
    const char *what;
    QList<PanelListRow> loaded;
    QList<PanelListRow> panel;
    QList<int> rows;
    QList<int> loadedInto = {};
};

class FightRows : public PTLoadListTest, public testing::WithParamInterface<FightRowsCase>
{
};

} // namespace

TEST_P(FightRows, EachPanelRowFindsTheTrackerRowLoadListMadeFromIt)
{
    const FightRowsCase &c = GetParam();
    const QList<TrackerRow> tracker = PTLoadList::build({}, c.loaded, Mode::Overwrite).rows;
    EXPECT_EQ(PTLoadList::fightRows(tracker, c.panel, c.loadedInto), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    PTLoadList, FightRows,
    testing::Values(
        FightRowsCase{"IdenticalNamesakesInOrder",
                      {thug("20", "5"), entry("Ajax", "23", "6"), thug("20", "5"), thug("20", "5")},
                      {thug("20", "5"), entry("Ajax", "23", "6"), thug("20", "5"), thug("20", "5")},
                      {0, 1, 2, 3}},
        FightRowsCase{"OwnValuesMovedSince",
                      {thug("20", "5"), entry("Ajax", "23", "6"), thug("18", "4")},
                      {thug("18", "4"), thug("20", "5"), entry("Ajax", "23", "6")},
                      {2, 0, 1}},
        FightRowsCase{"NotesTellNamesakesApart",
                      {thug("20", "5", true, "left"), thug("20", "5", true, "right")},
                      {thug("20", "5", true, "right"), thug("20", "5", true, "left")},
                      {1, 0}},
        FightRowsCase{"OneOfIdenticalNamesakesEditedSince",
                      {thug("20", "5"), thug("20", "5")},
                      {thug("21", "5"), thug("20", "5")},
                      {0, 1}},
        FightRowsCase{
            "EveryNamesakeEditedSince", {thug("20", "5"), thug("18", "4")}, {thug("21", "5"), thug("19", "4")}, {0, 1}},
        FightRowsCase{"LetterCaseIgnored", {thug("20", "5")}, {entry("THUG", "20", "5")}, {0}},
        FightRowsCase{"UncheckedNamesakeStillHasItsRow",
                      {thug("20", "5"), thug("20", "5"), thug("18", "4")},
                      {thug("20", "5", false), thug("20", "5"), thug("18", "4", false)},
                      {0, 1, 2}},
        FightRowsCase{"LoadedWithTheFirstUnchecked",
                      {thug("20", "5", false), thug("20", "5"), thug("20", "5")},
                      {thug("20", "5", false), thug("20", "5"), thug("20", "5")},
                      {-1, 0, 1}},
        FightRowsCase{"ANewNamesake", {thug("20", "5")}, {thug("20", "5"), thug("20", "5")}, {0, -1}},
        FightRowsCase{"ANamesakeGoneFromThePanel", {thug("20", "5"), thug("18", "4")}, {thug("18", "4")}, {1}},
        FightRowsCase{
            "TitleAndCharacterOfOneName", {title("Thug"), thug("20", "5")}, {thug("20", "5"), title("Thug")}, {1, 0}},
        FightRowsCase{"NothingInTheTracker", {}, {thug("20", "5"), title("Heroes")}, {-1, -1}},
        FightRowsCase{"FirstUncheckedAtTheLoadCheckedSince",
                      {thug("20", "5", false), thug("20", "5")},
                      {thug("20", "5"), thug("20", "5")},
                      {-1, 0},
                      {-1, 0}},
        FightRowsCase{"LoadedRowsMovedAndEditedSince",
                      {thug("20", "5"), thug("20", "5"), thug("20", "5")},
                      {thug("20", "5"), thug("21", "5"), thug("20", "5")},
                      {2, 0, 1},
                      {2, 0, 1}},
        FightRowsCase{"LoadedIntoARowOfAnotherName",
                      {thug("20", "5"), entry("Ajax", "23", "6")},
                      {thug("20", "5"), entry("Ajax", "23", "6")},
                      {0, 1},
                      {1, 0}}),
    [](const testing::TestParamInfo<FightRowsCase> &info) { return std::string(info.param.what); });

namespace {

// Add/Remove over a fight of two identical Thugs and one of its own, the
// second hurt and stunned, with a reminder; the Thug in the case unticked.
// The first Thug may have been unticked at the load and ticked since.
struct NamesakeLoadCase
{
    const char *what;
    int unticked; // panel row, -1 for none
    QStringList fight;
    bool firstUntickedAtLoad = false;
};

class LoadListNamesakes : public PTLoadListTest, public testing::WithParamInterface<NamesakeLoadCase>
{
};

const QString hurt = QStringLiteral("Thug 20:20 10:4 Stunned: Has Not Acted::6 :");
const QString whole = QStringLiteral("Thug 20:20 10:10 Normal::0 ");
const QString own = QStringLiteral("Thug 18:18 10:10 Normal::0 ");

} // namespace

TEST_P(LoadListNamesakes, EachKeepsItsOwnRowAndAnUntickedOneLeaves)
{
    const NamesakeLoadCase &c = GetParam();
    setClock(6, 2);
    QList<PanelListRow> list{thug("20", "5"), entry("Ajax", "23", "6"), thug("20", "5"), thug("18", "4")};
    for (PanelListRow &row : list)
        row.setColumn(PTListFile::Body, "10");
    list[0].checked = !c.firstUntickedAtLoad;
    PTLoadList::transfer(pt(), list, Mode::Overwrite);
    // The second Thug's row: the tracker's last Thug but one.
    const int second = int(pt().Rows.size()) - 2;
    pt().commitStatEdit(second, TrackerRow::Body, "4");
    pt().applyCharacterAction(second, "Stunned: Has Not Acted", 6);
    const QString id = pt().saveTimedReminder(second, {"Turn", "Wake up"});
    const QStringList events = modifierLines();
    ASSERT_FALSE(events.isEmpty());
    const QList<int> cells{TrackerRow::Dex, TrackerRow::Body, TrackerRow::State, TrackerRow::Reminders};
    QStringList loaded{whole, "Ajax 23:23 10:10 Normal::0 ", hurt + id, own};
    if (c.firstUntickedAtLoad)
        loaded.removeFirst();
    ASSERT_EQ(trackerLines(pt().Rows, cells), loaded);

    list[0].checked = true;
    if (c.unticked >= 0)
        list[c.unticked].checked = false;
    prompts().clickButton(Button::Action);
    PTLoadList::Panel panel;
    panel.filePath = dir.filePath("Heroes.txt");
    panel.rows = [&] { return list; };
    // The panel's rows have not moved since the load.
    panel.loadedRows = [&] { return pt().LastPanelLoad.panelRows; };
    ASSERT_TRUE(PTLoadList::run(pt(), panel));
    QStringList expected = c.fight;
    expected.replaceInStrings(hurt, hurt + id);
    EXPECT_EQ(trackerLines(pt().Rows, cells), expected);
    // The Thugs' events are the name's: they stay while a Thug stays.
    EXPECT_EQ(modifierLines(), events);
}

INSTANTIATE_TEST_SUITE_P(
    PTLoadList, LoadListNamesakes,
    testing::Values(
        NamesakeLoadCase{"AllTicked", -1, {whole, "Ajax 23:23 10:10 Normal::0 ", hurt, own}},
        NamesakeLoadCase{"FirstUnticked", 0, {"Ajax 23:23 10:10 Normal::0 ", hurt, own}},
        NamesakeLoadCase{"HurtOneUnticked", 2, {whole, "Ajax 23:23 10:10 Normal::0 ", own}},
        NamesakeLoadCase{"OwnValuesUnticked", 3, {whole, "Ajax 23:23 10:10 Normal::0 ", hurt}},
        // The first Thug had no row in the fight: it starts
        // afresh, and the second keeps its own.
        NamesakeLoadCase{"FirstTickedSinceTheLoad", -1, {whole, "Ajax 23:23 10:10 Normal::0 ", hurt, own}, true},
        NamesakeLoadCase{
            "FirstTickedSinceTheLoadHurtOneUnticked", 2, {whole, "Ajax 23:23 10:10 Normal::0 ", own}, true}),
    [](const testing::TestParamInfo<NamesakeLoadCase> &info) { return std::string(info.param.what); });

// A list at its bound of one name, every row its own: moved about in the
// panel since the load, each row still finds its own, and the rows alike
// pair in order.
TEST_F(PTLoadListTest, EveryRowOfAListAtTheBoundFindsItsOwnRow)
{
    const int count = int(PTListFile().bound().lines);
    QList<PanelListRow> loaded;
    for (int i = 0; i < count; ++i)
        loaded.append(thug(QString::number(i % (count / 2)), "4", true, i < count / 2 ? "left" : "right"));
    const QList<TrackerRow> tracker = PTLoadList::build({}, loaded, Mode::Overwrite).rows;
    QList<PanelListRow> panel(loaded.crbegin(), loaded.crend());
    QList<int> expected;
    for (int i = 0; i < count; ++i)
        expected.append(count - 1 - i);
    EXPECT_EQ(PTLoadList::fightRows(tracker, panel), expected);

    const QList<PanelListRow> alike(count, thug("20", "4"));
    QList<int> inOrder;
    for (int i = 0; i < count; ++i)
        inOrder.append(i);
    EXPECT_EQ(PTLoadList::fightRows(PTLoadList::build({}, alike, Mode::Overwrite).rows, alike), inOrder);
}

// A Thug left out of the first load does not take the fight's Thug from the
// one that was loaded, when the list loads again.
TEST_F(PTLoadListTest, ANamesakeLeftOutOfTheFightTakesNoRowFromTheOneIn)
{
    const QList<PanelListRow> list{thug("20", "5", false), entry("Ajax", "23", "6"), thug("20", "5")};
    PTLoadList::transfer(pt(), list, Mode::Overwrite);
    pt().commitStatEdit(1, TrackerRow::Body, "4");
    PTLoadList::transfer(pt(), list, Mode::AddRemove);
    EXPECT_EQ(trackerLines(pt().Rows, {TrackerRow::Body}), (QStringList{"Ajax 12:12", "Thug 12:4"}));
}

// The name's events go only where no row of that name carries on: a Thug
// added afresh beside a kept one, or an unticked one, leaves them be.
TEST_F(PTLoadListTest, ANamesEventsAreResetOnlyWhenNoRowOfItStays)
{
    pt().replaceRows({test::character("Thug", 20, 5), test::character("Zed", 10, 4)});
    const struct
    {
        QList<PanelListRow> panel;
        QStringList reset;
    } cases[] = {
        {{entry("Thug", "20", "5"), entry("Thug", "18", "4"), entry("Zed", "10", "4", false)}, {"Zed"}},
        {{entry("Thug", "18", "4", false), entry("Thug", "20", "5")}, {"Zed"}},
        {{entry("Thug", "20", "5", false)}, {"Thug", "Zed"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PTLoadList::build(pt().Rows, c.panel, Mode::AddRemove).resetNames, c.reset);
}

TEST_F(PTLoadListTest, ACharacterNamedAfterAnOldTitleIsNotTurnedIntoATitle)
{
    const auto result = PTLoadList::build({test::headerRow("Ajax"), test::character("Brute", 18, 4)},
                                          {entry("Ajax", "23", "4"), title("Brute")}, Mode::AddRemove);
    ASSERT_EQ(result.rows.size(), 3);
    EXPECT_EQ(result.rows[0].cell(TrackerRow::Dex), "23:23");
    EXPECT_TRUE(result.rows[1].isSpacerRow());
    EXPECT_EQ(result.rows[2].cells().mid(0, 3), (QStringList{"Brute", "Header", ""}));
    EXPECT_EQ(result.carriedFrom, (QList<int>{-1, -1, -1}));
}

TEST_F(PTLoadListTest, TitlesGetASpacerUnlessTheyOpenThePanelList)
{
    const struct
    {
        QList<PanelListRow> panel;
        QStringList names;
    } cases[] = {
        {{title("Heroes"), entry("Ajax", "23", "4")}, {"Heroes", "Ajax"}},
        {{entry("Ajax", "23", "4"), title("Villains"), entry("Brute", "18", "4")}, {"Ajax", "", "Villains", "Brute"}},
        {{entry("Ajax", "23", "4", false), title("Villains")}, {"", "Villains"}},
        {{title("Heroes", false), title("Villains"), title("Others")}, {"", "Villains", "", "Others"}},
        {{entry("Ajax", "23", "4", false)}, {}},
    };
    for (const auto &c : cases) {
        const auto result = PTLoadList::build({}, c.panel, Mode::Overwrite);
        EXPECT_EQ(names(result.rows), c.names) << c.names.join('|').toStdString();
        EXPECT_EQ(result.carriedFrom.size(), result.rows.size());
        for (const TrackerRow &row : result.rows)
            EXPECT_TRUE(row.isSpacerRow() || row.isHeaderRow() || row.isCharacterRow());
    }
}

TEST_F(PTLoadListTest, ATitleRowHoldsOnlyItsTitleAndTheMarker)
{
    const PanelListRow odd(true, {"Villains", "header", "3", "30", "40", "12", "8", "notes"});
    const auto result = PTLoadList::build({}, {odd}, Mode::Overwrite);
    ASSERT_EQ(result.rows.size(), 1);
    QStringList expected(TrackerRow::CellCount);
    expected[0] = "Villains";
    expected[1] = "header";
    EXPECT_EQ(result.rows[0].cells(), expected);
    EXPECT_TRUE(result.rows[0].isHeaderRow());
}

TEST_F(PTLoadListTest, AnUncheckedTitleResetsEventsUnderItsTitle)
{
    addModifier("VillainsTurn:1Phase:2", "Moved:");
    PTLoadList::transfer(pt(), {title("Villains", false)}, Mode::Overwrite);
    EXPECT_TRUE(modifiers().isEmpty());
    EXPECT_TRUE(pt().Rows.isEmpty());
}

TEST_F(PTLoadListTest, AnEmptyLoadStillMakesSegmentZeroTwelveAndRecomputesWhoGoes)
{
    setClock(0, 1);
    const int updates = host.listUpdates;
    PTLoadList::transfer(pt(), {entry("Ajax", "23", "4", false)}, Mode::Overwrite);
    EXPECT_TRUE(pt().Rows.isEmpty());
    EXPECT_EQ(pt().CurrentPhase, 12);
    EXPECT_GT(host.listUpdates, updates);
}

TEST_F(PTLoadListTest, TheLoadedCharactersActInTheCurrentSegment)
{
    setClock(6, 1);
    PTLoadList::transfer(pt(), {entry("Ajax", "23", "4"), entry("Brute", "18", "6"), entry("Cinder", "20", "5")},
                         Mode::Overwrite);
    EXPECT_EQ(entryTexts(), (QStringList{"Ajax", "Brute"}));
}

namespace {

struct SkipCase
{
    const char *what;
    bool onlyActionPhases;
    int movement; // the step the arrows last set
    int segment;  // where the clock stands after the load
};

class LoadListSkipping : public PTLoadListTest, public testing::WithParamInterface<SkipCase>
{
};

} // namespace

// Load List leaves the clock alone but for its refresh, which, as every
// refresh does, moves on past a segment in which nobody acts when "Show Only
// Action Phases" is on and an arrow has set the step.
TEST_P(LoadListSkipping, TheRefreshMovesOnPastASegmentInWhichNobodyActs)
{
    const SkipCase c = GetParam();
    globalModule().prefShowOnlyActionPhases = c.onlyActionPhases;
    globalModule().PhaseMovement = c.movement;
    setClock(6, 1);
    // SPD 5 acts in segments 3, 5, 8, 10 and 12.
    PTLoadList::transfer(pt(), {entry("Cinder", "20", "5")}, Mode::Overwrite);
    EXPECT_EQ(pt().CurrentPhase, c.segment);
    EXPECT_EQ(pt().CurrentTurn, 1);
}

INSTANTIATE_TEST_SUITE_P(PTLoadList, LoadListSkipping,
                         testing::Values(SkipCase{"Forward", true, 1, 8}, SkipCase{"Back", true, -1, 5},
                                         SkipCase{"BeforeAnyStep", true, 0, 6},
                                         SkipCase{"EverySegmentShown", false, 1, 6}),
                         [](const testing::TestParamInfo<SkipCase> &info) { return std::string(info.param.what); });

TEST_F(PTLoadListTest, MinuteRecoveryFollowsAKeptCharacterToItsNewRow)
{
    pt().replaceRows({test::character("Ajax", 23, 4), test::character("Brute", 18, 4)});
    pt().MinuteRecovery = {1};
    PTLoadList::transfer(pt(), {title("Villains"), entry("brute", "18", "4"), entry("Ajax", "23", "4")},
                         Mode::AddRemove);
    EXPECT_EQ(names(pt().Rows), (QStringList{"Villains", "brute", "Ajax"}));
    EXPECT_EQ(pt().MinuteRecovery, QList<int>{1});

    PTLoadList::transfer(pt(), {entry("brute", "18", "4")}, Mode::Overwrite);
    EXPECT_TRUE(pt().MinuteRecovery.isEmpty());
}

// ------------------------------------------------------------ the button

TEST_F(PTLoadListTest, AnEmptyTrackerIsNotAskedAndACleanPanelRewritesItsFile)
{
    const QString file = dir.filePath("Heroes.txt");
    int settled = 0;
    int stored = 0;
    ASSERT_TRUE(PTLoadList::run(pt(), {file, false, [&] { ++settled; }, [&] { ++stored; },
                                       [] { return QList<PanelListRow>{entry("Ajax", "23", "4")}; }}));
    EXPECT_TRUE(prompts().requests().isEmpty());
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(contents(file), QByteArray("true\tAjax\t23\t4\t30\t40\t12\t8\t\n"));
    EXPECT_EQ(names(pt().Rows), QStringList{"Ajax"});
}

// A list that would not open again is neither written nor loaded: the panel
// stays on it, unsaved, and the tracker keeps its fight.
TEST_F(PTLoadListTest, AListTooLargeToOpenAgainIsNotWrittenNorLoaded)
{
    const QString file = dir.filePath("Heroes.txt");
    test::writeRaw(file, "old");
    pt().replaceRows({hurtAjax()});
    const QList<PanelListRow> rows(int(PTListFile().bound().lines) + 1, entry("Brute", "18", "4"));
    prompts().clickButton(Button::Alternate).acceptMessageBox();
    int keptUnsaved = 0;
    PTLoadList::Panel panel{file, false, {}, {}, [&] { return rows; }};
    panel.keepUnsaved = [&] { ++keptUnsaved; };
    EXPECT_FALSE(PTLoadList::run(pt(), panel));
    EXPECT_EQ(prompts().messages().last(), TextFile::tooLargeToSaveMessage(file, PTListFile().bound()));
    EXPECT_EQ(contents(file), QByteArray("old"));
    EXPECT_EQ(keptUnsaved, 1);
    EXPECT_EQ(names(pt().Rows), QStringList{"ajax"});
}

TEST_F(PTLoadListTest, TheModeQuestionAsksWithItsThreeButtonsAndCancelChangesNothing)
{
    const QString file = dir.filePath("Heroes.txt");
    pt().replaceRows({hurtAjax()});
    prompts().clickButton(Button::Cancel);
    EXPECT_FALSE(PTLoadList::run(pt(), {file,
                                        true,
                                        {},
                                        [] { ADD_FAILURE() << "stored"; },
                                        [] { return QList<PanelListRow>{entry("Brute", "18", "4")}; }}));
    ASSERT_EQ(prompts().requests().size(), 1);
    const Prompts::Request &asked = prompts().requests().at(0);
    EXPECT_EQ(asked.icon, Prompts::Icon::Caution);
    EXPECT_EQ(asked.message, "Do you want to add/remove OR overwrite?");
    EXPECT_EQ(asked.explanation, "If you add/remove, your custom changes will stay in tact.\n"
                                 "If you overwrite, your custom changes will be lost.");
    EXPECT_EQ(asked.buttons, (QStringList{"Add/Remove", "Cancel", "Overwrite"}));
    EXPECT_EQ(names(pt().Rows), QStringList{"ajax"});
    EXPECT_FALSE(QFile::exists(file));
}

namespace {

enum class EntryAnswer { Save, DontSave, Escape, NotAsked };

struct UnsavedCase
{
    const char *what;
    EntryAnswer answer;
    bool warn;
};

class LoadListUnsavedEntry : public PTLoadListTest, public testing::WithParamInterface<UnsavedCase>
{
};

} // namespace

// The question has "Save" and "Don't Save" alone, "Don't Save" in the
// Cancel button's place. Save stores the entry and rewrites the file; Don't
// Save, its way out (Escape, the close box), and no question with warnings
// off store it without the file. Every answer loads the list.
TEST_P(LoadListUnsavedEntry, TheAnswerDecidesTheEntryTheFileAndTheLoad)
{
    const UnsavedCase c = GetParam();
    globalModule().prefWarnIfChangesMade = c.warn;
    const QString file = dir.filePath("Heroes.txt");
    QList<PanelListRow> list{entry("Ajax", "23", "4")};
    if (c.answer == EntryAnswer::Save)
        prompts().clickButton(Button::Action);
    else if (c.answer == EntryAnswer::DontSave)
        prompts().clickButton(Button::Cancel);
    else if (c.answer == EntryAnswer::Escape)
        prompts().pressEscape();
    int settled = 0;
    EXPECT_TRUE(PTLoadList::run(pt(), {file, true, [&] { ++settled; },
                                       [&] {
                                           EXPECT_EQ(settled, 1) << "the field being edited settles first";
                                           list.append(entry("Brute", "18", "4"));
                                       },
                                       [&] { return list; }}));
    if (c.answer == EntryAnswer::NotAsked) {
        EXPECT_TRUE(prompts().requests().isEmpty());
    } else {
        ASSERT_EQ(prompts().requests().size(), 1);
        const Prompts::Request &asked = prompts().requests()[0];
        EXPECT_EQ(asked.icon, Prompts::Icon::Caution);
        EXPECT_EQ(asked.message, "Do you want to save changes to your Character List?");
        EXPECT_EQ(asked.explanation, "If you don't save, your changes will be lost.");
        EXPECT_EQ(asked.buttons, (QStringList{"Save", "Don't Save"}));
    }
    EXPECT_EQ(QFile::exists(file), c.answer == EntryAnswer::Save);
    if (c.answer == EntryAnswer::Save) {
        EXPECT_EQ(contents(file),
                  QByteArray("true\tAjax\t23\t4\t30\t40\t12\t8\t\ntrue\tBrute\t18\t4\t30\t40\t12\t8\t\n"));
    }
    EXPECT_EQ(list.size(), 2) << "the entry stored in the panel list";
    EXPECT_EQ(names(pt().Rows).join('|').toStdString(), "Ajax|Brute");
}

INSTANTIATE_TEST_SUITE_P(PTLoadList, LoadListUnsavedEntry,
                         testing::Values(UnsavedCase{"Save", EntryAnswer::Save, true},
                                         UnsavedCase{"DontSave", EntryAnswer::DontSave, true},
                                         UnsavedCase{"Escape", EntryAnswer::Escape, true},
                                         UnsavedCase{"WarningsOff", EntryAnswer::NotAsked, false}),
                         [](const testing::TestParamInfo<UnsavedCase> &info) { return std::string(info.param.what); });

TEST_F(PTLoadListTest, AFailedListFileWriteIsReportedAndTheListStillLoads)
{
    const QString file = dir.filePath("Heroes.txt");
    test::writeRaw(file, "old");
    prompts().acceptMessageBox();
    bool loaded = false;
    {
        test::FileSizeLimit limit;
        loaded =
            PTLoadList::run(pt(), {file, false, {}, {}, [] {
                                       return QList<PanelListRow>{entry("Ajax", "23", "4"), entry("Brute", "18", "4")};
                                   }});
    }
    EXPECT_TRUE(loaded);
    EXPECT_EQ(prompts().messages(), QStringList{"Unable to save the file Heroes.txt."});
    EXPECT_EQ(contents(file), QByteArray("old"));
    EXPECT_EQ(names(pt().Rows), (QStringList{"Ajax", "Brute"}));
}

// A list file edited by hand may hold the combat record's separator "##";
// it must not reach the tracker, where the saved combat would come back
// shifted (notes in the state cell, flags a place late, a name cut short).
TEST_F(PTLoadListTest, SeparatorsFromAListFileNeverReachTheCombatRecord)
{
    const QString path = dir.filePath(QStringLiteral("Heroes.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("True\tZed##2\t23\t4\t30\t40\t12\t8\t## Tactics\n"
               "True\tMara\t18##\t3\t30\t40\t12###\t8\tKeeps ### to the left\n");
    file.close();
    const auto lines = PTListFile().openLines(path);
    ASSERT_TRUE(lines.has_value());

    setClock(4, 1);
    PTLoadList::transfer(pt(), ControlListFile::rowsFrom(*lines), Mode::Overwrite);
    ASSERT_EQ(names(pt().Rows), (QStringList{"Zed#2", "Mara"}));
    const QList<TrackerRow> loaded = pt().Rows;
    for (const TrackerRow &row : loaded)
        for (const QString &cell : row.cells())
            EXPECT_FALSE(cell.contains(QLatin1String("##"))) << cell.toStdString();
    EXPECT_EQ(loaded.at(0).currentNotes(), QStringLiteral("# Tactics"));

    // The combat saved and read back stands as it was loaded.
    const QString record = CombatRecord::write(pt());
    pt().Rows.clear();
    ASSERT_TRUE(CombatRecord::load(pt(), record, QStringLiteral("combat.txt")).loaded());
    ASSERT_EQ(pt().Rows.size(), loaded.size());
    for (int i = 0; i < loaded.size(); ++i) {
        EXPECT_EQ(pt().Rows.at(i).cells(), loaded.at(i).cells());
        EXPECT_EQ(flags(pt().Rows.at(i)), flags(loaded.at(i)));
    }
}
