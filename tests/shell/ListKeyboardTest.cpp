// Rows a click may not select (titles, spacers) are not reached by the keys
// either, in every list of the program that has such rows.

#include "CommandsFixture.h"

#include "phasepage/PTCharacterAction.h"

#include <QPushButton>
#include <QSignalSpy>

#include <functional>

using namespace brevicor;

namespace {

// One list to check: how to fill it, and the row indices that neither a key nor a click may
// select.
struct RefusedRowsCase
{
    // The INSTANTIATE lambda uses this as the test name, so each case needs its own name, made of
    // characters gtest allows in names.
    const char *name;
    // Fills the list and returns it; nothing selected yet.
    std::function<ListBox *(CommandsTest &)> setUp;
    // The rows a click leaves alone, as the page's description has them.
    QList<int> refused;
};

// Makes gtest print a failing parameter by its name rather than its raw bytes.
void PrintTo(const RefusedRowsCase &c, std::ostream *os)
{
    *os << c.name;
}

// A title row holds the title text followed by TrackerRow::HeaderMarker.
TrackerRow trackerTitle(const QString &title)
{
    return TrackerRow(QStringList{title, TrackerRow::HeaderMarker});
}

// A title first, one after a spacer, and a title last with nothing below it.
void loadCharacters(CommandsTest &t)
{
    t.window()->setPage(Main::PagePhaseTracker);
    Phases &pt = *CommandsTest::globalModule().PT;
    // Nine rows: title, two characters, spacer, title, two characters, spacer, title. The
    // character list's refused rows are therefore 0, 3, 4, 7 and 8.
    pt.replaceRows({trackerTitle(QStringLiteral("Heroes")), CommandsTest::characterRow(QStringLiteral("Ace")),
                    CommandsTest::characterRow(QStringLiteral("Bolt")), TrackerRow(),
                    trackerTitle(QStringLiteral("Villains")), CommandsTest::characterRow(QStringLiteral("Cog")),
                    CommandsTest::characterRow(QStringLiteral("Dart")), TrackerRow(),
                    trackerTitle(QStringLiteral("Others"))});
    pt.WhoGoes();
}

ListBox *nameMakerOutput(CommandsTest &t)
{
    t.window()->setPage(Main::PageNameMaker);
    ListBox *list = t.window()->nameMakerPage()->controls().NameMakerOutput;
    // The four names follow row 0, which the case table refuses as the title.
    for (const char *name : {"Ajax", "Brute", "Cyclone", "Dynamo"})
        list->addRow(QString::fromLatin1(name));
    return list;
}

ListBox *nameMakerMyList(CommandsTest &t)
{
    // My List is set before the page is shown; the case expects its names after a title at row 0.
    t.setMyList({QStringLiteral("Ajax"), QStringLiteral("Brute"), QStringLiteral("Cyclone")});
    t.window()->setPage(Main::PageNameMaker);
    return t.window()->nameMakerPage()->controls().NameMakerMyList;
}

ListBox *characterList(CommandsTest &t)
{
    loadCharacters(t);
    return t.window()->phaseTrackerPage()->controls().PTList;
}

ListBox *characterActions(CommandsTest &t)
{
    loadCharacters(t);
    // Row 1 is the first character under the first title; the character action item is offered
    // only with a character selected.
    t.window()->phaseTrackerPage()->controls().PTList->setSelectedRow(1);
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a pointer;
    // a null list is stopped by the test's ASSERT_NE.
    EXPECT_TRUE(CommandsTest::choose("ControlsCharacterAction"));
    PTCharacterAction *dialog = PTCharacterAction::existing();
    EXPECT_NE(dialog, nullptr);
    // The dialog's list is found by its object name.
    return dialog ? dialog->findChild<ListBox *>(QStringLiteral("ListBox1")) : nullptr;
}

const RefusedRowsCase cases[] = {
    {"NameMakerOutputTitle", nameMakerOutput, {0}},
    {"NameMakerMyListTitle", nameMakerMyList, {0}},
    {"CharacterListTitlesAndSpacers", characterList, {0, 3, 4, 7, 8}},
    {"CharacterActionsGroupsAndSpacers", characterActions, {1, 4, 5, 8, 9, 14, 16, 17, 20}},
};

class RefusedRows : public CommandsTest, public ::testing::WithParamInterface<RefusedRowsCase>
{
protected:
    // A dialog that characterActions left open is rejected before the base teardown, so it does
    // not last into the next case.
    void TearDown() override
    {
        if (PTCharacterAction *dialog = PTCharacterAction::existing())
            dialog->reject();
        CommandsTest::TearDown();
    }

    static void clickRow(ListBox *list, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        // Clicks the centre of column 0 of the row, then drains events so that any later turning
        // away of the selection has already happened when the caller checks.
        QTest::mouseClick(list->viewport(), button, Qt::NoModifier, list->cellRect(row, 0).center());
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST_P(RefusedRows, NoKeyLandsOnThemAndNoClickSelectsThem)
{
    ListBox *list = GetParam().setUp(*this);
    ASSERT_NE(list, nullptr);
    const QList<int> refused = GetParam().refused;
    // Every row that is not refused; in the character list that is rows 1, 2, 5 and 6.
    QList<int> selectable;
    for (int row = 0; row < list->rowCount(); ++row)
        if (!refused.contains(row))
            selectable.append(row);
    // With no selectable row there would be nowhere to start a move and nothing to click.
    ASSERT_FALSE(selectable.isEmpty());

    // Keys go to the viewport's parent, the list widget itself, rather than to the viewport.
    QWidget *keys = list->viewport()->parentWidget();
    // Records every selection during all the moves, so a refused row that was selected and then
    // turned away still shows up here.
    QSignalSpy changes(list, &ListBox::selectedRowChanged);
    const Qt::Key moves[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
    // Each move is tried from each selectable row, with the selection reset every time; for
    // example, Up from row 1 of the character list must not end on title row 0.
    for (int from : selectable) {
        for (Qt::Key move : moves) {
            list->setSelectedRow(from);
            list->setFocus();
            QTest::keyClick(keys, move);
            // A list that turned the selection away afterwards did so here.
            QCoreApplication::processEvents();
            EXPECT_TRUE(selectable.contains(list->selectedRow()))
                << "key " << int(move) << " from row " << from << " ends on " << list->selectedRow();
        }
    }
    // Not even for a moment on the way.
    for (const QList<QVariant> &change : changes)
        EXPECT_FALSE(refused.contains(change.at(0).toInt())) << "passed through row " << change.at(0).toInt();

    // With only one selectable row, first and last would be the same row, and the ASSERT_NE below
    // stops the case.
    const int chosen = selectable.last();
    list->setSelectedRow(chosen);
    // Left and right clicks on each refused row must both leave the selection on the chosen row.
    for (int row : refused) {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            clickRow(list, row, button);
            EXPECT_EQ(list->selectedRow(), chosen) << "click on row " << row;
        }
    }
    // The rows a click may select, it still selects.
    const int other = selectable.first();
    ASSERT_NE(other, chosen);
    // Shows that the refused rows are not kept out by ignoring every click.
    clickRow(list, other);
    EXPECT_EQ(list->selectedRow(), other);
}

INSTANTIATE_TEST_SUITE_P(Lists, RefusedRows, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<RefusedRowsCase> &info) { return info.param.name; });
