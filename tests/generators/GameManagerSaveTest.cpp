/*
 * Checks where and under what name a save of the Game Manager memo is proposed and what it writes:
 * the note last loaded into the memo when there is one, otherwise "Game Manager Memo" in the
 * selected row's folder, or in Game Notes with no row selected. Each save runs through
 * choose("FileSave") with a queued path or a cancelled dialog, and the test then reads the
 * recorded SaveFile request and the bytes on disk. Other tests check that the list comes back with
 * the same folders open after a save, that the quit question saves the same way, and that a note
 * keeps its encoding and line ends.
 */
#include "GameManagerFixture.h"

#include "support/FileBytes.h"

#include "core/GlobalState.h"
#include "generators/GameManagerFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <functional>

using namespace brevicor;

TEST_F(GameManagerTest, ANewMemoIsProposedAsGameManagerMemoInTheSelectedFolder)
{
    // Both folders are opened so Act 3.txt and Arc 1 have rows to select.
    open(QStringLiteral("Campaign"));
    open(QStringLiteral("Arc 1"));
    const QString arc = root + QStringLiteral("/Campaign/Arc 1");
    // Selected without being loaded: a row only says where a new memo goes,
    // never what it is called.
    const struct
    {
        const char *selected; // nullptr: no row
        QString folder;
    } cases[] = {
        {"Act 3.txt", arc},
        {"Arc 1", arc},
        {"Map.png", root},
        {nullptr, root + QStringLiteral("/Game Notes")},
    };
    // The memo has text but comes from no note, so only the selection decides the folder.
    setMemo(QStringLiteral("memo"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.selected ? c.selected : "none");
        // setSelectedRow selects without a click, so nothing is loaded and nothing asked.
        list()->setSelectedRow(c.selected ? rowOf(QString::fromLatin1(c.selected)) : -1);
        // Each save is cancelled, which must also leave FileSaved false.
        scripted().cancelFileDialog();
        ASSERT_TRUE(choose("FileSave"));
        const Prompts::Request &dialog = scripted().requests().last();
        EXPECT_EQ(dialog.kind, Prompts::Kind::SaveFile);
        EXPECT_EQ(dialog.title, QStringLiteral("Save File"));
        // A file row proposes its own folder, a folder row itself, and no row Game Notes.
        EXPECT_EQ(QDir::cleanPath(dialog.folder), QDir::cleanPath(c.folder));
        EXPECT_EQ(dialog.name, QStringLiteral("Game Manager Memo"));
        EXPECT_FALSE(main->FileSaved);
    }
}

TEST_F(GameManagerTest, ASaveProposesTheNoteShownWhateverRowIsSelectedSince)
{
    QFile big(root + QStringLiteral("/Big.txt"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte past the reader's bound, so its click shows the size message and loads nothing.
    ASSERT_TRUE(big.resize(FileKindTable::readerBound(FileKindGameNotes)->bytes + 1));
    big.close();
    const QString map = root + QStringLiteral("/Map.png");
    // The picture's bytes, compared at the end to show the save wrote nothing into it.
    const QByteArray picture = test::contents(map);
    const QString log = root + QStringLiteral("/Adventure Log.txt");
    // Each case saves over Adventure Log.txt, so its bytes are kept to restore it at the start of
    // the next.
    const QByteArray logBytes = test::contents(log);

    // Ways the selection leaves the note shown without loading another.
    const struct
    {
        const char *how;
        std::function<void()> move;
    } cases[] = {
        {"a click on a picture", [this] { click(rowOf(QStringLiteral("Map.png"))); }},
        {"the arrow keys",
         [this] {
             list()->setFocus();
             // The keys go to the viewport's parent, the list's own widget, which moves the
             // selection.
             QWidget *keys = list()->viewport()->parentWidget();
             // Down is pressed until Map.png is selected, bounded by the row count so a missing
             // row cannot loop for ever.
             for (int step = 0; step < list()->rowCount() && list()->selectedRow() != rowOf(QStringLiteral("Map.png"));
                  ++step)
                 QTest::keyClick(keys, Qt::Key_Down);
         }},
        {"a click on a note too large to show",
         [this] {
             scripted().acceptMessageBox();
             click(rowOf(QStringLiteral("Big.txt")));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        test::writeRaw(log, logBytes);
        // The reload gives the list back its rows after the previous case's save.
        main->LoadGMFiles();
        click(rowOf(QStringLiteral("Adventure Log.txt")));
        ASSERT_EQ(memo(), QStringLiteral("Villain: Dr. Mayhem\nLair: pier 9\n"));
        c.move();
        // The selection must have left the note before the edit.
        ASSERT_NE(list()->selectedRow(), rowOf(QStringLiteral("Adventure Log.txt")));
        typeInMemo(QStringLiteral("Seen at the docks"));

        scripted().cancelFileDialog();
        ASSERT_TRUE(choose("FileSave"));
        // Kept by value and used below to build the path the next save is given.
        const Prompts::Request dialog = scripted().requests().last();
        EXPECT_EQ(QDir::cleanPath(dialog.folder), QDir::cleanPath(root));
        EXPECT_EQ(dialog.name, QStringLiteral("Adventure Log.txt"));

        // Saved where it was proposed: the note takes the text, the picture
        // stays as it was.
        scripted().choosePath(QDir(dialog.folder).filePath(dialog.name));
        ASSERT_TRUE(choose("FileSave"));
        EXPECT_EQ(test::contents(map), picture);
        // The note is written with Windows line ends like the original, and the typed text ends
        // with none.
        EXPECT_EQ(test::contents(log), QByteArray("Villain: Dr. Mayhem\r\nLair: pier 9\r\nSeen at the docks"));
    }
}

// Emptied whole and typed anew, the memo is a new note: it no longer
// proposes the note it was read from, but "Game Manager Memo" where the
// tree points, and it is written new, leaving the old note alone.
TEST_F(GameManagerTest, AMemoEmptiedAndTypedAnewIsProposedAsANewMemo)
{
    // Opened so Cast.txt has a row to select.
    open(QStringLiteral("Campaign"));
    const QString log = root + QStringLiteral("/Adventure Log.txt");
    const QByteArray logBytes = test::contents(log);
    const struct
    {
        const char *selected; // after the note was read; nullptr: no row
        QString folder;
    } cases[] = {
        {"Campaign", root + QStringLiteral("/Campaign")},
        {"Cast.txt", root + QStringLiteral("/Campaign")},
        {"Map.png", root},
        {nullptr, root + QStringLiteral("/Game Notes")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.selected ? c.selected : "none");
        click(rowOf(QStringLiteral("Adventure Log.txt")));
        ASSERT_EQ(memo(), QStringLiteral("Villain: Dr. Mayhem\nLair: pier 9\n"));
        // Chosen without reading it, as a folder or picture row is.
        list()->setSelectedRow(c.selected ? rowOf(QString::fromLatin1(c.selected)) : -1);
        display()->setFocus();
        // Ctrl+A then Delete empties the memo by keys, as a user would.
        QTest::keyClick(display(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(display(), Qt::Key_Delete);
        ASSERT_TRUE(memo().isEmpty());
        // Text typed into an emptied memo makes it a new memo, no longer tied to Adventure
        // Log.txt.
        typeInMemo(QStringLiteral("Session 4 at the docks"));

        scripted().cancelFileDialog();
        ASSERT_TRUE(choose("FileSave"));
        const Prompts::Request dialog = scripted().requests().last();
        EXPECT_EQ(QDir::cleanPath(dialog.folder), QDir::cleanPath(c.folder));
        EXPECT_EQ(dialog.name, QStringLiteral("Game Manager Memo"));

        const QString saved = QDir(dialog.folder).filePath(dialog.name);
        scripted().choosePath(saved);
        ASSERT_TRUE(choose("FileSave"));
        EXPECT_EQ(test::contents(saved), QByteArray("Session 4 at the docks"));
        // The old note's bytes are untouched.
        EXPECT_EQ(test::contents(log), logBytes);
        // The saved memo is removed and the list reloaded with Campaign open again, so the next
        // case starts from the same tree.
        QFile::remove(saved);
        main->LoadGMFiles();
        open(QStringLiteral("Campaign"));
    }
}

TEST_F(GameManagerTest, TheClickQuestionAndANewDataFolderStillProposeTheNoteShown)
{
    // Adventure Log.txt is loaded, then a picture row is selected, which loads nothing.
    click(rowOf(QStringLiteral("Adventure Log.txt")));
    click(rowOf(QStringLiteral("Map.png")));
    typeInMemo(QStringLiteral("Seen at the docks"));

    // Save in the question before another note replaces the memo.
    scripted().clickButton(Prompts::Button::Action).cancelFileDialog();
    // readme is a note, so the click is a switch and the question comes first.
    click(rowOf(QStringLiteral("readme")));
    ASSERT_EQ(scripted().requests().size(), 2);
    EXPECT_EQ(scripted().requests().at(0).message, QStringLiteral("Do you want to save your changes?"));
    EXPECT_EQ(QDir::cleanPath(scripted().requests().at(1).folder), QDir::cleanPath(root));
    EXPECT_EQ(scripted().requests().at(1).name, QStringLiteral("Adventure Log.txt"));
    // The cancelled dialog stops the switch, so the selection stays on Map.png.
    EXPECT_EQ(list()->selectedRow(), rowOf(QStringLiteral("Map.png")));

    // Another data folder, with a Game Manager folder of its own, listed and
    // selected: the memo still belongs to its note.
    const QString other = folder->path(QStringLiteral("Other Data"));
    ASSERT_TRUE(QDir().mkpath(other + QStringLiteral("/Game Manager/Game Notes")));
    globalModule().prefPathToDataFiles = other;
    // Saving the preferences makes the page list the new Game Manager folder, whose only row is
    // Game Notes.
    main->preferencesSaved();
    ASSERT_EQ(names(), QStringList{QStringLiteral("Game Notes")});
    list()->setSelectedRow(0);
    scripted().cancelFileDialog();
    ASSERT_TRUE(choose("FileSave"));
    // The proposal still names the old folder's note, not the new folder's selected row.
    EXPECT_EQ(QDir::cleanPath(scripted().requests().last().folder), QDir::cleanPath(root));
    EXPECT_EQ(scripted().requests().last().name, QStringLiteral("Adventure Log.txt"));
}

TEST_F(GameManagerTest, AfterASaveTheTreeShowsTheNewFileWithTheSameFoldersOpen)
{
    open(QStringLiteral("Campaign"));
    open(QStringLiteral("Arc 1"));
    click(rowOf(QStringLiteral("Act 3.txt")));
    typeInMemo(QStringLiteral(" - and the epilogue"));
    // A new name in Arc 1, so the saved file is new and needs a row of its own.
    const QString saved = root + QStringLiteral("/Campaign/Arc 1/Epilogue.txt");
    scripted().choosePath(saved);
    ASSERT_TRUE(choose("FileSave"));

    EXPECT_TRUE(main->FileSaved);
    EXPECT_FALSE(changed());
    // Act 3.txt held "The finale", so the file written is that text with the typed tail.
    EXPECT_EQ(test::contents(saved), QByteArray("The finale - and the epilogue"));
    // The memo's save name is now the new file's.
    EXPECT_EQ(main->Files.SaveFileName(FileKindGameNotes), QStringLiteral("Epilogue.txt"));
    // Column 2 of a folder row reads Folder Open, so both folders came back open after the
    // rebuild.
    EXPECT_EQ(list()->cell(rowOf(QStringLiteral("Campaign")), 2), QStringLiteral("Folder Open"));
    EXPECT_EQ(list()->cell(rowOf(QStringLiteral("Arc 1")), 2), QStringLiteral("Folder Open"));
    const int epilogue = rowOf(QStringLiteral("Epilogue.txt"));
    ASSERT_GE(epilogue, 0);
    EXPECT_EQ(list()->cell(epilogue, 3), QStringLiteral("2"));
    // The new row hangs under Arc 1.
    EXPECT_EQ(list()->parentRow(epilogue), rowOf(QStringLiteral("Arc 1")));
    EXPECT_EQ(list()->selectedRow(), -1) << "a row is left selected";
}

TEST_F(GameManagerTest, ASecondSaveOfANoteProposesTheNoteItselfNotTheMemoDefaults)
{
    const QString arc = root + QStringLiteral("/Campaign/Arc 1");
    const struct
    {
        const char *name;
        bool folderOpen; // whether the tree shows the saved note
    } cases[] = {{"Act 3.txt", true}, {"Hidden.txt", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The first case saves with the note's folders open; the second with no row selected, so
        // the proposal cannot come from a row.
        if (c.folderOpen) {
            open(QStringLiteral("Campaign"));
            open(QStringLiteral("Arc 1"));
        } else {
            list()->setSelectedRow(-1);
        }
        typeInMemo(QStringLiteral(" - revised"));
        // The first save is given a path; the second, cancelled, only shows what it proposes.
        scripted().choosePath(arc + QLatin1Char('/') + QLatin1String(c.name));
        ASSERT_TRUE(choose("FileSave"));
        ASSERT_FALSE(changed());

        typeInMemo(QStringLiteral(" again"));
        scripted().cancelFileDialog();
        ASSERT_TRUE(choose("FileSave"));
        const Prompts::Request &dialog = scripted().requests().last();
        // The second save proposes the note just written, in its own folder, not Game Manager
        // Memo.
        EXPECT_EQ(QDir::cleanPath(dialog.folder), QDir::cleanPath(arc));
        EXPECT_EQ(dialog.name, QLatin1String(c.name));
        EXPECT_EQ(list()->selectedRow(), -1) << "the proposal does not hang on a selected row";
    }
}

TEST_F(GameManagerTest, ASaveWithALoopingFolderOpenComesBack)
{
    // A folder whose name is also that of a link back to it: opened again
    // by name after the save, the link must not open itself without end.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/Campaign"), root + QStringLiteral("/Campaign/Campaign")));
    open(QStringLiteral("Campaign"));
    const int outer = rowOf(QStringLiteral("Campaign"));
    // The second Campaign row after the outer one is the link inside it.
    const int inner = int(names().indexOf(QStringLiteral("Campaign"), outer + 1));
    ASSERT_EQ(list()->parentRow(inner), outer);
    // Opening the link shows the folder inside itself once more.
    list()->setExpanded(inner, true);
    ASSERT_TRUE(list()->isExpanded(inner));
    // The row count with both open, which the rebuild after the save must give again: reopening by
    // name has to stop after one level.
    const int rows = list()->rowCount();
    setMemo(QStringLiteral("memo"));
    // The memo goes to a new file in Game Notes, so the save rebuilds the tree.
    scripted().choosePath(root + QStringLiteral("/Game Notes/Memo.txt"));
    ASSERT_TRUE(choose("FileSave"));
    EXPECT_EQ(list()->rowCount(), rows);
}

TEST_F(GameManagerTest, TheQuitQuestionSavesTheMemoBesideTheSelectedNote)
{
    open(QStringLiteral("Campaign"));
    click(rowOf(QStringLiteral("Cast.txt")));
    typeInMemo(QStringLiteral(", revised"));
    const QString cast = root + QStringLiteral("/Campaign/Cast.txt");
    // Save in the quit question, then the path for its file dialog, queued in that order.
    scripted().clickButton(Prompts::Button::Action).choosePath(cast);
    main->QuitBrevicor();
    ASSERT_EQ(scripted().requests().size(), 2);
    EXPECT_EQ(scripted().requests().at(0).message, QStringLiteral("Do you want to save changes in Game Manager?"));
    const Prompts::Request &dialog = scripted().requests().at(1);
    EXPECT_EQ(QDir::cleanPath(dialog.folder), QDir::cleanPath(root + QStringLiteral("/Campaign")));
    EXPECT_EQ(dialog.name, QStringLiteral("Cast.txt"));
    // Cast.txt takes the memo's text.
    EXPECT_EQ(test::contents(cast), QByteArray("Cast of the campaign, revised"));
    // The completed save lets the quit go on.
    EXPECT_TRUE(main->quitRequested());
}

TEST_F(GameManagerTest, ThePageWithAnOpenNestedFolderAndALoadedNote)
{
    open(QStringLiteral("Campaign"));
    open(QStringLiteral("Arc 1"));
    click(rowOf(QStringLiteral("Act 3.txt")));
    click(rowOf(QStringLiteral("Adventure Log.txt")));
    EXPECT_EQ(memo(), QStringLiteral("Villain: Dr. Mayhem\nLair: pier 9\n"));
    // Saves an image of the page under that name; the test itself checks only the memo.
    keepGrab(QStringLiteral("game-manager-nested-note"));
}

TEST_F(GameManagerTest, AMemoSavedUnderItsProposedNameLoadsWhenClicked)
{
    setMemo(QStringLiteral("Session one: the pier"));
    // The flag is set as an edit would set it.
    changed() = true;
    // The default name in the default folder, with no extension, so the saved file is a note only
    // by its bytes.
    const QString saved = root + QStringLiteral("/Game Notes/Game Manager Memo");
    scripted().choosePath(saved);
    ASSERT_TRUE(choose("FileSave"));
    ASSERT_EQ(test::contents(saved), QByteArray("Session one: the pier"));

    // Another note comes in front; the saved memo is then clicked.
    click(rowOf(QStringLiteral("Adventure Log.txt")));
    ASSERT_EQ(memo(), QStringLiteral("Villain: Dr. Mayhem\nLair: pier 9\n"));
    open(QStringLiteral("Game Notes"));
    // The saved memo, without an extension, loads as a note on its click.
    click(rowOf(QStringLiteral("Game Manager Memo")));
    EXPECT_EQ(memo(), QStringLiteral("Session one: the pier"));

    // So the next save proposes that file, not the memo's default name over it.
    scripted().cancelFileDialog();
    ASSERT_TRUE(choose("FileSave"));
    // The proposal is the loaded file, which here has the default name.
    EXPECT_EQ(scripted().requests().last().name, QStringLiteral("Game Manager Memo"));
}

// A registered type is a note by its name alone; a name without an
// extension (the names the program proposes) by its bytes; every other file
// is a document of its own kind: a click loads nothing, a double click opens
// it with its application.
TEST_F(GameManagerTest, WhichFilesAreNotes)
{
    const QString notes = root + QStringLiteral("/Game Notes/");
    QByteArray png;
    QBuffer pngBuffer(&png);
    // A small picture encoded in memory, so a file with no extension holds real picture bytes.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(&pngBuffer, "PNG"));
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool note;
    } cases[] = {
        {"My Name List", "Ajax\nBrute\n", true},
        {"Dice Rolls", "3d6: 11\n", true},
        {"Session 3.5", "digits after the dot are no extension", true},
        {"Scan", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), false},
        {"Portrait", png, false},
        {"Sketch.pict", "text in a picture's name", false},
        {"Map.html", "<html><body>The docks</body></html>\n", false},
        {"Loot.csv", "gold,10\nrope,1\n", false},
        {"Handout.rtf", "{\\rtf1 The letter}\n", false},
        {"Notes.md", "# Notes\n", false},
    };
    // Every case is written before the reload, so each gets a row.
    for (const auto &c : cases)
        test::writeRaw(notes + QLatin1String(c.name), c.bytes);
    main->LoadGMFiles();
    open(QStringLiteral("Game Notes"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        setMemo(QStringLiteral("unchanged"));
        click(rowOf(name));
        // A note shows its bytes as text; anything else leaves the memo as it was.
        EXPECT_EQ(memo(), c.note ? QString::fromUtf8(c.bytes) : QStringLiteral("unchanged"));
        // A note was loaded by its click; anything else opens outside.
        const qsizetype before = scripted().requests().size();
        // Only a document's double click asks for an application, so only then is a success answer
        // queued.
        if (!c.note)
            scripted().openWithDefault();
        doubleClick(rowOf(name));
        // A note's double click adds no request; any other file adds exactly one.
        ASSERT_EQ(scripted().requests().size(), before + (c.note ? 0 : 1));
        if (!c.note) {
            EXPECT_EQ(scripted().requests().last().kind, Prompts::Kind::OpenWithDefault);
            EXPECT_EQ(scripted().requests().last().folder, QFileInfo(notes + name).canonicalFilePath());
        }
    }
    // A program keeps out of the memo too.
    click(rowOf(QStringLiteral("roll-initiative")));
    EXPECT_EQ(memo(), QStringLiteral("unchanged"));
    // Every queued openWithDefault answer must have been taken.
    scripted().checkAllAnswersUsed();
}

namespace {

// Typed at the end of the memo, each character as a key carrying it (QTest
// types ASCII only).
void typeAnyText(QWidget *field, const QString &text)
{
    field->setFocus();
    // Ctrl+End puts the cursor at the end of the text before typing.
    QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

TEST_F(GameManagerTest, ANoteInAOneByteEncodingKeepsItAfterAnEditAndSave)
{
    // The name has accented letters; the contents are written in a one-byte encoding, not UTF-8.
    const QString note = root + QStringLiteral("/Game Notes/Caf\u00E9 Ren\u00E9.txt");
    test::writeRaw(note, "Caf\xE9 Ren\xE9: O\x92"
                         "Brien\xB4s table\n");
    open(QStringLiteral("Game Notes"));
    click(rowOf(QStringLiteral("Caf\u00E9 Ren\u00E9.txt")));
    // The one-byte contents are decoded on load into the text expected here.
    EXPECT_EQ(memo(), QStringLiteral("Caf\u00E9 Ren\u00E9: O\u2019Brien\u00B4s table\n"));

    // These letters exist in the same encoding, so the save keeps one byte per character.
    typeAnyText(display(), QStringLiteral("cr\u00E8me"));
    scripted().choosePath(note);
    ASSERT_TRUE(choose("FileSave"));
    EXPECT_EQ(test::contents(note), QByteArray("Caf\xE9 Ren\xE9: O\x92"
                                               "Brien\xB4s table\ncr\xE8me"));

    // A character the encoding lacks: the note becomes UTF-8, all of it.
    ASSERT_TRUE(list()->isExpanded(rowOf(QStringLiteral("Game Notes"))));
    click(rowOf(QStringLiteral("Caf\u00E9 Ren\u00E9.txt")));
    // The arrow and the Omega have no byte in that encoding, so the whole note is written as
    // UTF-8.
    typeAnyText(display(), QStringLiteral(" \u2192 \u03A9"));
    scripted().choosePath(note);
    ASSERT_TRUE(choose("FileSave"));
    EXPECT_EQ(QString::fromUtf8(test::contents(note)),
              QStringLiteral("Caf\u00E9 Ren\u00E9: O\u2019Brien\u00B4s table\ncr\u00E8me \u2192 \u03A9"));

    // A UTF-8 note stays UTF-8.
    test::writeRaw(note, "Caf\xC3\xA9\n");
    main->LoadGMFiles();
    open(QStringLiteral("Game Notes"));
    click(rowOf(QStringLiteral("Caf\u00E9 Ren\u00E9.txt")));
    typeInMemo(QStringLiteral("!"));
    scripted().choosePath(note);
    ASSERT_TRUE(choose("FileSave"));
    // Saved back as UTF-8, with the typed character appended.
    EXPECT_EQ(test::contents(note), QByteArray("Caf\xC3\xA9\n!"));
}

TEST_F(GameManagerTest, ANoteKeepsItsLineEndsAfterAnEditAndSave)
{
    const struct
    {
        const char *name;
        QByteArray before;
        QByteArray after; // with a line typed at the end
    } cases[] = {
        {"Windows.txt", "Villain\r\nLair\r\n", "Villain\r\nLair\r\nDocks\r\nPier"},
        {"Old Mac.txt", "Villain\rLair\r", "Villain\rLair\rDocks\rPier"},
        {"Unix.txt", "Villain\nLair\n", "Villain\nLair\nDocks\nPier"},
        // The first line end decides for a file that mixes them.
        {"Mixed.txt", "Villain\r\nLair\n", "Villain\r\nLair\r\nDocks\r\nPier"},
    };
    const QString notes = root + QStringLiteral("/Game Notes/");
    for (const auto &c : cases)
        test::writeRaw(notes + QLatin1String(c.name), c.before);
    open(QStringLiteral("Game Notes"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString note = notes + QLatin1String(c.name);
        click(rowOf(QLatin1String(c.name)));
        // Every line end style loads as newlines, so the memo text is the same in all cases.
        ASSERT_EQ(memo(), QStringLiteral("Villain\nLair\n"));
        typeInMemo(QStringLiteral("Docks"));
        // Return puts a line end in the memo, written back in the note's own style.
        QTest::keyClick(display(), Qt::Key_Return);
        QTest::keyClicks(display(), QStringLiteral("Pier"));
        scripted().choosePath(note);
        ASSERT_TRUE(choose("FileSave"));
        // The typed line ends take the note's first line end, so Mixed.txt comes out all Windows.
        EXPECT_EQ(test::contents(note), c.after);
    }
}
