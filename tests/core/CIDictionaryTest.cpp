/*
 * Checks that CIDictionary keys match whatever their letter case. It covers lookups, replacing a
 * value in place, keeping order across single and bulk removal, and folding letters beyond ASCII
 * and across mixed scripts.
 */
#include "core/CIDictionary.h"

#include <gtest/gtest.h>

using brevicor::CIDictionary;

TEST(CIDictionary, KeysMatchWhateverTheirLetterCase)
{
    CIDictionary<QString> d;
    d.insert(QStringLiteral("BobTurn:1Phase:3"), QStringLiteral("Moved:"));
    EXPECT_TRUE(d.hasKey(QStringLiteral("bobturn:1phase:3")));
    EXPECT_TRUE(d.hasKey(QStringLiteral("BOBTURN:1PHASE:3")));
    EXPECT_EQ(d.value(QStringLiteral("bOBtURN:1pHASE:3")), QStringLiteral("Moved:"));
    EXPECT_FALSE(d.hasKey(QStringLiteral("BobTurn:1Phase:4")));
    // A key that is not there gives a default-constructed value, here an empty QString.
    EXPECT_EQ(d.value(QStringLiteral("absent")), QString());
}

TEST(CIDictionary, ReplacingAValueKeepsTheFirstSpellingAndPlace)
{
    CIDictionary<int> d;
    d.insert(QStringLiteral("Alpha"), 1);
    d.insert(QStringLiteral("beta"), 2);
    d.insert(QStringLiteral("ALPHA"), 3);
    // "ALPHA" finds "Alpha", so the third insert replaces a value instead of adding a third entry.
    EXPECT_EQ(d.count(), 2);
    EXPECT_EQ(d.keys(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta")}));
    EXPECT_EQ(d.value(QStringLiteral("alpha")), 3);
}

TEST(CIDictionary, RemovingKeepsTheOrderOfTheRest)
{
    CIDictionary<int> d;
    for (int i = 0; i < 5; ++i)
        d.insert(QStringLiteral("Key%1").arg(i), i);
    EXPECT_TRUE(d.remove(QStringLiteral("KEY1")));
    // The first remove takes "Key1" through "KEY1"; the second finds it in no case and returns
    // false.
    EXPECT_FALSE(d.remove(QStringLiteral("key1")));
    EXPECT_EQ(d.keys(), (QStringList{QStringLiteral("Key0"), QStringLiteral("Key2"), QStringLiteral("Key3"),
                                     QStringLiteral("Key4")}));
    EXPECT_EQ(d.value(QStringLiteral("key4")), 4);
    d.insert(QStringLiteral("key1"), 9);
    // A key removed and inserted again counts as new: it goes last, with the spelling of this
    // insert.
    EXPECT_EQ(d.keys().last(), QStringLiteral("key1"));
    d.clear();
    EXPECT_TRUE(d.isEmpty());
    EXPECT_FALSE(d.hasKey(QStringLiteral("Key0")));
}

TEST(CIDictionary, RemovingManyKeysAtOnceKeepsTheOrderAndTheLookupsOfTheRest)
{
    CIDictionary<int> d;
    for (int i = 0; i < 6; ++i)
        d.insert(QStringLiteral("Key%1").arg(i), i);
    // Three keys go: KEY1, key4 and Key0. "key1" names KEY1, which is already gone, and "absent"
    // was never there, so neither counts.
    EXPECT_EQ(d.removeKeys({QStringLiteral("KEY1"), QStringLiteral("key4"), QStringLiteral("key1"),
                            QStringLiteral("absent"), QStringLiteral("Key0")}),
              3);
    EXPECT_EQ(d.keys(), (QStringList{QStringLiteral("Key2"), QStringLiteral("Key3"), QStringLiteral("Key5")}));
    // These lookups check that the keys left after the bulk removal still find their own values.
    EXPECT_EQ(d.value(QStringLiteral("key5")), 5);
    EXPECT_EQ(d.value(QStringLiteral("key2")), 2);
    EXPECT_FALSE(d.hasKey(QStringLiteral("key4")));
    d.insert(QStringLiteral("Key3"), 7);
    // Replacing Key3 keeps it second, after Key2, rather than moving it last.
    EXPECT_EQ(d.keys().at(1), QStringLiteral("Key3"));
    EXPECT_EQ(d.removeKeys({}), 0);
}

TEST(CIDictionary, FoldsBeyondAscii)
{
    CIDictionary<int> d;
    d.insert(QStringLiteral("Ärger"), 1);
    EXPECT_TRUE(d.hasKey(QStringLiteral("äRGER")));
}

TEST(CIDictionary, FoldsOnlyLettersWhateverTheMixOfScripts)
{
    CIDictionary<int> d;
    // In ASCII, "@" and "[" sit just before "A" and just after "Z", and "`" and "{" just before
    // "a" and after "z". A fold that shifted the whole range from "@" to "[" would make the next
    // check match.
    d.insert(QStringLiteral("A@Z["), 1);
    d.insert(QStringLiteral("Zoë Turn:2"), 2);
    EXPECT_TRUE(d.hasKey(QStringLiteral("a@z[")));
    // The characters just past the letters fold to nothing else.
    EXPECT_FALSE(d.hasKey(QStringLiteral("a`z{")));
    // One key mixes ASCII letters, a letter beyond ASCII and non-letters, and still matches in
    // either case.
    EXPECT_EQ(d.value(QStringLiteral("ZOË tURN:2")), 2);
    EXPECT_EQ(d.value(QStringLiteral("zoë turn:2")), 2);
}
