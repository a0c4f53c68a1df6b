#pragma once

#include "shell/CommandsFixture.h"

#include "generators/GameManagerPage.h"

#include <QStringList>

// The main window on the Game Manager page, browsing a small notes folder of
// the test's own:
//
//   Game Manager/
//     Adventure Log.txt   two lines, Windows line ends
//     readme              text by its name alone
//     Map.png             a picture
//     Campaign/
//       Cast.txt
//       Arc 1/
//         Act 3.txt
//         Deeper/
//     Game Notes/         where the memo is saved by default
//     Secret.txt          link to a note outside the folder
//     Secret.png          link to a picture outside the folder
//     Shortcut.txt        link to Campaign/Cast.txt
//     Broken.txt          link to a file that is not there
//     Loop/               link to the folder itself
//     roll-initiative     a shell script with its execute bit
//     Party.desktop       a desktop launcher
//     .hidden.txt         hidden: never listed
class GameManagerTest : public CommandsTest
{
protected:
    void SetUp() override;

    brevicor::GameManagerPage *page() const { return main->gameManagerPage(); }
    brevicor::ListBox *list() const { return page()->controls().GMFileList; }
    brevicor::SelectAllField *display() const { return page()->controls().GMDisplay; }
    QString memo() const;
    void setMemo(const QString &text);
    // Typed at the end of the memo.
    void typeInMemo(const QString &text);
    bool &changed() const { return main->Files.Changed(brevicor::FileKindGameNotes); }

    QString root;    // the "Game Manager" folder
    QString outside; // a folder beside it

    // The row showing that name, -1 when none does.
    int rowOf(const QString &name) const;
    QStringList names() const;
    QStringList cells(int row) const;

    // As the user does it, through the list on screen.
    void click(int row);
    void doubleClick(int row);
    // Opens the folder row of that name by its disclosure arrow.
    void open(const QString &name);

    // The Game Manager page shown as the user sees it, for a look after the run.
    void keepGrab(const QString &name);
};
