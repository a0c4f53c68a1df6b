/*
 * Tests the game manager page's file tree, which lists a root folder on disk as rows of name, full
 * path, open or closed state and depth, plus the rules GameManagerFolder applies to paths. Each
 * fixture test drives the page through opening, closing, reloading and double clicks, then
 * compares the rows against the folder read straight from disk. Indentation is checked from the
 * drawn pixels. Several tests also check that nothing was asked of the user, through the scripted
 * prompt requests.
 */
#include "GameManagerFixture.h"

#include "generators/GameManagerFolder.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTreeView>

using namespace brevicor;

namespace {

// The texts column 2 of a row holds: the two folder states and the state of a plain file.
const QString Closed = QStringLiteral("Folder Closed");
const QString Open = QStringLiteral("Folder Open");
const QString File = QStringLiteral("File");

// The folder's visible names in the order the tree lists them: by name,
// letter case ignored.
QStringList visibleNamesByName(const QString &folder)
{
    QStringList out;
    // Hidden and system entries are taken too, so that only the leading-dot test below decides
    // what is left out, as the tree does.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    while (it.hasNext()) {
        const QString name = it.nextFileInfo().fileName();
        if (!name.startsWith(QLatin1Char('.')))
            out.append(name);
    }
    // Sorting without regard to case puts "readme" between "Party.desktop" and "roll-initiative";
    // a case-sensitive sort would put it after every capitalised name.
    out.sort(Qt::CaseInsensitive);
    return out;
}

} // namespace

TEST_F(GameManagerTest, TheTopLevelListsTheVisibleItemsSortedByNameLetterCaseIgnored)
{
    // Checks the fixture's root before the listing is compared, so a changed fixture fails here
    // and not as a confusing list mismatch.
    ASSERT_EQ(visibleNamesByName(root).size(), 12);
    const QStringList expected = {
        QStringLiteral("Adventure Log.txt"), QStringLiteral("Broken.txt"),      QStringLiteral("Campaign"),
        QStringLiteral("Game Notes"),        QStringLiteral("Loop"),            QStringLiteral("Map.png"),
        QStringLiteral("Party.desktop"),     QStringLiteral("readme"),          QStringLiteral("roll-initiative"),
        QStringLiteral("Secret.png"),        QStringLiteral("Secret.txt"),      QStringLiteral("Shortcut.txt"),
    };
    EXPECT_EQ(names(), expected);
    // A dot-named file is on disk but gets no row; -1 means no row holds the name.
    EXPECT_EQ(rowOf(QStringLiteral(".hidden.txt")), -1);
    for (int row = 0; row < list()->rowCount(); ++row) {
        const QString name = list()->cell(row, 0);
        SCOPED_TRACE(name.toStdString());
        const bool isFolder =
            name == QLatin1String("Campaign") || name == QLatin1String("Game Notes") || name == QLatin1String("Loop");
        // Top-level rows hold the name, the root joined with the name, the state and depth "0".
        EXPECT_EQ(cells(row),
                  (QStringList{name, root + QLatin1Char('/') + name, isFolder ? Closed : File, QStringLiteral("0")}));
        EXPECT_EQ(list()->isFolder(row), isFolder);
        // Text offset grows with depth, so every top-level row has none.
        EXPECT_EQ(page()->textOffset(row), 0);
    }
    // Listing the folder must not raise any prompt or message.
    EXPECT_TRUE(scripted().requests().isEmpty());
}

TEST_F(GameManagerTest, AMissingOrEmptyRootLeavesTheTreeEmptyWithoutAWord)
{
    // One path that does not exist, and one folder outside the root that exists but holds nothing.
    for (const QString &where : {folder->path(QStringLiteral("Nowhere")), outside + QStringLiteral("/Empty")}) {
        SCOPED_TRACE(where.toStdString());
        // Only the second path is created; the first stays missing.
        if (where.endsWith(QLatin1String("Empty"))) {
            ASSERT_TRUE(QDir().mkpath(where));
        }
        // Points the root at the case's path, then lists it again.
        main->Files.SaveFileLocation(FileKindGameManagerRoot) = where;
        main->LoadGMFiles();
        EXPECT_EQ(list()->rowCount(), 0);
    }
    EXPECT_TRUE(scripted().requests().isEmpty());
}

TEST_F(GameManagerTest, ReloadListListsTheFolderAfreshWithEveryFolderClosed)
{
    open(QStringLiteral("Campaign"));
    // Written after Campaign was opened, so it only shows if the reload reads the folder again.
    test::writeRaw(root + QStringLiteral("/Session 2.txt"), "new");
    ASSERT_TRUE(choose("ControlReload"));
    EXPECT_EQ(names(), visibleNamesByName(root));
    // The reload drops the earlier open state: Campaign comes back closed and not expanded.
    EXPECT_EQ(list()->cell(rowOf(QStringLiteral("Campaign")), 2), Closed);
    EXPECT_FALSE(list()->isExpanded(rowOf(QStringLiteral("Campaign"))));
}

TEST_F(GameManagerTest, OpeningFoldersListsTheirItemsBelowThemOneLevelDeeper)
{
    test::writeRaw(root + QStringLiteral("/Campaign/allies.txt"), "a");
    test::writeRaw(root + QStringLiteral("/Campaign/Zeal.txt"), "z");
    open(QStringLiteral("Campaign"));
    const int campaign = rowOf(QStringLiteral("Campaign"));
    EXPECT_EQ(list()->cell(campaign, 2), Open);
    const QString campaignPath = root + QStringLiteral("/Campaign");
    // Folders and files are mixed and sorted case-insensitively, so "allies.txt" comes before "Arc
    // 1" ('l' before 'r') and not after "Zeal.txt".
    const QStringList inCampaign = {QStringLiteral("allies.txt"), QStringLiteral("Arc 1"), QStringLiteral("Cast.txt"),
                                    QStringLiteral("Zeal.txt")};
    // Child rows follow their folder directly, four of them.
    EXPECT_EQ(names().mid(campaign + 1, 4), inCampaign);
    for (int row = campaign + 1; row <= campaign + 4; ++row) {
        const QString name = list()->cell(row, 0);
        // Children hold their parent's path joined with their name, and depth "1".
        EXPECT_EQ(cells(row), (QStringList{name, campaignPath + QLatin1Char('/') + name,
                                           name == QLatin1String("Arc 1") ? Closed : File, QStringLiteral("1")}));
        EXPECT_EQ(list()->parentRow(row), campaign);
        // The text offset is two per level of depth: depth 1 gives 2.
        EXPECT_EQ(page()->textOffset(row), 2);
    }

    // By a double click this time.
    doubleClick(rowOf(QStringLiteral("Arc 1")));
    const int arc = rowOf(QStringLiteral("Arc 1"));
    EXPECT_EQ(list()->cell(arc, 2), Open);
    EXPECT_TRUE(list()->isExpanded(arc));
    const QString arcPath = campaignPath + QStringLiteral("/Arc 1");
    // Arc 1's rows match the two visible names in its folder on disk.
    EXPECT_EQ(names().mid(arc + 1, 2), visibleNamesByName(arcPath));
    const int act = rowOf(QStringLiteral("Act 3.txt"));
    EXPECT_EQ(cells(act), (QStringList{QStringLiteral("Act 3.txt"), arcPath + QStringLiteral("/Act 3.txt"), File,
                                       QStringLiteral("2")}));
    // Depth 2 gives an offset of 4, again two per level.
    EXPECT_EQ(page()->textOffset(act), 4);
    EXPECT_EQ(list()->rowDepth(act), 2);
}

namespace {

// The columns of a row's name that hold dark pixels, in viewport coordinates.
QList<int> inkColumns(ListBox *list, int row)
{
    // RGB32 gives every pixel a plain colour value, and the device pixel ratio maps the cell's
    // logical coordinates onto the grabbed image on high-density screens.
    const QImage image = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    const QRect cell = list->cellRect(row, 0);
    QList<int> columns;
    for (int x = cell.left(); x <= cell.right(); ++x) {
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            // A pixel with a grey value below 110 counts as ink; the break records each column at
            // most once.
            if (qGray(image.pixel(int(x * ratio), int(y * ratio))) < 110) {
                columns.append(x);
                break;
            }
        }
    }
    return columns;
}

int inkStart(ListBox *list, int row)
{
    const QList<int> columns = inkColumns(list, row);
    // -1 when the row's cell has no ink at all.
    return columns.isEmpty() ? -1 : columns.first();
}

} // namespace

TEST_F(GameManagerTest, NamesBelowTheTopLevelAreDrawnTwoPixelsFurtherRightPerLevel)
{
    open(QStringLiteral("Campaign"));
    open(QStringLiteral("Arc 1"));
    // With no selection and the top row in view, no highlight darkens the cells and every row
    // measured is on screen.
    list()->setSelectedRow(-1);
    list()->scrollToRow(0);
    // The indentation the inner tree view applies per level, which the extra two pixels are added
    // to.
    const int indentation = list()->findChild<QTreeView *>()->indentation();
    // Names with the same first letter, one level apart and two levels apart.
    const int campaign = inkStart(list(), rowOf(QStringLiteral("Campaign")));
    const int cast = inkStart(list(), rowOf(QStringLiteral("Cast.txt")));
    const int arc = inkStart(list(), rowOf(QStringLiteral("Arc 1")));
    const int act = inkStart(list(), rowOf(QStringLiteral("Act 3.txt")));
    const int log = inkStart(list(), rowOf(QStringLiteral("Adventure Log.txt")));
    ASSERT_GE(campaign, 0);
    ASSERT_GE(log, 0);
    // One level apart: the tree's indentation plus two pixels, e.g. 22 pixels if the indentation
    // is 20.
    EXPECT_EQ(cast - campaign, indentation + 2);
    EXPECT_EQ(act - arc, indentation + 2);
    // Two levels apart the shift doubles: twice the indentation plus four.
    EXPECT_EQ(act - log, 2 * indentation + 4);

    // Drawn whole, not cut short.
    const QFontMetrics metrics(list()->font());
    for (const QString &name : {QStringLiteral("Cast.txt"), QStringLiteral("Act 3.txt"), QStringLiteral("Deeper")}) {
        SCOPED_TRACE(name.toStdString());
        const QList<int> ink = inkColumns(list(), rowOf(name));
        ASSERT_FALSE(ink.isEmpty());
        // Ink spanning within three pixels of the font's advance for the name shows the name was
        // drawn in full, not elided.
        EXPECT_GE(ink.last() - ink.first() + 3, metrics.horizontalAdvance(name));
        EXPECT_LE(ink.last() - ink.first(), metrics.horizontalAdvance(name));
    }
}

TEST_F(GameManagerTest, ClosingAFolderRemovesItsRowsAndThoseOfFoldersOpenedInsideIt)
{
    const QStringList topLevel = names();
    open(QStringLiteral("Campaign"));
    open(QStringLiteral("Arc 1"));
    open(QStringLiteral("Deeper"));
    // Opening Campaign, Arc 1 and Deeper adds four rows in all.
    ASSERT_EQ(list()->rowCount(), topLevel.size() + 4);

    // A double click on an open folder closes it.
    doubleClick(rowOf(QStringLiteral("Campaign")));
    // Closing Campaign also drops the rows of Arc 1 and Deeper, which were open inside it.
    EXPECT_EQ(names(), topLevel);
    EXPECT_EQ(list()->cell(rowOf(QStringLiteral("Campaign")), 2), Closed);

    // Opened again, it lists its items afresh, their folders closed.
    open(QStringLiteral("Campaign"));
    // Only Campaign's own two rows; the folders below it do not reopen.
    EXPECT_EQ(list()->rowCount(), topLevel.size() + 2);
    EXPECT_EQ(list()->cell(rowOf(QStringLiteral("Arc 1")), 2), Closed);

    // Closing only the inner folder leaves the outer one's rows.
    open(QStringLiteral("Arc 1"));
    // Closes only the inner folder, which was just opened.
    doubleClick(rowOf(QStringLiteral("Arc 1")));
    EXPECT_EQ(list()->rowCount(), topLevel.size() + 2);
    EXPECT_EQ(rowOf(QStringLiteral("Act 3.txt")), -1);
}

TEST_F(GameManagerTest, ClosingAFolderWhoseContentChangedRemovesExactlyItsRows)
{
    const QStringList topLevel = names();
    open(QStringLiteral("Campaign"));
    test::writeRaw(root + QStringLiteral("/Campaign/Added later.txt"), "x");
    ASSERT_TRUE(QFile::remove(root + QStringLiteral("/Campaign/Cast.txt")));
    ASSERT_TRUE(QDir(root + QStringLiteral("/Campaign/Arc 1")).removeRecursively());
    // Cast.txt and Arc 1 are gone from disk and a new file was added, yet closing must remove
    // exactly the rows the tree listed.
    doubleClick(rowOf(QStringLiteral("Campaign")));
    EXPECT_EQ(names(), topLevel);
    EXPECT_TRUE(scripted().requests().isEmpty());
}

TEST_F(GameManagerTest, AFolderThatHasGoneOpensEmpty)
{
    // The folder is removed after its row was listed.
    ASSERT_TRUE(QDir(root + QStringLiteral("/Campaign")).removeRecursively());
    const int rows = list()->rowCount();
    open(QStringLiteral("Campaign"));
    // Opening a folder that no longer exists adds no rows.
    EXPECT_EQ(list()->rowCount(), rows);
    // The row still shows the open state.
    EXPECT_EQ(list()->cell(rowOf(QStringLiteral("Campaign")), 2), Open);
    EXPECT_TRUE(scripted().requests().isEmpty());
}

TEST_F(GameManagerTest, AFolderLinkLeadingBackOpensEmptyAndOneLeadingOutListsWhereItLeads)
{
    // A link inside Campaign leading outside the root.
    ASSERT_TRUE(QFile::link(outside, root + QStringLiteral("/Campaign/Away")));
    // A link inside Arc 1 leading back up to Campaign.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/Campaign"), root + QStringLiteral("/Campaign/Arc 1/Up")));
    // Out and back in again: still a folder it lies in.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/Campaign"), outside + QStringLiteral("/Home")));
    const int rows = list()->rowCount();
    // Loop leads back into the root, so opening it adds no rows.
    open(QStringLiteral("Loop"));
    EXPECT_EQ(list()->rowCount(), rows);

    open(QStringLiteral("Campaign"));
    open(QStringLiteral("Away"));
    const int away = rowOf(QStringLiteral("Away"));
    const QString awayPath = root + QStringLiteral("/Campaign/Away");
    // Rows under the link take their paths through the link, not through the folder it leads to,
    // and sit at depth 2.
    EXPECT_EQ(cells(away + 1), (QStringList{"Home", awayPath + QStringLiteral("/Home"), Closed, "2"}));
    EXPECT_EQ(cells(away + 2), (QStringList{"Secret.png", awayPath + QStringLiteral("/Secret.png"), File, "2"}));
    EXPECT_EQ(cells(away + 3), (QStringList{"Secret.txt", awayPath + QStringLiteral("/Secret.txt"), File, "2"}));
    EXPECT_EQ(page()->textOffset(away + 3), 4);
    // A note in the folder the link leads to reads as any other.
    setMemo(QStringLiteral("kept"));
    // Clicking Secret.txt, reached through the link, replaces the memo text.
    click(away + 3);
    EXPECT_EQ(memo(), QStringLiteral("Not a note of the game"));
    open(QStringLiteral("Home"));
    open(QStringLiteral("Arc 1"));
    open(QStringLiteral("Up"));
    // Campaign's three, Away's three, Arc 1's three; Home and Up stay empty.
    EXPECT_EQ(list()->rowCount(), rows + 3 + 3 + 3);
    EXPECT_EQ(list()->cell(rowOf(QStringLiteral("Home")), 2), Open);
    // Cast.txt is listed once: Up did not list Campaign's items a second time.
    EXPECT_EQ(names().count(QStringLiteral("Cast.txt")), 1);
    EXPECT_TRUE(scripted().requests().isEmpty());
}

// The rules the page applies to a path before it touches the file.
TEST(GameManagerFolder, RegularFilesAndFoldersPassWhereverTheirLinksLead)
{
    QTemporaryDir temp;
    const QString root = temp.filePath(QStringLiteral("GM"));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Sub")));
    test::writeRaw(root + QStringLiteral("/Sub/a.txt"), "a");
    test::writeRaw(temp.filePath(QStringLiteral("out.txt")), "o");
    ASSERT_TRUE(QFile::link(temp.filePath(QStringLiteral("out.txt")), root + QStringLiteral("/out.txt")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/Sub/a.txt"), root + QStringLiteral("/in.txt")));
    // b.txt and c.txt link to each other, so neither resolves to a file.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/b.txt"), root + QStringLiteral("/c.txt")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/c.txt"), root + QStringLiteral("/b.txt")));
    // A link whose target does not exist.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/gone.txt"), root + QStringLiteral("/broken.txt")));
    ASSERT_TRUE(QDir().mkpath(temp.filePath(QStringLiteral("GM2"))));
    test::writeRaw(temp.filePath(QStringLiteral("GM2/x.txt")), "x");
    ASSERT_TRUE(QFile::link(temp.filePath(QStringLiteral("GM2")), root + QStringLiteral("/Away")));

    // The expected paths are canonical so any links in the temporary folder's own path are
    // resolved in them too.
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QString canonicalTemp = QFileInfo(temp.path()).canonicalFilePath();
    // Each case gives a path and the expected results of fileAt and folderAt; an empty value means
    // the path is refused.
    const struct
    {
        QString path;
        QString file;
        QString folder;
    } cases[] = {
        {root + QStringLiteral("/Sub/a.txt"), canonicalRoot + QStringLiteral("/Sub/a.txt"), {}},
        {root + QStringLiteral("/in.txt"), canonicalRoot + QStringLiteral("/Sub/a.txt"), {}},
        {root + QStringLiteral("/out.txt"), canonicalTemp + QStringLiteral("/out.txt"), {}},
        {root + QStringLiteral("/Away/x.txt"), canonicalTemp + QStringLiteral("/GM2/x.txt"), {}},
        {root + QStringLiteral("/Sub/../../GM2/x.txt"), canonicalTemp + QStringLiteral("/GM2/x.txt"), {}},
        {root + QStringLiteral("/b.txt"), {}, {}}, // a link loop
        {root + QStringLiteral("/broken.txt"), {}, {}},
        {root + QStringLiteral("/gone.txt"), {}, {}},
        {root + QStringLiteral("/Sub"), {}, canonicalRoot + QStringLiteral("/Sub")},
        {root + QStringLiteral("/Away"), {}, canonicalTemp + QStringLiteral("/GM2")},
        {root, {}, canonicalRoot},
        {QString(), {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // fileAt returns a canonical path only for a file, folderAt only for a folder; loops,
        // broken links, missing files and the empty path get empty strings from both.
        EXPECT_EQ(GameManagerFolder::fileAt(c.path), c.file);
        EXPECT_EQ(GameManagerFolder::folderAt(c.path), c.folder);
    }
}
