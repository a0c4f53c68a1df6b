#include "core/FileTypes.h"

#include <gtest/gtest.h>

using namespace brevicor;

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
    for (const auto &c : cases) {
        EXPECT_EQ(FileTypes::typeNameFor(QString::fromLatin1(c.file)), QString::fromLatin1(c.type)) << c.file;
        EXPECT_EQ(FileTypes::isText(QString::fromLatin1(c.file)), c.text) << c.file;
    }
}
