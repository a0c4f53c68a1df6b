// The detail fields of the chosen character: they show the engine's row as
// it stands after every change, and nothing is chosen in a combat just
// loaded.

#include "PhaseTrackerPageFixture.h"

#include "phasepage/CombatRecord.h"

#include <QFile>

using namespace brevicor;
using namespace brevicor::test;

namespace {

constexpr int DexIndex = 1;
constexpr int StunIndex = 3;
constexpr int StunCaption = 2; // its place in statCaptions()

class SelectedCharacter : public PhaseTrackerPageTest
{
protected:
    QWidget *trackerPage() const { return main->pageWidget(Main::PagePhaseTracker); }

    // The value fields that open in place of the captions.
    bool anyFieldOpen() const
    {
        for (EditField *field : trackerPage()->findChildren<EditField *>())
            if (field->isVisible())
                return true;
        return false;
    }

    // A saved fight with Zed, DEX 7, in the first row.
    QString zedRecord() const
    {
        const QString path = savedPath(QStringLiteral("Zed's fight"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("4##1##PhaseTurn\n%1##\n%2##\n***Keys***\n***Reminders***\n")
                       .arg(character(QStringLiteral("Zed"), 7, 4).cells().join(QStringLiteral("##")),
                            character(QStringLiteral("Yan"), 12, 4).cells().join(QStringLiteral("##")))
                       .toUtf8());
        return path;
    }

    // Al, alone, with STUN down to 10 of 30 and REC 6, chosen.
    void chooseHurtAl(int spd)
    {
        characters()->setSelectedRow(-1);
        load({character(QStringLiteral("Al"), 14, spd, 30)});
        setCell(0, TrackerRow::Stun, QStringLiteral("30:10"));
        clickCharacter(0);
        ASSERT_EQ(page->selectedRow(), 0);
        ASSERT_EQ(statCaptions().at(StunCaption), QStringLiteral("10"));
    }
};

} // namespace

TEST_F(SelectedCharacter, ALoadedCombatStartsWithNothingChosen)
{
    const struct
    {
        const char *what;
        const char *typedInDex; // typed into the open DEX field before the load; null: no field open
    } cases[] = {{"no field open", nullptr}, {"the DEX field open", "19"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        loadFour();
        clickCharacter(0);
        ASSERT_EQ(statCaptions().first(), QStringLiteral("23"));
        if (c.typedInDex)
            typeStat(DexIndex, QLatin1String(c.typedInDex));

        // Choosing a character marked the combat changed: the load offers it first.
        scripted().clickButton(Prompts::Button::Alternate).choosePath(zedRecord());
        ASSERT_TRUE(choose("FileOpenCombat"));
        ASSERT_EQ(characterNames(), (QStringList{QStringLiteral("Zed"), QStringLiteral("Yan")}));

        EXPECT_EQ(page->selectedRow(), -1);
        EXPECT_EQ(characters()->selectedRow(), -1);
        EXPECT_EQ(statCaptions(), QStringList(8, QStringLiteral("---")));
        EXPECT_FALSE(anyStatCaptionEnabled());
        EXPECT_FALSE(anyFieldOpen());
        // The old DEX has nowhere to go: the caption opens no field, Return
        // and a click elsewhere write nothing.
        press(controls().PTStaticField[DexIndex]);
        EXPECT_FALSE(anyFieldOpen());
        QTest::keyClick(main, Qt::Key_Return);
        clickPageBackground();
        EXPECT_EQ(pt().Rows.at(0).cell(TrackerRow::Dex), QStringLiteral("7:7"));
        EXPECT_EQ(pt().Rows.at(1).cell(TrackerRow::Dex), QStringLiteral("12:12"));
    }
}

TEST_F(SelectedCharacter, TheCaptionsFollowWhatTheEngineDoesToTheRow)
{
    // "Show Only Action Phases" moves the clock on past segments where nobody
    // acts, ending each of them as it goes.
    const struct
    {
        const char *what;
        int spd;
        int segment;             // where the clock stands, in turn 1: Al acts there
        const char *modifierAt8; // Al's modifier in segment 8 of turn 1
        const char *segmentTyped;
    } cases[] = {
        {"a recovery in a segment passed over", 2, 6, "Recovering:", "8"},
        {"the Post 12 recovery of a turn passed over", 1, 7, nullptr, "9"},
    };
    GlobalState &state = globalModule();
    state.prefShowOnlyActionPhases = true;
    state.prefAutomaticRecovery = true;
    state.prefAutomaticPost12 = true;
    state.prefShowPost12Message = false;
    state.PhaseMovement = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        chooseHurtAl(c.spd);
        pt().CurrentPhase = c.segment;
        pt().CurrentTurn = 1;
        pt().WhoGoes();
        ASSERT_EQ(segmentCaption(), QString::number(c.segment));
        if (c.modifierAt8)
            modifiers().insert(QStringLiteral("AlTurn:1Phase:8"), QLatin1String(c.modifierAt8));

        editClock(1, QLatin1String(c.segmentTyped));
        ASSERT_EQ(pt().Rows.at(0).cell(TrackerRow::Stun), QStringLiteral("30:16"));
        EXPECT_EQ(page->selectedRow(), 0);
        EXPECT_EQ(statCaptions().at(StunCaption), QStringLiteral("16"));

        // The caption opened and confirmed as it stands changes nothing.
        editStat(StunIndex, QString());
        EXPECT_EQ(pt().Rows.at(0).cell(TrackerRow::Stun), QStringLiteral("30:16"));
        modifiers().clear();
    }
}

TEST_F(SelectedCharacter, WhatTheUserIsTypingIsLeftAlone)
{
    globalModule().prefAutomaticRecovery = true;
    chooseHurtAl(12);
    typeStat(StunIndex, QStringLiteral("5"));
    // A recovery while the STUN field is open: the other captions follow it,
    // the field keeps what is typed, and that is what the row gets.
    setCell(0, TrackerRow::End, QStringLiteral("25:3"));
    pt().Recovering(QStringLiteral("Person"), 0);
    EXPECT_EQ(statCaptions().at(StunCaption + 1), QStringLiteral("9"));
    EXPECT_EQ(controls().PTEditField[StunIndex]->text(), QStringLiteral("5"));
    QTest::keyClick(controls().PTEditField[StunIndex], Qt::Key_Return);
    EXPECT_EQ(pt().Rows.at(0).cell(TrackerRow::Stun), QStringLiteral("30:5"));

    // The same for the notes being typed.
    auto *notes = trackerPage()->findChild<SelectAllField *>(QStringLiteral("PTNotesField"));
    ASSERT_NE(notes, nullptr);
    notes->setFocus();
    QTest::keyClicks(notes, QStringLiteral("Limping"));
    pt().Recovering(QStringLiteral("Person"), 0);
    EXPECT_EQ(notes->text(), QStringLiteral("Limping"));
    characters()->setFocus();
    EXPECT_EQ(pt().Rows.at(0).currentNotes(), QStringLiteral("Limping"));
}
