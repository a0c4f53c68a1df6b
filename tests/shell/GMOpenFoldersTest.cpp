/*
 * Tests GMOpenFolders, which records each browser row's name and kind, then reopens the folders
 * that were open by expanding rows in a fresh listing. FakeBrowser models the browser: listTop
 * lists the top level, and expand marks a row open, inserts its entries just below it with
 * '/'-joined paths, and logs that path in expanded. reopenWith hands GMOpenFolders three
 * callbacks: the row count, a cell's text and an expand action. The tests show that names are
 * matched without regard to case and that the later of two same-named rows decides.
 */
#include "shell/GMOpenFolders.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <gtest/gtest.h>

using namespace brevicor;

namespace {

// A Game Manager folder tree the way the browser lists it: the top level
// first, a folder's entries inserted below it when it is expanded.
class FakeBrowser
{
public:
    // path is the key into tree. For top-level rows it equals the name.
    struct Row
    {
        QString name;
        QString kind;
        QString path;
    };

    // path -> entries (name, "File" or "Folder Closed")
    QHash<QString, QList<QPair<QString, QString>>> tree;
    QList<Row> rows;
    QStringList expanded; // paths, in the order they were expanded

    void listTop()
    {
        rows.clear();
        for (const auto &[name, kind] : tree.value(QString()))
            rows.append({name, kind, name});
    }

    // Entries go in right after the folder, in tree order. For example, expanding Adventures at
    // row 0 puts Act 1 at row 1 and Hook.txt at row 2, pushing Memo.txt down to row 3.
    void expand(int row)
    {
        Row &folder = rows[row];
        folder.kind = QStringLiteral("Folder Open");
        expanded << folder.path;
        int at = row + 1;
        const QString path = folder.path;
        for (const auto &[name, kind] : tree.value(path))
            rows.insert(at++, {name, kind, path + QLatin1Char('/') + name});
    }

    void reopenWith(const GMOpenFolders &open)
    {
        open.reopen([this] { return int(rows.size()); },
                    [this](int row, int column) {
                        const Row &r = rows.at(row);
                        // Only column 0 (name) and column 2 (kind) carry text. Every other column
                        // reads empty.
                        return column == 0 ? r.name : column == 2 ? r.kind : QString();
                    },
                    [this](int row) { expand(row); });
    }
};

const QString File = QStringLiteral("File");
const QString Closed = QStringLiteral("Folder Closed");
const QString Open = QStringLiteral("Folder Open");

// The names "npcs" inside Act 1 and "NPCs" at the top differ only in case. The case tests rely on
// this.
FakeBrowser campaign()
{
    FakeBrowser browser;
    browser.tree[QString()] = {
        {QStringLiteral("Adventures"), Closed}, {QStringLiteral("Memo.txt"), File}, {QStringLiteral("NPCs"), Closed}};
    browser.tree[QStringLiteral("Adventures")] = {{QStringLiteral("Act 1"), Closed},
                                                  {QStringLiteral("Hook.txt"), File}};
    browser.tree[QStringLiteral("Adventures/Act 1")] = {{QStringLiteral("npcs"), Closed}};
    browser.tree[QStringLiteral("NPCs")] = {{QStringLiteral("Villains"), Closed}};
    browser.listTop();
    return browser;
}

} // namespace

TEST(GMOpenFolders, OpenFoldersAndTheOpenFoldersInsideThemComeBack)
{
    FakeBrowser browser = campaign();
    browser.expand(0); // Adventures
    browser.expand(1); // Act 1, listed by that expansion
    GMOpenFolders open;
    for (const auto &row : browser.rows)
        open.record(row.name, row.kind);
    // Relisting and clearing the log leaves only the expansions that reopen makes. Act 1 comes
    // back only because expanding Adventures listed it.
    browser.listTop();
    browser.expanded.clear();

    browser.reopenWith(open);

    EXPECT_EQ(browser.expanded, (QStringList{QStringLiteral("Adventures"), QStringLiteral("Adventures/Act 1")}));
}

TEST(GMOpenFolders, OfTwoFoldersWithOneNameTheLaterDecidesForBoth)
{
    struct Case
    {
        QString first;  // "npcs" inside Act 1
        QString second; // "NPCs" at the top, later in the list
        bool reopened;
    };
    // In {Open, Closed, false}, the later Closed row overrides the earlier Open one.
    const Case cases[] = {{Open, Closed, false}, {Closed, Open, true}, {Open, Open, true}};
    for (const Case &c : cases) {
        GMOpenFolders open;
        open.record(QStringLiteral("Adventures"), Open);
        open.record(QStringLiteral("Act 1"), Open);
        open.record(QStringLiteral("npcs"), c.first);
        open.record(QStringLiteral("Hook.txt"), File);
        open.record(QStringLiteral("NPCs"), c.second);
        EXPECT_EQ(open.wasOpen(QStringLiteral("NPCS")), c.reopened);

        FakeBrowser browser = campaign();
        browser.reopenWith(open);
        EXPECT_EQ(browser.expanded.contains(QStringLiteral("NPCs")), c.reopened);
        // The one recorded answer applies to both same-named folders at once.
        EXPECT_EQ(browser.expanded.contains(QStringLiteral("Adventures/Act 1/npcs")), c.reopened);
    }
}

TEST(GMOpenFolders, FilesAreNeverExpandedEvenWhenAFolderHadTheirName)
{
    GMOpenFolders open;
    // Memo.txt is recorded as an open folder, yet the browser lists it as a File, so it is not
    // expanded.
    open.record(QStringLiteral("Memo.txt"), Open);
    FakeBrowser browser = campaign();
    browser.reopenWith(open);
    EXPECT_TRUE(browser.expanded.isEmpty());

    GMOpenFolders fileOnly;
    // A row recorded with kind File never counts as open.
    fileOnly.record(QStringLiteral("Adventures"), File);
    EXPECT_FALSE(fileOnly.wasOpen(QStringLiteral("Adventures")));
}
