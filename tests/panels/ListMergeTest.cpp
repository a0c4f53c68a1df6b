#include "panels/ListMerge.h"

#include <gtest/gtest.h>

#include <numeric>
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

// The combine as a window makes it: each of its rows knows the base row it
// came from. Here they are read from what they hold, as the other writer's
// are; ownBase, where given, says it instead: per row of own, blank apart,
// its base row, or "-" for a row added.
ListMerge::Combined combine(const QList<PanelListRow> &base, const QList<PanelListRow> &own,
                            const QList<PanelListRow> &file, const char *ownBase = nullptr,
                            const QList<bool> &touched = {})
{
    QList<int> origins;
    if (ownBase) {
        for (const QString &token : QString::fromUtf8(ownBase).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            origins.append(token == QLatin1String("-") ? -1 : token.toInt());
    } else {
        origins = ListMerge::read(base, own);
    }
    return ListMerge::combine(base, own, origins, file, touched);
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
    // Added on both sides under one name, not alike: both kept.
    QStringList addedOnBothSides = {};
    // Where own's rows came from, as combine() takes it; null: read.
    const char *ownBase = nullptr;
    // Own's rows whose editor holds an entry not yet stored.
    QList<int> touched = {};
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
    // Brute edited alike. Nova added on both sides, alike but at two places
    // (after Brute here, once Cinder is gone; at the top there): both stay.
    {"BothAlike", "Ajax Brute Cinder", "Ajax Brute=7 Cinder Nova", "Nova Ajax Brute=7", "Nova Ajax Brute=7 Nova"},
    // Brute changed differently: this side's stands. Nova added on both
    // sides, not alike: both stay, this side's first.
    {"BothDifferently", "Ajax Brute Cinder", "Ajax Brute=9 Nova=1", "Ajax Brute=7 Cinder Nova=2",
     "Ajax Brute=9 Nova=1 Nova=2", {"Brute"}, {}, {}, false, {"Nova"}},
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

    // A name that stands more than once: rows alike are lined up in order,
    // and the rows left between them pair by name.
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
    // Rows both added are one row where alike; else both stay, this
    // side's first, whatever their names.
    {"NamesakesAddedOnBothSides", "Ajax", "Ajax Thug=1 Thug=2", "Ajax Thug=2", "Ajax Thug=1 Thug=2"},
    {"NamesakesAddedOnBothSidesNotAlike", "Ajax", "Ajax Thug=5", "Ajax Thug=8", "Ajax Thug=5 Thug=8", {}, {}, {},
     false, {"Thug"}},
    {"AddedOnBothSidesAtTheTop", "Ajax", "Thug=5 Ajax", "Thug=8 Ajax", "Thug=5 Thug=8 Ajax", {}, {}, {}, false,
     {"Thug"}},
    {"OthersAddedOnBothSides", "Ajax Brute", "Ajax Nova Brute", "Ajax Dart Brute", "Ajax Nova Dart Brute"},
    // Alike but for the tick: one row, this side's tick, and the tick saved
    // there gave way.
    {"AddedOnBothSidesAlikeButForTheTick", "Ajax", "Ajax Thug-", "Ajax Thug", "Ajax Thug-", {"Thug"}},
    // Dart and Nova stand where Brute stood, deleted here: this side's
    // first.
    {"AddedOnBothSidesBesideARowDeletedHere", "Ajax Brute Cinder", "Ajax Nova Cinder", "Ajax Brute Dart Cinder",
     "Ajax Nova Dart Cinder"},
    {"AddedOnBothSidesBesideARowDeletedThere", "Ajax Brute Cinder", "Ajax Brute Nova Cinder", "Ajax Dart Cinder",
     "Ajax Nova Dart Cinder"},
    // Rows alike in every field: each side's edit stays on its own row.
    {"IdenticalNamesakesEditedOnBothSides", "Ajax Thug Thug", "Ajax Thug=5 Thug", "Ajax Thug Thug=8",
     "Ajax Thug=5 Thug=8"},
    {"IdenticalNamesakesEditedOnBothSidesTheOtherWay", "Ajax Thug Thug", "Ajax Thug Thug=8", "Ajax Thug=5 Thug",
     "Ajax Thug=5 Thug=8"},
    {"IdenticalNamesakesApart", "Thug Ajax Thug", "Thug=44 Ajax Thug", "Thug Ajax Thug=77", "Thug=44 Ajax Thug=77"},
    {"IdenticalNamesakesOfThreeEditedOnBothSides", "Thug Thug Thug", "Thug Thug=5 Thug", "Thug Thug Thug=8",
     "Thug Thug=5 Thug=8"},
    {"IdenticalNamesakeEditedAlike", "Thug Thug", "Thug=5 Thug", "Thug=5 Thug", "Thug=5 Thug"},
    {"IdenticalNamesakeChangedDifferently", "Thug Ajax Thug", "Thug=5 Ajax Thug", "Thug=8 Ajax Thug",
     "Thug=5 Ajax Thug", {"Thug"}},
    // No row added or deleted: each row is the row at its place, so both
    // changed the first Thug and the second stays untouched.
    {"IdenticalNamesakeChangedDifferentlyByPlace", "Thug Thug", "Thug=5 Thug", "Thug=8 Thug", "Thug=5 Thug",
     {"Thug"}},
    {"IdenticalNamesakeChangedDifferentlyAfterARow", "Ajax Thug Thug", "Ajax Thug=5 Thug", "Ajax Thug=8 Thug",
     "Ajax Thug=5 Thug", {"Thug"}},
    {"IdenticalNamesakeChangedDifferentlyBeforeARow", "Thug Thug Ajax", "Thug Thug=5 Ajax", "Thug Thug=8 Ajax",
     "Thug Thug=5 Ajax", {"Thug"}},
    // This side deleted the first of two identical rows: the edit made
    // there of the second stands, on the row left.
    {"IdenticalNamesakeDeletedHereEditedThere", "Thug Thug", "Thug", "Thug Thug=8", "Thug=8", {}, {}, {}, false, {},
     "1"},
    {"IdenticalNamesakeDeletedThereEditedHere", "Thug Thug", "Thug=5 Thug", "Thug", "Thug=5"},
    {"IdenticalNamesakeTickHereDeletedThere", "Thug Thug", "Thug Thug-", "Thug", "Thug-"},
    {"IdenticalNamesakeAddedThere", "Ajax Thug", "Ajax Thug=5", "Ajax Thug Thug", "Ajax Thug=5 Thug"},
    {"IdenticalNamesakesDeletedOnBothSides", "Thug Thug Thug", "Thug Thug", "Thug Thug", "Thug Thug"},
    {"IdenticalNamesakesEachSideDeletedOne", "Thug Ajax Thug", "Ajax Thug", "Thug Ajax", "Ajax"},
    // Moved only there: the file's order, each row where it went.
    {"NamesakeMovedThere", "Thug=1 Ajax Thug=2", "Thug=1 Ajax Thug=9", "Thug=2 Thug=1 Ajax", "Thug=9 Thug=1 Ajax"},
    // Moved only here: this order, with the edit made there.
    {"NamesakesMovedHere", "Thug=1 Thug=2 Thug=3", "Thug=3 Thug=1 Thug=2", "Thug=1 Thug=5 Thug=3",
     "Thug=3 Thug=1 Thug=5"},
    // Dart followed the Thug deleted here: it goes after the row before.
    {"NamesakeAddedAfterARowDeletedHere", "Thug=1 Thug=2", "Thug=2", "Thug=1 Dart Thug=2", "Dart Thug=2"},
    // An edit that makes a row a copy of its neighbour: the rows there are
    // read as edited in place wherever that costs no more than rows deleted
    // and added, so nothing shifts by a row and each side's edit stays.
    {"EditedThereIntoACopyOfTheRowBelow", "Thug Thug=18 Thug=18", "Thug Thug=18 Thug=23", "Thug=23 Thug Thug=18",
     "Thug=23 Thug Thug=23", {}, {}, {}, false, {}, "0 1 2"},
    {"TickClearedHereOnARowEditedIntoItsNeighbour", "Thug=2 Thug=1 Thug=1-", "Thug=2 Thug=1- Thug=1-",
     "Thug=1- Thug=1 Thug=2-", "Thug=1- Thug=1- Thug=2-", {}, {}, {}, false, {}, "0 1 2"},
    {"EditsInPlaceAreNoMove", "Thug=1 Thug=2 Thug=2 Thug=1", "Thug=1 Thug=1 Thug=2 Thug=3",
     "Thug=3 Thug=2 Thug=1 Thug=1", "Thug=3 Thug=1 Thug=1 Thug=3", {}, {}, {}, false, {}, "0 1 2 3"},
    {"EditedHereIntoACopyEditedThereIntoAnother", "Thug=1 Thug=2 Thug=2", "Thug=1 Thug=2 Thug=1",
     "Thug=2 Thug=1 Thug=2", "Thug=2 Thug=1 Thug=1", {}, {}, {}, false, {}, "0 1 2"},
    // A row of a name deleted in one place and one of that name added in
    // another are a deletion and an addition, never one row moved.
    {"NamesakeDeletedAndAddedHereRowsMovedThere", "Thug=1 Ajax=2 Brute=3", "Ajax=2 Brute=3 Thug=5",
     "Thug=1 Brute=3 Ajax=2", "Brute=3 Ajax=2 Thug=5", {}, {}, {}, false, {}, "1 2 -"},
    {"NamesakeDeletedAndAddedHereTickThere", "Thug=1 Ajax=2", "Ajax=2 Thug=5", "Thug=1- Ajax=2", "Ajax=2 Thug=5",
     {}, {}, {}, false, {}, "1 -"},
    {"NamesakeDeletedAndAddedHereEditedThere", "Thug=1 Ajax=2", "Ajax=2 Thug=5", "Thug=7 Ajax=2",
     "Thug=7 Ajax=2 Thug=5", {}, {"Thug"}, {}, false, {}, "1 -"},
    // The rows this side knows it moved with the arrows, among namesakes.
    {"NamesakeMovedHereEditedThere", "Thug Thug Thug", "Thug Thug Thug", "Thug=5 Thug Thug", "Thug Thug=5 Thug", {},
     {}, {}, false, {}, "1 0 2"},
    // Of identical rows, the one the other side deleted is one this side did
    // not change: this side's deletion and the other's both stand.
    // A tick changed there on a row whose fields were changed here joins
    // the change in place: no row moves beside its identical namesake.
    {"TickThereOnARowEditedHereBesideItsTwin", "Ajax=3 Thug=1- Thug=1-", "Ajax=3- Thug=1- Thug=2-",
     "Ajax=3 Thug=1- Thug=1", "Ajax=3- Thug=1- Thug=2", {}, {}, {}, false, {}, "0 1 2"},
    {"TickThereOnARowEditedHereBesideARowAddedHere", "Thug=1- Thug=1-", "Thug=1- Ajax=1- Thug=2-", "Thug=1- Thug=1",
     "Thug=1- Ajax=1- Thug=2", {}, {}, {}, false, {}, "0 - 1"},
    // The rows there read in place or shifted by one for as much: shifted,
    // the first row holds the tick cleared here and nothing meets, so the
    // tick stays on its row and Ajax=3 is a row moved.
    {"TickHereOnARowEditedThere", "Ajax=1 Ajax=1- Ajax=3 Ajax=1-", "Ajax=1- Ajax=1- Ajax=3 Ajax=1-",
     "Ajax=3 Ajax=1- Ajax=1 Ajax=1-", "Ajax=3 Ajax=1- Ajax=1 Ajax=1-", {}, {}, {}, false, {}, "0 1 2 3"},
    // Both lists hold the same rows, yet not the same changes: this side
    // moved the second of two identical rows up and edited it, the other
    // edited the first.
    {"TheSameRowsFromOtherChanges", "Ajax=2 Ajax=2", "Ajax=1 Ajax=2", "Ajax=1 Ajax=2", "Ajax=1 Ajax=2", {}, {}, {},
     false, {}, "1 0"},
    // Of readings that cost as much, the one whose changes meet this
    // side's on the fewest rows: a swap there is no edit of the row edited
    // here, and the Ajax nobody touched stays.
    {"SwappedThereEditedHere", "Ajax=1 Ajax=2", "Ajax=1 Ajax=3", "Ajax=2 Ajax=1", "Ajax=3 Ajax=1", {}, {}, {}, false,
     {}, "0 1"},
    {"DeletedHereSwappedThere", "Thug=2 Thug=1", "", "Thug=1 Thug=2", ""},
    {"OfTwinsOneDeletedThereOneEditedHere", "Thug=3 Thug=3", "Thug=2", "Thug=3", "Thug=2", {}, {}, {}, false, {},
     "1"},
    {"EditedThereTheRowEditedHereNotTheOneDeletedHere", "Thug=1 Thug=2", "Thug=1", "Thug=3", "Thug=1", {"Thug"}, {},
     {}, false, {}, "1"},
    // Two lists that hold the same rows combine to those rows.
    {"TheSameRowsOfTwins", "Ajax=1 Ajax=1", "Ajax=1", "Ajax=1", "Ajax=1", {}, {}, {}, false, {}, "1"},
    {"TheSameRowsMovedAndEdited", "Thug=3 Ajax=3", "Ajax=3 Thug=2", "Ajax=3 Thug=2", "Ajax=3 Thug=2", {}, {}, {},
     false, {}, "1 0"},
    // Rows added on both sides are one row only where they are alike at one
    // place; elsewhere both stay, and nothing is told.
    {"AlikeAddedAtTwoPlaces", "Thug=3 Thug=2 Thug=1", "Thug=3 Thug=2 Thug=2 Thug=1", "Thug=2 Thug=1 Thug=2",
     "Thug=2 Thug=2 Thug=1 Thug=2", {}, {}, {}, false, {}, "0 1 - 2"},
    {"NamesakesAddedAtTwoPlaces", "Thug=2 Thug=3 Thug=2", "Thug=1 Thug=2 Thug=3 Thug=2", "Thug=3 Thug=2 Thug=3",
     "Thug=1 Thug=3 Thug=2 Thug=3", {}, {}, {}, false, {}, "- 0 1 2"},
    // A row of the file alike a base row left over is that row moved: the
    // old version of the row edited here does not come back.
    {"AlikeRowLeftOverIsARowMoved", "Thug=3 Ajax=3 Ajax=1 Ajax=2", "Ajax=3 Thug=3 Ajax=1 Ajax=3",
     "Ajax=3 Thug=3 Ajax=2 Ajax=1", "Ajax=3 Thug=3 Ajax=1 Ajax=3", {}, {}, {}, true, {}, "1 0 2 3"},
    // Of three identical rows each side deleted one: the one deleted there
    // is the one deleted here, so both Thugs the two lists hold stay.
    {"IdenticalNamesakesEachSideDeletedOneItKnows", "Thug Thug Thug Ajax", "Thug Thug Ajax", "Thug Thug Ajax=5",
     "Thug Thug Ajax=5", {}, {}, {}, false, {}, "1 2 3"},
    // Of identical rows, the one the other side deleted is one this side
    // deleted too where it can be: a row both lists still hold stays.
    {"OfTwinsEachSideDeletedOneTheFileAddedAbove", "Thug=2 Thug=2", "Thug=2", "Ajax=1 Thug=2", "Ajax=1 Thug=2", {}, {},
     {}, false, {}, "0"},
    {"OfTwinsEachSideDeletedOneTheFileAddedBelow", "Thug=2 Thug=2", "Thug=2", "Thug=2 Ajax=1", "Thug=2 Ajax=1", {}, {},
     {}, false, {}, "1"},
    {"OfTripletsEachSideDeletedOne", "Thug=2 Thug=2 Thug=2", "Thug=2 Thug=2", "Ajax=1 Thug=2 Thug=2",
     "Ajax=1 Thug=2 Thug=2", {}, {}, {}, false, {}, "0 1"},
    {"OfTwinsEachSideDeletedOneTheFileMovedARow", "Thug=3 Thug=3 Thug=2", "Thug=3 Thug=2", "Thug=2 Thug=3",
     "Thug=2 Thug=3", {}, {}, {}, false, {}, "1 2"},
    {"OfTwinsEachSideDeletedOneAndMoreDeletedHere", "Ajax=1 Ajax=1 Ajax=3 Thug=3", "Ajax=1 Ajax=3",
     "Ajax=3 Ajax=1 Thug=3", "Ajax=3 Ajax=1", {}, {}, {}, false, {}, "1 2"},
    // The file's Thug=1 is the row both sides changed alike, not the Thug=1
    // deleted here moved; the Thug=2 both hold stays.
    {"ChangedAlikeRatherThanARowDeletedHereMoved", "Thug=1 Thug=2 Thug=2", "Thug=1 Thug=2 Thug=1", "Thug=2 Thug=1",
     "Thug=1 Thug=2 Thug=1", {}, {}, {}, false, {}, "- 1 2"},
    // A tick set there as this side set it meets nothing: the edit made
    // here stands with it, and the row added there beside it.
    {"TickSetThereAsHereOnARowEditedHere", "Thug=1-", "Thug=2", "Thug=2 Thug=1", "Thug=2 Thug=2", {}, {}, {}, false,
     {}, "0"},
    {"TickSetThereAsInAnEntryNotYetStored", "Thug=1", "Thug=2-", "Thug=1- Thug=2-", "Thug=2- Thug=2-", {}, {}, {},
     false, {}, "0", {0}},
    // Both moved Thug=3 last; there Thug=1 was unticked, here edited: the
    // reading of the file's rows as each edited in place costs more and
    // would bring the edited row's old DEX back.
    {"MovedAlikeTickThereEditHere", "Thug=3 Thug=1 Thug=2", "Thug=2 Thug=2 Thug=3", "Thug=1- Thug=2 Thug=3",
     "Thug=2- Thug=2 Thug=3", {}, {}, {}, false, {}, "1 2 0"},
    // Kept as changed there, where it stands there: below the row added
    // there above it.
    {"DeletedHereChangedThereBelowARowAddedThere", "Ajax=3", "", "Thug=2 Ajax=2", "Thug=2 Ajax=2", {}, {"Ajax"}, {},
     false, {}, ""},
    // Added at one place on both sides, alike but for the tick: one row,
    // this side's tick, and the tick saved there gave way.
    {"AddedAtOnePlaceAlikeButForTheTick", "Thug=2", "Thug=2 Thug=1-", "Thug=2 Thug=1", "Thug=2 Thug=1-", {"Thug"}, {},
     {}, false, {}, "0 -"},
    // A Delete answered while another program saved the list: the row
    // asked about is out of this side's rows, and the combine takes the
    // deletion like any other change. Changed there meanwhile: kept as
    // saved there, and named.
    {"DeletedHereWhileChangedThere", "Thug Thug Villain", "Thug Thug", "Thug Thug Villain=44", "Thug Thug Villain=44",
     {}, {"Villain"}, {}, false, {}, "0 1"},
    // Each side deleted one of two identical rows: the one deleted there is
    // the one deleted here, whichever, and the other stays.
    {"OfTwinsEachSideDeletedOneTheFirstHere", "Thug Thug Villain", "Thug Villain", "Thug Villain", "Thug Villain", {},
     {}, {}, false, {}, "1 2"},
    {"OfTwinsEachSideDeletedOneTheSecondHere", "Thug Thug Villain", "Thug Villain", "Thug Villain", "Thug Villain", {},
     {}, {}, false, {}, "0 2"},
    // The same with a tick cleared on the twin left, here or there: the
    // tick stays and nothing meets.
    {"OfTwinsEachSideDeletedTheFirstTickClearedHereOnTheSecond", "Thug Thug Villain", "Thug- Villain", "Thug Villain",
     "Thug- Villain", {}, {}, {}, false, {}, "1 2"},
    {"OfTwinsEachSideDeletedTheSecondTickClearedHereOnTheFirst", "Thug Thug Villain", "Thug- Villain", "Thug Villain",
     "Thug- Villain", {}, {}, {}, false, {}, "0 2"},
    {"OfTwinsEachSideDeletedTheFirstTickClearedThereOnTheOther", "Thug Thug Villain", "Thug Villain",
     "Thug- Villain", "Thug- Villain", {}, {}, {}, false, {}, "1 2"},
    {"OfTwinsEachSideDeletedTheSecondTickClearedThereOnTheOther", "Thug Thug Villain", "Thug Villain",
     "Thug- Villain", "Thug- Villain", {}, {}, {}, false, {}, "0 2"},
    // The twin deleted here was changed there: each row there is read at
    // its place, which reads the fewest changes, though the change then
    // meets the deletion; kept as changed there, and named.
    {"OfTwinsTheSecondDeletedHereChangedThere", "Thug Thug Villain", "Thug Villain", "Thug Thug=35 Villain",
     "Thug Thug=35 Villain", {}, {"Thug"}, {}, false, {}, "0 2"},
    {"OfTwinsTheFirstDeletedHereChangedThere", "Thug Thug Villain", "Thug Villain", "Thug=35 Thug Villain",
     "Thug=35 Thug Villain", {}, {"Thug"}, {}, false, {}, "1 2"},
    // A new entry saved while another program added a row of its name at
    // the same place, alike: one row.
    {"NewEntryAddedAlikeThere", "Ajax Brute", "Ajax Brute Bea", "Ajax Brute Bea", "Ajax Brute Bea", {}, {}, {}, false,
     {}, "0 1 -"},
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
    QList<bool> touched(own.size(), false);
    for (const int row : c.touched)
        touched[row] = true;
    const ListMerge::Combined combined = combine(rows(c.base), own, file, c.ownBase, touched);
    EXPECT_EQ(text(ListMerge::rowsOf(combined, own, file)).toStdString(), std::string(c.result));
    EXPECT_EQ(combined.changedOnBothSides, c.changedOnBothSides);
    EXPECT_EQ(combined.deletedHereChangedThere, c.deletedHereChangedThere);
    EXPECT_EQ(combined.changedHereDeletedThere, c.changedHereDeletedThere);
    EXPECT_EQ(combined.orderGaveWay, c.orderGaveWay);
    EXPECT_EQ(combined.addedOnBothSides, c.addedOnBothSides);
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
            const ListMerge::Combined result = combine(base, own, file);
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
        const ListMerge::Combined combined = combine(base, own, file);
        const std::string what = (text(base) + " / " + text(own) + " / " + text(file)).toStdString();
        EXPECT_EQ(text(ListMerge::rowsOf(combined, own, file)), text(neither)) << what;
        EXPECT_FALSE(combined.anyGaveWay()) << what;
    }
}

// Lists of rows of two names, many alike in every field and the others
// apart by one, where each row is changed by one side at most: its DEX
// edited (to a value no row of the base has, so that the edit is told from
// a deletion of the row and of another alike), its tick changed, or the row
// deleted; and each side adds rows of its own here and there. Where no
// row is deleted, some rows both sides edit, each to its own DEX: each row
// is then the row at its place, so such a row keeps this side's version,
// in place, and is named as changed in both. Every other
// change of both sides stands, each on its row, and nothing else is named
// as given way: the combined list is the base with both sides' changes,
// the rows added here before those added there where both added between
// the same two rows.
TEST(ListMergeNamesakes, ChangesOfDifferentRowsAllStandEachOnItsRowAndARowChangedInBothKeepsThisSides)
{
    std::mt19937 random(68);
    const auto draw = [&random](int below) { return int(random() % unsigned(below)); };
    for (int round = 0; round < 5000; ++round) {
        QList<PanelListRow> base;
        for (int row = draw(9); row > 0; --row)
            base.append(PanelListRow(true, {draw(4) == 0 ? "Ajax" : "Thug", QString::number(1 + draw(2)), "5"}));
        // Rows one side adds: never alike a row of the base or of the
        // other side.
        const auto added = [&](int side) {
            QList<PanelListRow> rows;
            for (int row = draw(5) == 0 ? 1 + draw(2) : 0; row > 0; --row)
                rows.append(PanelListRow(true, {"Nova", QString::number(10 * side + draw(3)), "5"}));
            return rows;
        };
        // Which of identical rows a side deleted cannot be told, nor
        // whether a side that deleted a row and edited one of its name
        // beside it did not edit the first and delete the second: one side
        // (1: here, 2: there) deletes rows that no other row is identical
        // to, the other edits; or neither deletes (0), and both may edit
        // one row.
        const int deleter = draw(3);
        QList<PanelListRow> own, file, expected, addedHere, addedThere;
        QStringList changedInBoth;
        for (int row = 0; row <= base.size(); ++row) {
            const QList<PanelListRow> here = added(1);
            const QList<PanelListRow> there = added(2);
            own += here;
            file += there;
            addedHere += here;
            addedThere += there;
            if (row == base.size())
                break;
            const PanelListRow &read = base.at(row);
            PanelListRow changed = read;
            bool deleted = false;
            const int side = draw(deleter == 0 ? 4 : 3); // 0: neither, 1: here, 2: there, 3: both
            if (side == 3) {
                const int dexHere = 5 + draw(2);
                PanelListRow mine = read;
                mine.setColumn(2, QString::number(dexHere));
                PanelListRow theirs = read;
                theirs.setColumn(2, QString::number(5 + 6 - dexHere));
                own.append(mine);
                file.append(theirs);
                expected += addedHere + addedThere;
                addedHere.clear();
                addedThere.clear();
                expected.append(mine);
                changedInBoth.append(mine.name());
                continue;
            }
            switch (draw(3)) {
            case 0:
                if (side != deleter) {
                    changed.setColumn(2, QString::number(5 + draw(2)));
                    break;
                }
                [[fallthrough]];
            case 1: changed.checked = !read.checked; break;
            default:
                if (side == deleter && base.count(read) == 1)
                    deleted = true;
                else
                    changed.checked = !read.checked;
                break;
            }
            if (side != 1 || !deleted)
                own.append(side == 1 ? changed : read);
            if (side != 2 || !deleted)
                file.append(side == 2 ? changed : read);
            if (side == 0 || !deleted) {
                expected += addedHere + addedThere;
                addedHere.clear();
                addedThere.clear();
                expected.append(side == 0 ? read : changed);
            }
        }
        expected += addedHere + addedThere;
        const ListMerge::Combined combined = combine(base, own, file);
        const std::string what = (text(base) + " / " + text(own) + " / " + text(file)).toStdString();
        EXPECT_EQ(text(ListMerge::rowsOf(combined, own, file)).toStdString(), text(expected).toStdString()) << what;
        EXPECT_EQ(combined.changedOnBothSides, changedInBoth) << what;
        EXPECT_TRUE(combined.deletedHereChangedThere.isEmpty()) << what;
        EXPECT_TRUE(combined.changedHereDeletedThere.isEmpty()) << what;
        EXPECT_FALSE(combined.orderGaveWay) << what;
    }
}

// An entry not yet stored is this side's change of its row: of two
// identical rows, the one the other side deleted is the other.
TEST(ListMergeNamesakes, TheRowOfAnEntryNotYetStoredIsNotTheOneDeletedThere)
{
    const QList<PanelListRow> two = rows("Thug Thug");
    for (const int entry : {0, 1}) {
        QList<bool> touched(2, false);
        touched[entry] = true;
        const ListMerge::Combined combined = ListMerge::combine(two, two, {0, 1}, rows("Thug"), touched);
        EXPECT_EQ(text(ListMerge::rowsOf(combined, two, rows("Thug"))), "Thug");
        EXPECT_EQ(combined.placeOf(entry), 0) << entry;
        EXPECT_EQ(combined.placeOf(1 - entry), -1) << entry;
        EXPECT_FALSE(combined.anyToTell());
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

// Rows both sides added under one name are both kept: nothing gave way, and
// the user is told of the two rows.
TEST(ListMergeText, NamesRowsAddedOnBothSidesAsKeptBesideEveryChange)
{
    ListMerge::Combined combined;
    combined.addedOnBothSides = {"Thug"};
    EXPECT_FALSE(combined.anyGaveWay());
    EXPECT_TRUE(combined.anyToTell());
    EXPECT_EQ(ListMerge::explanation(combined, {"the Phase Tracker control panel", "the importer"}),
              "The list now holds every change the importer saved and every change made in the Phase Tracker "
              "control panel. Added in both, so the list keeps both the row made in the Phase Tracker control panel "
              "and the one the importer saved: 'Thug'.");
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
    EXPECT_EQ(combine(rows(c.base), rows(c.own), rows(c.file)).placeOf(c.ownRow), c.place);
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

// A long list of rows in pairs, the two of a pair alike in every field
// (past the size that is weighed exactly): here the second of each pair is
// edited, or deleted; there the first of some pairs. Each edit stands on
// its own row, each pair stays where it was, and nothing gave way.
TEST(ListMergeNamesakes, RowsInIdenticalPairsOfALongListStayPairByPair)
{
    for (const bool deletedHere : {false, true}) {
        QList<PanelListRow> base, own, file, expected;
        for (int pair = 0; pair < 600; ++pair) {
            const PanelListRow kind(true, {QStringLiteral("Thug %1").arg(pair), "20", "5"});
            PanelListRow first = kind;
            if (pair % 7 == 3)
                first.setColumn(2, "8");
            PanelListRow second = kind;
            second.setColumn(2, "1");
            base << kind << kind;
            own << kind;
            if (!deletedHere)
                own << second;
            file << first << kind;
            expected << first;
            if (!deletedHere)
                expected << second;
        }
        const ListMerge::Combined combined = combine(base, own, file);
        EXPECT_EQ(text(ListMerge::rowsOf(combined, own, file)).toStdString(), text(expected).toStdString())
            << (deletedHere ? "deleted here" : "edited here");
        EXPECT_FALSE(combined.anyToTell());
    }
}
