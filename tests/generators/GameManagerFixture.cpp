/*
 * Builds a Game Manager notes tree in the test folder and points the page at it. SetUp creates
 * nested folders, text files, a picture, a hidden file, an executable script, a desktop entry, and
 * symlinks that lead outside the root, inside it, to a missing file and back to the root itself.
 * It then sets the root and Game Notes locations, shows the page, loads the file list, empties the
 * memo and clears the changed flag. The remaining helpers read names from the list's first column,
 * click, double-click or expand rows by name, and type into the memo.
 */
#include "GameManagerFixture.h"

#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QImage>

using namespace brevicor;

void GameManagerTest::SetUp()
{
    CommandsTest::SetUp();
    root = folder->path(QStringLiteral("Notes/Game Manager"));
    outside = folder->path(QStringLiteral("Notes/Elsewhere"));
    for (const QString &dir :
         {root + QStringLiteral("/Campaign/Arc 1/Deeper"), root + QStringLiteral("/Game Notes"), outside})
        ASSERT_TRUE(QDir().mkpath(dir));
    test::writeRaw(root + QStringLiteral("/Adventure Log.txt"), "Villain: Dr. Mayhem\r\nLair: pier 9\r\n");
    test::writeRaw(root + QStringLiteral("/readme"), "Read me first");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(root + QStringLiteral("/Map.png")));
    ASSERT_TRUE(picture.save(outside + QStringLiteral("/Secret.png")));
    test::writeRaw(root + QStringLiteral("/Campaign/Cast.txt"), "Cast of the campaign");
    test::writeRaw(root + QStringLiteral("/Campaign/Arc 1/Act 3.txt"), "The finale");
    test::writeRaw(outside + QStringLiteral("/Secret.txt"), "Not a note of the game");
    test::writeRaw(root + QStringLiteral("/.hidden.txt"), "hidden");
    const QString script = root + QStringLiteral("/roll-initiative");
    test::writeRaw(script, "#!/bin/sh\necho rolled\n");
    // The owner execute bit makes the script an executable file.
    ASSERT_TRUE(QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner | QFile::ExeUser));
    test::writeRaw(root + QStringLiteral("/Party.desktop"), "[Desktop Entry]\nType=Application\nExec=true\n");
    // Secret.txt and Secret.png link to files outside the root, Shortcut.txt links inside it,
    // Broken.txt points at a file that never exists, and Loop points back at the root.
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/Secret.txt"), root + QStringLiteral("/Secret.txt")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/Secret.png"), root + QStringLiteral("/Secret.png")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/Campaign/Cast.txt"), root + QStringLiteral("/Shortcut.txt")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/Gone.txt"), root + QStringLiteral("/Broken.txt")));
    ASSERT_TRUE(QFile::link(root, root + QStringLiteral("/Loop")));

    main->Files.SaveFileLocation(FileKindGameManagerRoot) = root;
    main->Files.SaveFileLocation(FileKindGameNotes) = root + QStringLiteral("/Game Notes");
    showPage(Main::PageGameManager);
    // The file list is loaded only after both locations are set and the page is shown.
    main->LoadGMFiles();
    setMemo(QString());
    // Reset after the memo is emptied, so each test starts with no pending change.
    changed() = false;
}

QString GameManagerTest::memo() const
{
    return display()->text();
}

void GameManagerTest::setMemo(const QString &text)
{
    display()->setText(text);
}

void GameManagerTest::typeInMemo(const QString &text)
{
    display()->setFocus();
    QTest::keyClick(display(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(display(), text);
}

int GameManagerTest::rowOf(const QString &name) const
{
    // Gives −1 when no row has that name; click, doubleClick and open assert against that.
    return int(names().indexOf(name));
}

QStringList GameManagerTest::names() const
{
    QStringList out;
    for (int row = 0; row < list()->rowCount(); ++row)
        out.append(list()->cell(row, 0));
    return out;
}

QStringList GameManagerTest::cells(int row) const
{
    return {list()->cell(row, 0), list()->cell(row, 1), list()->cell(row, 2), list()->cell(row, 3)};
}

void GameManagerTest::click(int row)
{
    ASSERT_GE(row, 0);
    // Scrolling first keeps the cell's rectangle inside the viewport, so the click lands on the
    // row.
    list()->scrollToRow(row);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, list()->cellRect(row, 0).center());
}

void GameManagerTest::doubleClick(int row)
{
    ASSERT_GE(row, 0);
    list()->scrollToRow(row);
    QWidget *viewport = list()->viewport();
    const QPoint pos = list()->cellRect(row, 0).center();
    // A single click, then press, double-click and release: the event order a real double click
    // produces.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pos);
}

void GameManagerTest::open(const QString &name)
{
    const int row = rowOf(name);
    ASSERT_GE(row, 0) << name.toStdString();
    list()->scrollToRow(row);
    const QRect cell = list()->cellRect(row, 0);
    // The arrow sits in the indentation left of the name.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() - 7, cell.center().y()));
    // Confirms that the click expanded the row and did not only select it.
    ASSERT_TRUE(list()->isExpanded(row)) << name.toStdString();
}

void GameManagerTest::keepGrab(const QString &name)
{
    const QString dir = qEnvironmentVariable("BREVICOR_PAGE_GRABS");
    // With the variable unset, no grab is taken and no folder is made.
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    main->content()->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}
