#include "panels/ListMerge.h"

#include <gtest/gtest.h>

#include <random>

using namespace brevicor;

namespace {

// A list in short: rows apart by blanks, each a name, "=DEX" when its DEX
// is not 20, "-" when its include box is clear: "Ajax Brute=7 Cinder-".
QList<PanelListRow> rows(const char *text)
{
    QList<PanelListRow> out;
    for (QString token : QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const bool checked = !token.endsWith(QLatin1Char('-'));
        if (!checked)
            token.chop(1);
        const QString name = token.section(QLatin1Char('='), 0, 0);
        const QString dex = token.contains(QLatin1Char('=')) ? token.section(QLatin1Char('='), 1) : "20";
        out.append(PanelListRow(checked, {name, dex, "5", "50", "50", "10", "8", ""}));
    }
    return out;
}

QString text(const QList<PanelListRow> &list)
{
    QStringList out;
    for (const PanelListRow &row : list)
        out.append(row.name() + (row.column(2) == "20" ? QString() : "=" + row.column(2)) +
                   (row.checked ? QString() : "-"));
    return out.join(QLatin1Char(' '));
}

struct Case
{
    const char *what;
    const char *base;
    const char *own;
    const char *file;
    const char *result;
    // The rows named to the user.
    QStringList changedOnBothSides = {};
    QStringList deletedHereChangedThere = {};
    QStringList changedHereDeletedThere = {};
    // Both sides moved rows, and the order saved there gave way.
    bool orderGaveWay = false;
};

class Combine : public testing::TestWithParam<Case>
{
};

const Case cases[] = {
    {"EditedThere", "Ajax Brute Cinder", "Ajax Brute Cinder", "Ajax Brute=7 Cinder", "Ajax Brute=7 Cinder"},
    {"DeletedThere", "Ajax Brute Cinder", "Ajax Brute Cinder", "Ajax Cinder", "Ajax Cinder"},
    {"AddedThere", "Ajax Brute Cinder", "Ajax Brute Cinder", "Ajax Brute Dart Cinder", "Ajax Brute Dart Cinder"},
    {"AddedThereFirst", "Ajax Brute", "Ajax Brute", "Dart Eel Ajax Brute", "Dart Eel Ajax Brute"},
    {"ChangedHere", "Ajax Brute Cinder", "Ajax Brute=9 Cinder-", "Ajax Brute Cinder", "Ajax Brute=9 Cinder-"},
    {"DeletedHere", "Ajax Brute Cinder", "Ajax Cinder", "Ajax Brute Cinder", "Ajax Cinder"},
    {"AddedHere", "Ajax Brute", "Ajax Nova Brute", "Ajax Brute", "Ajax Nova Brute"},
    {"BothAlike", "Ajax Brute Cinder", "Ajax Brute=7 Cinder Nova", "Nova Ajax Brute=7", "Ajax Brute=7 Nova"},
    {"BothDifferently", "Ajax Brute Cinder", "Ajax Brute=9 Nova=1", "Ajax Brute=7 Cinder Nova=2",
     "Ajax Brute=9 Nova=1", {"Brute", "Nova"}},
    {"DeletedHereEditedThere", "Ajax Brute Cinder", "Ajax Cinder", "Ajax Brute=7 Cinder", "Ajax Brute=7 Cinder",
     {}, {"Brute"}},
    {"EditedHereDeletedThere", "Ajax Brute Cinder", "Ajax Brute=9 Cinder", "Ajax Cinder", "Ajax Brute=9 Cinder",
     {}, {}, {"Brute"}},
    {"DeletedOnBothSides", "Ajax Brute Cinder", "Ajax Cinder", "Ajax Cinder", "Ajax Cinder"},
    // The Guard nobody changed is the same row in each list; the first was
    // edited there and the second here.
    {"RepeatedNames", "Guard Ajax Guard=8", "Guard Ajax Guard=9", "Guard=5 Ajax Guard=8 Guard=3",
     "Guard=5 Ajax Guard=9 Guard=3"},
    // Rows are matched whatever their letter case; a new spelling is a change.
    {"LetterCase", "Ajax Brute", "Ajax BRUTE=9", "AJAX Brute", "AJAX BRUTE=9"},
    // An include tick is the panel's change like any other: Ajax's stays
    // cleared here; Brute's and Cinder's come from the file, as does the
    // order, which only the file changed.
    {"Ticks", "Ajax Brute Cinder-", "Ajax- Brute Cinder-", "Cinder Brute- Ajax Dart-", "Cinder Brute- Ajax- Dart-"},
    // Dart followed Brute there, which is deleted here: it goes after the
    // row before that.
    {"AddedAfterARowDeletedHere", "Ajax Brute Cinder", "Ajax Cinder", "Ajax Brute Dart Cinder", "Ajax Dart Cinder"},
    // The order here stands; only the rows the file adds follow its order.
    // Both sides moved rows, so the order saved there gave way.
    {"OrderHere", "Ajax Brute Cinder", "Cinder Ajax Brute", "Brute Cinder Ajax Dart", "Cinder Ajax Dart Brute",
     {}, {}, {}, true},
    // Both sides made the same move: nothing of the order gave way.
    {"OrderAlike", "Ajax Brute Cinder", "Brute Ajax Cinder=5", "Brute Ajax Cinder Dart", "Brute Ajax Cinder=5 Dart"},
    {"OrderHereRowsAddedOnBothSides", "Ajax Brute", "Brute Ajax Nova", "Brute Ajax Nova", "Brute Ajax Nova"},
    // A tick is a change apart from the row's fields: it never undoes an
    // edit or a deletion made on the other side.
    {"TickHereEditedThere", "Ajax Brute", "Ajax- Brute", "Ajax=7 Brute", "Ajax=7- Brute"},
    {"EditedHereTickThere", "Ajax Brute", "Ajax=9 Brute", "Ajax- Brute", "Ajax=9- Brute"},
    {"TickHereDeletedThere", "Ajax Brute", "Ajax- Brute", "Brute", "Brute"},
    {"DeletedHereTickThere", "Ajax Brute", "Brute", "Ajax- Brute", "Brute"},
    // Rows moved there and not here: the file's order, and a row added here
    // stays after the row it followed here.
    {"OrderThere", "Ajax Brute Cinder", "Ajax Brute=9 Cinder Nova", "Cinder Dart Ajax Brute",
     "Cinder Nova Dart Ajax Brute=9"},
    {"OrderThereRowAddedHereFirst", "Ajax Brute", "Nova Ajax Brute", "Brute Ajax", "Nova Brute Ajax"},

    // A name that stands more than once: its rows are paired by what they
    // hold first, by their order only for what is left.
    // The Thugs nobody touched stay, whichever was edited or deleted.
    {"NamesakesNobodyTouchedStay", "Thug=1 Thug=2 Thug=3", "Thug=9 Thug=2 Thug=3", "Thug=2 Thug=3",
     "Thug=9 Thug=2 Thug=3", {}, {}, {"Thug"}},
    {"NamesakesEachSideDeletedOne", "Ajax Thug=1 Thug=2", "Ajax Thug=2", "Ajax Thug=1", "Ajax"},
    {"NamesakesEachSideDeletedOneOfThree", "Thug=1 Thug=2 Thug=3", "Thug=2 Thug=3", "Thug=1 Thug=3", "Thug=3"},
    {"NamesakeDeletedOnBothSides", "Thug=1 Thug=2 Thug=3", "Thug=3", "Thug=1 Thug=3", "Thug=3"},
    {"NamesakeDeletedHereEditedThere", "Thug=1 Thug=2", "Thug=2", "Thug=5 Thug=2", "Thug=5 Thug=2", {}, {"Thug"}},
    // The edit there replaces the row it edited; no old copy beside it.
    {"NamesakeEditedThere", "Thug=1 Thug=2 Thug=3", "Thug=2 Thug=3", "Thug=1 Thug=2 Thug=7", "Thug=2 Thug=7"},
    {"NamesakeEditedHereNoOldCopy", "Thug=1 Thug=2", "Thug=1 Thug=9", "Thug=2", "Thug=9"},
    {"NamesakesEditedOnBothSides", "Thug=1 Thug=2", "Thug=5 Thug=2", "Thug=1 Thug=8", "Thug=5 Thug=8"},
    {"NamesakeChangedDifferently", "Thug=1 Thug=2", "Thug=1 Thug=5", "Thug=1 Thug=8", "Thug=1 Thug=5", {"Thug"}},
    // Letter case aside, the name is one.
    {"NamesakeRespeltThere", "Thug=1 Thug=2", "Thug=2", "THUG=1 Thug=2", "THUG=1 Thug=2", {}, {"THUG"}},
    // A tick counts apart: it pairs the row by its fields, and never undoes
    // a deletion or an edit made on the other side.
    {"NamesakeTickHereDeletedThere", "Thug=1 Thug=2", "Thug=1 Thug=2-", "Thug=2", "Thug=2-"},
    {"NamesakeTickHereEditedThere", "Thug=1 Thug=2 Thug=3", "Thug=2 Thug=3-", "Thug=1 Thug=2 Thug=7",
     "Thug=2 Thug=7-"},
    // Namesakes alike but for the tick: each side deleted a different one.
    {"NamesakesApartByTheirTicks", "Ajax Thug Thug-", "Ajax Thug-", "Ajax Thug", "Ajax"},
    // Rows both added are paired among themselves the same way.
    {"NamesakesAddedOnBothSides", "Ajax", "Ajax Thug=1 Thug=2", "Ajax Thug=2", "Ajax Thug=1 Thug=2"},
    // Moved only there: the file's order, each row where it went.
    {"NamesakeMovedThere", "Thug=1 Ajax Thug=2", "Thug=1 Ajax Thug=9", "Thug=2 Thug=1 Ajax", "Thug=9 Thug=1 Ajax"},
    // Moved only here: this order, with the edit made there.
    {"NamesakesMovedHere", "Thug=1 Thug=2 Thug=3", "Thug=3 Thug=1 Thug=2", "Thug=1 Thug=5 Thug=3",
     "Thug=3 Thug=1 Thug=5"},
    // Dart followed the Thug deleted here: it goes after the row before.
    {"NamesakeAddedAfterARowDeletedHere", "Thug=1 Thug=2", "Thug=2", "Thug=1 Dart Thug=2", "Dart Thug=2"},
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.what;
}

INSTANTIATE_TEST_SUITE_P(ListMerge, Combine, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.what); });

} // namespace

TEST_P(Combine, TakesEachRowFromTheSideThatChangedItAndNamesTheRowsThatGaveWay)
{
    const Case c = GetParam();
    const QList<PanelListRow> own = rows(c.own);
    const QList<PanelListRow> file = rows(c.file);
    const ListMerge::Combined combined = ListMerge::combine(rows(c.base), own, file);
    EXPECT_EQ(text(ListMerge::rowsOf(combined, own, file)), QString::fromUtf8(c.result));
    EXPECT_EQ(combined.changedOnBothSides, c.changedOnBothSides);
    EXPECT_EQ(combined.deletedHereChangedThere, c.deletedHereChangedThere);
    EXPECT_EQ(combined.changedHereDeletedThere, c.changedHereDeletedThere);
    EXPECT_EQ(combined.orderGaveWay, c.orderGaveWay);
}

// Lists thick with namesakes, some rows alike in every field, changed at
// random. Where one side changed nothing, or both made the same changes,
// the combined list is the changed one exactly: every row, tick and place.
TEST(ListMergeNamesakes, WhereOnlyOneSideChangedTheListTheCombinedListIsThatSides)
{
    std::mt19937 random(64);
    const auto draw = [&random](int below) { return int(random() % unsigned(below)); };
    const QStringList names{"Thug", "THUG", "Ajax"};
    const auto someRow = [&] {
        return PanelListRow(draw(4) != 0, {names.at(draw(3)), QString::number(1 + draw(3)), "5"});
    };
    const auto changed = [&](QList<PanelListRow> list) {
        for (int change = draw(4); change > 0; --change) {
            const int at = list.isEmpty() ? 0 : draw(int(list.size()));
            switch (list.isEmpty() ? 0 : draw(5)) {
            case 0: list.insert(at, someRow()); break;
            case 1: list.removeAt(at); break;
            case 2: list[at].setColumn(2, QString::number(1 + draw(3))); break;
            case 3: list[at].checked = !list.at(at).checked; break;
            default: list.move(at, draw(int(list.size()))); break;
            }
        }
        return list;
    };
    for (int round = 0; round < 2000; ++round) {
        QList<PanelListRow> base;
        for (int row = draw(7); row > 0; --row)
            base.append(someRow());
        const QList<PanelListRow> edited = changed(base);
        const auto combined = [&](const QList<PanelListRow> &own, const QList<PanelListRow> &file) {
            const ListMerge::Combined result = ListMerge::combine(base, own, file);
            EXPECT_FALSE(result.anyGaveWay()) << text(base).toStdString();
            return text(ListMerge::rowsOf(result, own, file));
        };
        const std::string what = (text(base) + " / " + text(edited)).toStdString();
        EXPECT_EQ(combined(base, edited), text(edited)) << "changed there: " << what;
        EXPECT_EQ(combined(edited, base), text(edited)) << "changed here: " << what;
        EXPECT_EQ(combined(edited, edited), text(edited)) << "changed alike: " << what;
    }
}

// Rows of few names, each row apart from the others by a field or its tick,
// deleted at random on both sides: the combined list holds the rows neither
// side deleted, and nothing is named.
TEST(ListMergeNamesakes, EachRowEitherSideDeletedIsGone)
{
    std::mt19937 random(64);
    const auto draw = [&random](int below) { return int(random() % unsigned(below)); };
    const QStringList names{"Thug", "THUG", "Ajax"};
    for (int round = 0; round < 2000; ++round) {
        QList<PanelListRow> base;
        for (int row = draw(8); row > 0; --row) {
            const PanelListRow drawn(draw(2) != 0, {names.at(draw(3)), QString::number(1 + draw(2)), "5"});
            if (!base.contains(drawn))
                base.append(drawn);
        }
        QList<PanelListRow> own, file, neither;
        for (const PanelListRow &row : std::as_const(base)) {
            const bool here = draw(3) != 0;
            const bool there = draw(3) != 0;
            if (here)
                own.append(row);
            if (there)
                file.append(row);
            if (here && there)
                neither.append(row);
        }
        const ListMerge::Combined combined = ListMerge::combine(base, own, file);
        const std::string what = (text(base) + " / " + text(own) + " / " + text(file)).toStdString();
        EXPECT_EQ(text(ListMerge::rowsOf(combined, own, file)), text(neither)) << what;
        EXPECT_FALSE(combined.anyGaveWay()) << what;
    }
}

TEST(ListMergeText, NamesBothWritersAndWhatGaveWayByNameAndHowManyMore)
{
    const ListMerge::Sides sides{"the Phase Tracker control panel", "the importer"};
    ListMerge::Combined combined;
    EXPECT_EQ(ListMerge::explanation(combined, sides),
              "The list now holds every change the importer saved and every change made in the Phase Tracker "
              "control panel.");
    combined.changedHereDeletedThere = {"Ajax"};
    combined.deletedHereChangedThere = {"Brute"};
    for (int hero = 1; hero <= 12; ++hero)
        combined.changedOnBothSides.append(QStringLiteral("Hero %1").arg(hero));
    EXPECT_EQ(ListMerge::explanation(combined, sides),
              "The list now holds the changes the importer saved and those made in the Phase Tracker control panel, "
              "except as follows. Changed in both, so the list keeps the version made in the Phase Tracker control "
              "panel, not the one the importer saved: 'Hero 1', 'Hero 2', 'Hero 3', 'Hero 4', 'Hero 5', 'Hero 6', "
              "'Hero 7', 'Hero 8', 'Hero 9', 'Hero 10' and 2 more. Deleted in the Phase Tracker control panel but "
              "changed by the importer, so the list keeps them as the importer saved them: 'Brute'. Deleted by the "
              "importer but changed in the Phase Tracker control panel, so the list keeps them as changed in the "
              "Phase Tracker control panel: 'Ajax'.");
}

// Nothing is "every change" once something saved there gave way: the order,
// or a value the caller tells of (an editor's).
TEST(ListMergeText, NeverSaysEveryChangeWhenTheOrderOrAValueSavedThereGaveWay)
{
    const ListMerge::Sides sides{"the importer", "another program"};
    ListMerge::Combined moved;
    moved.orderGaveWay = true;
    EXPECT_EQ(ListMerge::explanation(moved, sides),
              "The list now holds the changes another program saved and those made in the importer, except as "
              "follows. Rows were moved in both, so the list keeps the order of the importer, not the order another "
              "program saved.");
    EXPECT_EQ(ListMerge::explanation({}, sides, true),
              "The list now holds the changes another program saved and those made in the importer, except as "
              "follows.");
}

struct EditorFields
{
    const char *what;
    QStringList loaded, now, saved;
    QStringList kept;
    QList<int> changedOnBothSides;
};

class EditorFollowingItsRow : public testing::TestWithParam<EditorFields>
{
};

// An unsaved editor keeps each field the user changed and takes the rest as
// saved there; a field changed on both sides to different values is one
// whose saved value gives way.
TEST_P(EditorFollowingItsRow, KeepsTheFieldsTheUserChangedAndNamesThoseSavedDifferentlyThere)
{
    const EditorFields &c = GetParam();
    EXPECT_EQ(ListMerge::fieldsFollowingRow(c.loaded, c.now, c.saved), c.kept);
    EXPECT_EQ(ListMerge::fieldsChangedOnBothSides(c.loaded, c.now, c.saved), c.changedOnBothSides);
}

const EditorFields editorCases[] = {
    {"ApartFields", {"Ajax", "20", "5", "notes"}, {"Ajax", "22", "5", "notes"}, {"Ajax", "20", "6", "new notes"},
     {"Ajax", "22", "6", "new notes"}, {}},
    {"OneFieldBothWays", {"Ajax", "20", "5", "notes"}, {"Ajax", "22", "5", "notes"}, {"Ajax", "18", "6", "notes"},
     {"Ajax", "22", "6", "notes"}, {1}},
    // Both changed it alike: nothing gave way.
    {"OneFieldAlike", {"Ajax", "20", "5"}, {"Ajax", "22", "5"}, {"Ajax", "22", "5"}, {"Ajax", "22", "5"}, {}},
    {"EveryField", {"Ajax", "20", "5"}, {"AJAX", "1", "2"}, {"ajax", "3", "4"}, {"AJAX", "1", "2"}, {0, 1, 2}},
};

INSTANTIATE_TEST_SUITE_P(ListMerge, EditorFollowingItsRow, testing::ValuesIn(editorCases),
                         [](const testing::TestParamInfo<EditorFields> &info) { return std::string(info.param.what); });

struct Following
{
    const char *what;
    const char *base;
    const char *own;
    const char *file;
    int ownRow;
    // Where that row of own stands in the combined list; -1: gone.
    int place;
};

class RowFollowedThroughTheCombine : public testing::TestWithParam<Following>
{
};

// A row of the window's list is found in the combined list as itself, also
// among rows of one name and where the file's version of it was taken.
TEST_P(RowFollowedThroughTheCombine, IsWhereItsRowWent)
{
    const Following &c = GetParam();
    EXPECT_EQ(ListMerge::combine(rows(c.base), rows(c.own), rows(c.file)).placeOf(c.ownRow), c.place);
}

const Following followingCases[] = {
    {"Kept", "Ajax Brute", "Ajax Brute", "Nova Ajax Brute", 1, 2},
    {"ChangedHere", "Ajax Brute", "Ajax Brute=9", "Nova Ajax Brute", 1, 2},
    {"ChangedThere", "Ajax Brute", "Ajax Brute", "Nova Ajax Brute=7", 1, 2},
    {"DeletedThere", "Ajax Brute", "Ajax Brute", "Brute", 0, -1},
    {"AddedHere", "Ajax", "Ajax Nova", "Brute Ajax", 1, 2},
    {"SecondOfTwoNamesakesChangedThere", "Thug Thug=9", "Thug Thug=9", "Thug Thug=7", 1, 1},
    {"FirstOfTwoNamesakesStays", "Thug Thug=9", "Thug Thug=9", "Thug Thug=7", 0, 0},
    {"SecondOfTwoNamesakesDeletedThere", "Thug=8 Thug=9", "Thug=8 Thug=9", "Thug=8", 1, -1},
    {"NamesakeChangedAndMovedThere", "Thug=8 Ajax Thug=9", "Thug=8 Ajax Thug=9", "Ajax Thug=8 Thug=7", 2, 2},
    {"RowOutOfTheList", "Ajax", "Ajax", "Brute", 3, -1},
};

INSTANTIATE_TEST_SUITE_P(ListMerge, RowFollowedThroughTheCombine, testing::ValuesIn(followingCases),
                         [](const testing::TestParamInfo<Following> &info) { return std::string(info.param.what); });
