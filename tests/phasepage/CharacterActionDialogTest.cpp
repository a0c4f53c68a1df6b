/*
 * Tests the PTCharacterAction dialog, which sets one tracker row's state, through the
 * DialogFixture. The dialog's 22-row ListBox holds choices, group titles at rows 5, 9 and 17, and
 * empty rows. On opening, the state cell "label::index" decides the highlighted row and the
 * OldStatus and Status labels. Clicks and keys move the highlight and Status. OK writes
 * "label::row" to the cell, writes the choice's modifiers (keyed name, turn, segment) and
 * KeyHolder entries, and refreshes the list, while Cancel and Escape leave everything as it was.
 * One dialog instance is shared, reported by existing().
 */
#include "DialogFixture.h"

#include "phase/TrackerRow.h"
#include "widgets/ListBox.h"

#include <QLabel>
#include <QPushButton>

using namespace brevicor;
using namespace brevicor::test;

namespace {

// Bob's modifier key for a segment and turn, with the turn written first in the text.
QString key(int segment, int turn)
{
    return QStringLiteral("BobTurn:%1Phase:%2").arg(turn).arg(segment);
}

// A modifier as modifierLines() shows it: key, '=' and the modifier text.
QString line(int segment, int turn, const QString &modifier)
{
    return key(segment, turn) + QLatin1Char('=') + modifier;
}

class CharacterActionTest : public DialogTest
{
protected:
    // Bob acts in every segment; the clock stands at segment 5 of turn 2.
    PTCharacterAction *openFor(const QString &state)
    {
        pt().Rows = {character(QStringLiteral("Bob"), 14, 12, state)};
        setClock(5, 2);
        // openCharacterActions returns the dialog shown for the given tracker row.
        return openCharacterActions(0);
    }

    // Widgets are found by object name, so these helpers depend on the dialog's names: "ListBox1",
    // "Status" (the Changing To label), "OldStatus", "PushButton2" for OK and "PushButton1" for
    // Cancel.
    ListBox *list(PTCharacterAction *dialog) { return find<ListBox>(dialog, "ListBox1"); }
    QString status(PTCharacterAction *dialog) { return find<QLabel>(dialog, "Status")->text(); }
    QString oldStatus(PTCharacterAction *dialog) { return find<QLabel>(dialog, "OldStatus")->text(); }
    void clickRow(PTCharacterAction *dialog, int row)
    {
        ListBox *rows = list(dialog);
        // Clicks at the centre of the row's first cell, the same way a user clicks a row.
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->cellRect(row, 0).center());
    }
    void ok(PTCharacterAction *dialog) { click(find<QPushButton>(dialog, "PushButton2")); }
    void cancel(PTCharacterAction *dialog) { click(find<QPushButton>(dialog, "PushButton1")); }
    QString stateCell() { return pt().Rows.at(0).state(); }
};

} // namespace

TEST_F(CharacterActionTest, OpensAsASheetWithTheCharactersState)
{
    PTCharacterAction *dialog = openFor(QStringLiteral("Knocked Out:  Recover Every Phase::10"));
    ASSERT_EQ(PTCharacterAction::existing(), dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->parentWidget(), window.get());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Character Actions"));
    EXPECT_EQ(dialog->size(), QSize(360, 440));
    EXPECT_EQ(find<QLabel>(dialog, "StaticText1")->text(), QStringLiteral("Bob\nAction For Phase 5"));
    // Both labels show only the part of the cell before "::", and the index 10 selects the row.
    EXPECT_EQ(oldStatus(dialog), QStringLiteral("Knocked Out:  Recover Every Phase"));
    EXPECT_EQ(status(dialog), QStringLiteral("Knocked Out:  Recover Every Phase"));
    EXPECT_EQ(list(dialog)->selectedRow(), 10);
    EXPECT_EQ(list(dialog)->rowCount(), 22);
    EXPECT_EQ(dialog->trackerRow(), 0);
}

TEST_F(CharacterActionTest, PreselectsTheRowOfTheStateCell)
{
    struct Case
    {
        const char *state;
        int row;
        const char *label;
    };
    const Case cases[] = {
        {"Haymaker::21", 21, "Haymaker"},
        {"Normal::0::Moved", 0, "Normal"},
        // After a reset, and a minute recovery come due: no choice writes
        // the state, and the row the cell names (0 when it names none) is
        // highlighted under the state's own words.
        {"", 0, ""},
        {"::0", 0, ""},
        {"::3", 3, ""},
        {"Knocked Out: Phase", 0, "Knocked Out: Phase"},
        // The knock-out check's wordings name their choice by its index.
        {"Knocked Out: Recovery Every Post 12::11", 11, "Knocked Out: Recovery Every Post 12"},
        {"Knocked Out: Recover Post 12::11", 11, "Knocked Out: Recover Post 12"},
        // Cells an older dialog wrote with another row's index.
        {"Normal::3", 0, "Normal"},
        {"Haymaker::19", 21, "Haymaker"},
        // An index that names no choice, or another one, gives way to the
        // choice that writes the state.
        {"Abort::4", 15, "Abort"},
        {"Hold: Full Phase::17", 18, "Hold: Full Phase"},
        {"Hold: Half Phase::0", 19, "Hold: Half Phase"},
        {"Knocked Out:  Never Recover ::9", 13, "Knocked Out:  Never Recover "},
        {"Knocked Out: Recover Every Minute::10", 12, "Knocked Out: Recover Every Minute"},
        {"Haymaker::22", 21, "Haymaker"},
        {"Haymaker::999", 21, "Haymaker"},
        {"Haymaker::-3", 21, "Haymaker"},
        // A state no choice stands for highlights the row its cell names,
        // or "Normal" when that row is a group title, a spacer or none.
        {"Dazed::3", 3, "Dazed"},
        {"Dazed::5", 0, "Dazed"},
        {"Dazed::14", 0, "Dazed"},
        {"Dazed::99", 0, "Dazed"},
        {"Knocked Out: Dazed::3", 3, "Knocked Out: Dazed"},
        {"Hold: Dazed::11", 11, "Hold: Dazed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        PTCharacterAction *dialog = openFor(QLatin1String(c.state));
        // Nothing has been clicked yet, so both labels show the state's own words.
        EXPECT_EQ(list(dialog)->selectedRow(), c.row);
        EXPECT_EQ(oldStatus(dialog), QLatin1String(c.label));
        EXPECT_EQ(status(dialog), QLatin1String(c.label));
        cancel(dialog);
    }
}

TEST_F(CharacterActionTest, EachChoiceWritesItsStateAndSchedulesIt)
{
    struct Case
    {
        int row;
        const char *changingTo;
        QStringList modifiers; // among the modifiers afterwards
    };
    const Case cases[] = {
        {0, "Normal", {}},
        {2, "Recovering", {line(5, 2, QStringLiteral("Recovering:"))}},
        {3, "No Recovery", {line(5, 2, QStringLiteral("No Recovery:"))}},
        {6, "Stunned: Has Not Acted", {line(5, 2, QStringLiteral("Stunned: Not Moved"))}},
        {7,
         "Stunned: Has Already Acted",
         {line(5, 2, QStringLiteral("Stunned: Moved")), line(6, 2, QStringLiteral("Stunned: Not Moved"))}},
        {10, "Knocked Out:  Recover Every Phase", {line(5, 2, QStringLiteral("Knocked Out: Recover Every Phase"))}},
        {11, "Knocked Out:  Recover Every Post 12", {line(5, 2, QStringLiteral("Knocked Out: Recover Every Post 12"))}},
        {12,
         "Knocked Out:  Recover Every Minute",
         {line(5, 2, QStringLiteral("Knocked Out: Recover Every Minute")),
          line(5, 7, QStringLiteral("Knocked Out: Minute Recovery"))}},
        {13, "Knocked Out:  Never Recover ", {line(5, 2, QStringLiteral("Knocked Out: Never Recover"))}},
        {15, "Abort", {line(5, 2, QStringLiteral("Abort: (On Phase 5)")), line(6, 2, QStringLiteral("Abort: Reset"))}},
        {18,
         "Hold: Full Phase",
         {line(5, 2, QStringLiteral("Hold: Full Phase")),
          line(6, 2, QStringLiteral("Hold: Full Phase ---  Hold Ended"))}},
        {19,
         "Hold: Half Phase",
         {line(5, 2, QStringLiteral("Hold: Half Phase")),
          line(6, 2, QStringLiteral("Hold: Half Phase ---  Hold Ended"))}},
        {21,
         "Haymaker",
         {line(5, 2, QStringLiteral("Haymaker: Started")), line(6, 2, QStringLiteral("Haymaker: Lands"))}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        modifiers().clear();
        pt().KeyHolder.clear();
        // Opened on "Abort", so that every other row is one click away.
        PTCharacterAction *dialog = openFor(QStringLiteral("Abort::15"));
        // A click on the row already chosen returns to Normal (see
        // ASecondClickOnTheChosenRowGoesBackToNormal), so Abort is reached via row 21 first.
        if (c.row == 15)
            clickRow(dialog, 21);
        clickRow(dialog, c.row);
        EXPECT_EQ(list(dialog)->selectedRow(), c.row);
        EXPECT_EQ(status(dialog), QLatin1String(c.changingTo));
        const int refreshes = host.listUpdates;
        ok(dialog);
        EXPECT_EQ(PTCharacterAction::existing(), nullptr);
        // The cell is always the chosen label, "::" and the clicked row's index.
        EXPECT_EQ(stateCell(), QLatin1String(c.changingTo) + QStringLiteral("::") + QString::number(c.row));
        for (const QString &expected : c.modifiers)
            EXPECT_TRUE(modifierLines().contains(expected)) << expected.toStdString();
        if (c.modifiers.isEmpty()) {
            // Normal writes no modifier: the list stays empty after starting from a cleared one.
            EXPECT_TRUE(modifierLines().isEmpty()) << modifierLines().join(QLatin1Char('|')).toStdString();
        }
        // OK refreshes the segment list at least once.
        EXPECT_GT(host.listUpdates, refreshes);
    }
}

TEST_F(CharacterActionTest, NormalConfirmedKeepsTheMovedMark)
{
    pt().Rows = {character(QStringLiteral("Bob"), 14, 12)};
    setClock(5, 2);
    // markMoved writes "Normal::0::Moved" to the cell and a "Moved:" modifier at segment 5 of turn
    // 2.
    pt().markMoved(0);
    ASSERT_EQ(stateCell(), QStringLiteral("Normal::0::Moved"));
    const QStringList before = modifierLines();
    ASSERT_EQ(before, QStringList{line(5, 2, QStringLiteral("Moved:"))});

    PTCharacterAction *dialog = openCharacterActions(0);
    EXPECT_EQ(status(dialog), QStringLiteral("Normal"));
    const int refreshes = host.listUpdates;
    ok(dialog);
    // Confirming Normal keeps the Moved suffix and the Moved modifier as they were.
    EXPECT_EQ(stateCell(), QStringLiteral("Normal::0::Moved"));
    EXPECT_EQ(modifierLines(), before);
    EXPECT_GT(host.listUpdates, refreshes);
    EXPECT_EQ(PTCharacterAction::existing(), nullptr);
}

TEST_F(CharacterActionTest, AnotherChoiceForAMovedCharacterResetsItsModifiersFirst)
{
    pt().Rows = {character(QStringLiteral("Bob"), 14, 12)};
    setClock(5, 2);
    pt().markMoved(0);

    PTCharacterAction *dialog = openCharacterActions(0);
    clickRow(dialog, 6);
    ok(dialog);
    EXPECT_EQ(stateCell(), QStringLiteral("Stunned: Has Not Acted::6"));
    // The mark's key is the stun's key: it now holds the stun alone.
    EXPECT_EQ(modifierLines(), QStringList{line(5, 2, QStringLiteral("Stunned: Not Moved"))});
    EXPECT_TRUE(pt().KeyHolder.contains(key(5, 2)));
}

TEST_F(CharacterActionTest, OkWithoutAClickAppliesTheCurrentStateAnew)
{
    pt().Rows = {character(QStringLiteral("Bob"), 14, 12, QStringLiteral("Stunned: Has Not Acted::6"))};
    setClock(3, 2);
    // Stunned writes its modifier at segment 3; the clock then moves to 5 before the dialog opens.
    pt().Stunned(0, QStringLiteral("Stunned: Has Not Acted"));
    ASSERT_EQ(modifierLines(), QStringList{line(3, 2, QStringLiteral("Stunned: Not Moved"))});

    setClock(5, 2);
    PTCharacterAction *dialog = openCharacterActions(0);
    ok(dialog);
    EXPECT_EQ(stateCell(), QStringLiteral("Stunned: Has Not Acted::6"));
    // Reapplying removes the segment 3 line and writes the stun anew at segment 5.
    EXPECT_EQ(modifierLines(), QStringList{line(5, 2, QStringLiteral("Stunned: Not Moved"))});
}

TEST_F(CharacterActionTest, OkWithoutAClickKeepsAHoldLeftOnItsGroupTitle)
{
    // The keyboard left the list on the group title when the hold was set.
    PTCharacterAction *dialog = openFor(QStringLiteral("Hold: Full Phase::17"));
    ok(dialog);
    // Index 17 is the "Stun and Knocked Out" group title; the hold is applied with its own
    // choice's row, 18, and its two modifiers.
    EXPECT_EQ(stateCell(), QStringLiteral("Hold: Full Phase::18"));
    EXPECT_EQ(modifierLines(), (QStringList{line(5, 2, QStringLiteral("Hold: Full Phase")),
                                            line(6, 2, QStringLiteral("Hold: Full Phase ---  Hold Ended"))}));
    // And it stays a hold each time the dialog is confirmed again.
    dialog = openCharacterActions(0);
    EXPECT_EQ(list(dialog)->selectedRow(), 18);
    ok(dialog);
    EXPECT_EQ(stateCell(), QStringLiteral("Hold: Full Phase::18"));
}

// A state no choice writes (after Reset Character, a minute recovery come
// due, a hand-written cell) highlights the row the cell names, and OK without
// a click applies the state shown with that row's number, as for any state:
// the character's events are reset and its state's operation runs anew.
TEST_F(CharacterActionTest, OkOnAStateNoChoiceWritesAppliesItWithTheHighlightedRow)
{
    struct Case
    {
        const char *state;
        const char *written;
        QStringList modifiers; // afterwards
    };
    const Case cases[] = {
        {"", "::0", {}},
        {"::0", "::0", {}},
        // Knocked out in Bob's own segment 5, which the segment list then
        // carries on to 6, where the first recovery comes.
        {"Knocked Out: Phase",
         "Knocked Out: Phase::0",
         {line(5, 2, QStringLiteral("Knocked Out: Recover Every Phase")),
          line(6, 2, QStringLiteral("Knocked Out: Recover Every Phase##RecNowOK - Phase"))}},
        {"Dazed::3", "Dazed::3", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        modifiers().clear();
        pt().KeyHolder.clear();
        pt().Rows = {character(QStringLiteral("Bob"), 14, 12, QLatin1String(c.state))};
        setClock(3, 2);
        // Recovery writes "Recovering:" at segment 3, which OK at segment 5 must reset.
        pt().Recovery(0);
        ASSERT_EQ(modifierLines(), QStringList{line(3, 2, QStringLiteral("Recovering:"))});

        setClock(5, 2);
        PTCharacterAction *dialog = openCharacterActions(0);
        // With no click, Changing To shows the same words as the old status.
        EXPECT_EQ(status(dialog), oldStatus(dialog));
        const int refreshes = host.listUpdates;
        ok(dialog);
        EXPECT_EQ(PTCharacterAction::existing(), nullptr);
        EXPECT_EQ(stateCell(), QLatin1String(c.written));
        // Only the "Knocked Out: Phase" case writes anything: its recovery chain begins at segment
        // 5 and is carried on to 6.
        EXPECT_EQ(modifierLines(), c.modifiers);
        EXPECT_GT(host.listUpdates, refreshes);

        // Opened again, it shows the same state on the same row.
        dialog = openCharacterActions(0);
        // The row after "::" is highlighted again, and the label before it is shown as the old
        // status.
        EXPECT_EQ(list(dialog)->selectedRow(), QString::fromLatin1(c.written).section(QStringLiteral("::"), 1).toInt());
        EXPECT_EQ(oldStatus(dialog), QString::fromLatin1(c.written).section(QStringLiteral("::"), 0, 0));
        cancel(dialog);
    }
}

// Where "Normal" is highlighted under another state, a click on it chooses
// "Normal", and OK makes the character normal.
TEST_F(CharacterActionTest, AClickOnNormalHighlightedUnderAnotherStateChoosesNormal)
{
    for (const char *state : {"", "Knocked Out: Phase"}) {
        SCOPED_TRACE(state);
        modifiers().clear();
        pt().KeyHolder.clear();
        PTCharacterAction *dialog = openFor(QLatin1String(state));
        // A knock-out written while the dialog is open; choosing Normal must leave no modifier,
        // this one included.
        pt().KnockedOut(0, QStringLiteral("Phase"), 0, 0);
        ASSERT_EQ(list(dialog)->selectedRow(), 0);
        ASSERT_EQ(status(dialog), QLatin1String(state));
        clickRow(dialog, 0);
        EXPECT_EQ(list(dialog)->selectedRow(), 0);
        EXPECT_EQ(status(dialog), QStringLiteral("Normal"));
        // OldStatus keeps the opening state while Status switches to Normal.
        EXPECT_EQ(oldStatus(dialog), QLatin1String(state));
        ok(dialog);
        EXPECT_EQ(stateCell(), TrackerRow::NormalState);
        EXPECT_TRUE(modifierLines().isEmpty()) << modifierLines().join(u'|').toStdString();
    }
}

// After a reset "Normal" is highlighted under an empty "Changing To"; a key
// moves the highlight, and OK applies what it then shows.
TEST_F(CharacterActionTest, AfterAResetTheFirstChoiceIsWhatOkApplies)
{
    PTCharacterAction *dialog = openFor(QString());
    ListBox *rows = list(dialog);
    ASSERT_EQ(rows->selectedRow(), 0);
    ASSERT_EQ(status(dialog), QString());
    rows->setFocus();
    // Key_End moves the highlight to the last choice, row 21.
    QTest::keyClick(rows->viewport(), Qt::Key_End);
    EXPECT_EQ(rows->selectedRow(), 21);
    EXPECT_EQ(status(dialog), QStringLiteral("Haymaker"));
    ok(dialog);
    EXPECT_EQ(stateCell(), QStringLiteral("Haymaker::21"));
    EXPECT_TRUE(modifierLines().contains(line(5, 2, QStringLiteral("Haymaker: Started"))));
}

TEST_F(CharacterActionTest, ClicksOnGroupTitlesAndEmptyRowsAreIgnored)
{
    PTCharacterAction *dialog = openFor(QStringLiteral("Abort::15"));
    clickRow(dialog, 2);
    ASSERT_EQ(status(dialog), QStringLiteral("Recovering"));
    // Empty rows 1, 4, 8, 14, 16 and 20 and group titles 5, 9 and 17 leave both the highlight and
    // Status on Recovering.
    for (int row : {1, 4, 5, 8, 9, 14, 16, 17, 20}) {
        SCOPED_TRACE(row);
        clickRow(dialog, row);
        EXPECT_EQ(list(dialog)->selectedRow(), 2);
        EXPECT_EQ(status(dialog), QStringLiteral("Recovering"));
    }
    // Below the last row.
    ListBox *rows = list(dialog);
    const QRect last = rows->cellRect(21, 0);
    // The check makes sure the point clicked below lies inside the viewport, so the click reaches
    // the list.
    ASSERT_LT(last.bottom() + 5, rows->viewport()->height());
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 5));
    EXPECT_EQ(list(dialog)->selectedRow(), 2);
    EXPECT_EQ(status(dialog), QStringLiteral("Recovering"));
}

TEST_F(CharacterActionTest, ASecondClickOnTheChosenRowGoesBackToNormal)
{
    PTCharacterAction *dialog = openFor(QStringLiteral("Normal::0"));
    clickRow(dialog, 19);
    ASSERT_EQ(status(dialog), QStringLiteral("Hold: Half Phase"));
    clickRow(dialog, 19);
    // The second click on row 19 highlights row 0 and sets Normal.
    EXPECT_EQ(list(dialog)->selectedRow(), 0);
    EXPECT_EQ(status(dialog), QStringLiteral("Normal"));
    // And the preselected row the same way.
    cancel(dialog);
    dialog = openFor(QStringLiteral("Abort::15"));
    clickRow(dialog, 15);
    EXPECT_EQ(list(dialog)->selectedRow(), 0);
    EXPECT_EQ(status(dialog), QStringLiteral("Normal"));
}

// "Changing To" follows the highlight however it moves; the keys pass over
// group titles and empty rows to the next choice, and OK applies the
// highlighted choice with its own index.
TEST_F(CharacterActionTest, TheKeyboardChoosesAsAClickDoes)
{
    struct Case
    {
        const char *state;
        QList<int> keys; // Qt keys, or capital letters typed
        int row;
        const char *changingTo;
    };
    // Up and Down pass over titles and empty rows: from 6, Up reaches 3 past empty 4 and title 5.
    // Typing 'A' moves to Abort at row 15.
    const Case cases[] = {
        {"Stunned: Has Not Acted::6", {Qt::Key_Up}, 3, "No Recovery"},
        {"Stunned: Has Not Acted::6", {Qt::Key_Up, Qt::Key_Down}, 6, "Stunned: Has Not Acted"},
        {"Normal::0", {Qt::Key_Down}, 2, "Recovering"},
        {"Normal::0", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, 6, "Stunned: Has Not Acted"},
        {"Recovering::2", {Qt::Key_Up}, 0, "Normal"},
        {"Normal::0", {Qt::Key_End}, 21, "Haymaker"},
        {"Haymaker::21", {Qt::Key_Up}, 19, "Hold: Half Phase"},
        {"Haymaker::21", {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}, 15, "Abort"},
        {"Abort::15", {Qt::Key_Up}, 13, "Knocked Out:  Never Recover "},
        {"Abort::15", {Qt::Key_Home}, 0, "Normal"},
        {"Knocked Out: Recover Post 12::11", {Qt::Key_Down}, 12, "Knocked Out:  Recover Every Minute"},
        {"Normal::0", {'A'}, 15, "Abort"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state + std::string(" to ") + c.changingTo);
        modifiers().clear();
        pt().KeyHolder.clear();
        PTCharacterAction *dialog = openFor(QLatin1String(c.state));
        ListBox *rows = list(dialog);
        rows->setFocus();
        for (int key : c.keys) {
            // Capital letters are typed as text; every other value is sent as a Qt key press.
            if (key >= 'A' && key <= 'Z')
                QTest::keyClicks(rows->viewport(), QString(QChar(key)));
            else
                QTest::keyClick(rows->viewport(), Qt::Key(key));
        }
        EXPECT_EQ(rows->selectedRow(), c.row);
        EXPECT_EQ(status(dialog), QLatin1String(c.changingTo));
        ok(dialog);
        // As with a click, OK writes the highlighted choice with its own row index.
        EXPECT_EQ(stateCell(), QLatin1String(c.changingTo) + QStringLiteral("::") + QString::number(c.row));
    }
}

TEST_F(CharacterActionTest, CancelChangesNothing)
{
    pt().Rows = {character(QStringLiteral("Bob"), 14, 12, QStringLiteral("Recovering::2"))};
    setClock(5, 2);
    pt().Recovery(0);
    const QStringList before = modifierLines();
    const QStringList keys = pt().KeyHolder;

    PTCharacterAction *dialog = openCharacterActions(0);
    clickRow(dialog, 10);
    clickRow(dialog, 21);
    bool applied = false;
    // The applied signal must not fire on Cancel.
    QObject::connect(dialog, &PTCharacterAction::applied, [&applied] { applied = true; });
    cancel(dialog);
    EXPECT_EQ(PTCharacterAction::existing(), nullptr);
    EXPECT_FALSE(applied);
    EXPECT_EQ(stateCell(), QStringLiteral("Recovering::2"));
    EXPECT_EQ(modifierLines(), before);
    // KeyHolder is compared too, so Cancel must not add or remove keys.
    EXPECT_EQ(pt().KeyHolder, keys);
}

TEST_F(CharacterActionTest, EscapeCancelsAndReturnConfirms)
{
    PTCharacterAction *dialog = openFor(QStringLiteral("Normal::0"));
    clickRow(dialog, 15);
    // Escape closes the dialog without writing, even though row 15 was clicked.
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_EQ(PTCharacterAction::existing(), nullptr);
    EXPECT_EQ(stateCell(), QStringLiteral("Normal::0"));

    dialog = openFor(QStringLiteral("Normal::0"));
    clickRow(dialog, 15);
    // Return confirms the clicked choice, as OK does.
    QTest::keyClick(dialog, Qt::Key_Return);
    EXPECT_EQ(PTCharacterAction::existing(), nullptr);
    EXPECT_EQ(stateCell(), QStringLiteral("Abort::15"));
}

TEST_F(CharacterActionTest, AFreshOpeningStartsFromTheDesignedValues)
{
    PTCharacterAction *first = openFor(QStringLiteral("Normal::0"));
    clickRow(first, 21);
    // Opened again while open: the one dialog takes the new request.
    pt().Rows.append(character(QStringLiteral("Cy"), 10, 4, QStringLiteral("Abort::15")));
    // A second request while the dialog is open gives the same instance, now showing row 1's state
    // and highlight.
    PTCharacterAction *again = openCharacterActions(1);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->trackerRow(), 1);
    EXPECT_EQ(status(again), QStringLiteral("Abort"));
    EXPECT_EQ(list(again)->selectedRow(), 15);
    cancel(again);

    // After Cancel a new opening starts from row 0 and Normal; the earlier click on row 21 is not
    // kept.
    PTCharacterAction *fresh = openCharacterActions(0);
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(list(fresh)->selectedRow(), 0);
    EXPECT_EQ(status(fresh), QStringLiteral("Normal"));
}

TEST_F(CharacterActionTest, ARowThatIsGoneIsLeftAlone)
{
    PTCharacterAction *dialog = openFor(QStringLiteral("Normal::0"));
    clickRow(dialog, 15);
    // The rows are cleared before OK, so the target row no longer exists; OK then closes the
    // dialog without writing any modifier.
    pt().Rows.clear();
    ok(dialog);
    EXPECT_EQ(PTCharacterAction::existing(), nullptr);
    EXPECT_TRUE(modifierLines().isEmpty());
}

TEST_F(CharacterActionTest, GroupTitlesArePaintedApart)
{
    PTCharacterAction *dialog = openFor(QStringLiteral("Normal::0"));
    for (int row = 0; row < 22; ++row) {
        SCOPED_TRACE(row);
        ListBox::CellPaint paint;
        paint.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        // The paint hook returns false for every row; only the group titles 5, 9 and 17 get bold
        // text, a background colour and centred text.
        EXPECT_FALSE(dialog->ListBox1_CellBackgroundPaint(row, 0, paint));
        const bool group = row == 5 || row == 9 || row == 17;
        EXPECT_EQ(paint.bold, group);
        EXPECT_EQ(paint.background.has_value(), group);
        if (group) {
            EXPECT_EQ(*paint.background, QColor(0xE8, 0xEB, 0xFF));
            EXPECT_EQ(paint.alignment & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        }
    }
}
