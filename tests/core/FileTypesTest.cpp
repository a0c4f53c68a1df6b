/*
 * Checks FileTypes against tables of file names. For each name, typeNameFor must give the expected
 * type text and isText must give the matching flag. hasExtension must accept only a dot followed
 * by a short run of letters and digits in the last part of the path.
 */
#include "core/FileTypes.h"

#include <gtest/gtest.h>

using namespace brevicor;

// Per the table, extensions match whatever their letter case ("Notes.TEXT"), and a folder path is
// judged by its file name. A bare "README" has a type, but "readme.pdf" does not, so the stem
// alone does not decide. An unknown extension gives an empty type and false.
TEST(FileTypes, TypeNameOfAFile)
{
    const struct
    {
        const char *file;
        const char *type;
        bool text;
    } cases[] = {
        {"notes.txt", "text/plain", true},
        {"Notes.TEXT", "text/plain", true},
        {"a.1st", "application/text", true},
        {"info.nfo", "application/text", true},
        {"x.readme", "application/text", true},
        {"README", "application/text", true},
        {"map.pct", "image/pict", false},
        {"map.pict", "image/pict", false},
        {"old.mac", "image/x-pict", false},
        {"song.mp3", "", false},
        {"folder/sub/notes.txt", "text/plain", true},
        {"readme.pdf", "", false},
    };
    // Each failure is tagged with its file name, so one bad row doesn't hide the others.
    for (const auto &c : cases) {
        EXPECT_EQ(FileTypes::typeNameFor(QString::fromLatin1(c.file)), QString::fromLatin1(c.type)) << c.file;
        EXPECT_EQ(FileTypes::isText(QString::fromLatin1(c.file)), c.text) << c.file;
    }
}

// Rows marked false cover a dot followed by digits only, a blank, nothing, or too long a run, as
// well as a leading dot, non-ASCII letters, and a dot that sits in a folder name.
TEST(FileTypes, AnExtensionIsADotAndAShortRunOfLettersAndDigits)
{
    const struct
    {
        const char *file;
        bool extension;
    } cases[] = {
        {"notes.txt", true},
        {"Map.html", true},
        {"archive.7z", true},
        {"song.mp3", true},
        {"Campaign 3.5e", true},
        {"Notes.TEXT", true},
        {"Game Manager Memo", false},
        {"Combat Sequence", false},
        {"Session 3.5", false}, // digits alone: a number, not a type
        {"Dr. Kane", false},    // a blank after the dot
        {"Plans.", false},
        {".profile", false}, // a hidden name, not an extension
        {"Notes.longextension", false},
        {"Caf\xC3\xA9.r\xC3\xA9sum\xC3\xA9", false},
        {"folder.d/Cast", false}, // the folder's dot does not count
    };
    for (const auto &c : cases)
        EXPECT_EQ(FileTypes::hasExtension(QString::fromUtf8(c.file)), c.extension) << c.file;
}
