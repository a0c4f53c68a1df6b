/*
 * Tests typedInsertion, which compares the text before and after an edit. It keeps from the
 * inserted part only the characters the check accepts, up to a limit on the whole kept text (-1
 * for none), and reports the cursor just after what was kept. It also tests keyCode, which maps a
 * key event to a classic code.
 */
#include "core/KeyCode.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace brevicor;

namespace {

bool digit(QChar c)
{
    return c.isDigit();
}

// One edit: a label for the test name, the texts before and after, the limit, the expected kept
// text and the expected cursor.
struct InsertionCase
{
    const char *what;
    const char *before;
    const char *after;
    int limit;
    const char *kept;
    int cursor;
};

// "12a5b34" against "1234" has "a5b" inserted after "12", and only "5" passes, giving "12534" with
// the cursor at 3. With limit 3, "9871" against "1" keeps room for two of "987", giving "981" and
// cursor 2. For "111" against "11" the shared start is matched first, so the cursor lands at 3.
const InsertionCase insertions[] = {
    {"a paste over everything", "6", "1x-1", -1, "11", 2},
    {"a paste in the middle", "1234", "12a5b34", -1, "12534", 3},
    {"nothing of it passes", "12", "1--2", -1, "12", 1},
    {"a typed digit", "1", "12", -1, "12", 2},
    {"a deletion", "123", "13", -1, "13", 1},
    {"the limit counts what is kept", "", "1x-1", 2, "11", 2},
    {"no room left", "12", "192", 2, "12", 1},
    {"room for part of it", "1", "9871", 3, "981", 2},
    {"a repeated character", "11", "111", -1, "111", 3},
};

class TypedInsertionTest : public testing::TestWithParam<InsertionCase>
{
};

} // namespace

TEST_P(TypedInsertionTest, KeepsWhatCouldHaveBeenTyped)
{
    const InsertionCase &c = GetParam();
    // Starts at -1 so a call that never sets the cursor fails the check.
    int cursor = -1;
    EXPECT_EQ(typedInsertion(QString::fromLatin1(c.before), QString::fromLatin1(c.after), digit, &cursor, c.limit),
              QString::fromLatin1(c.kept));
    EXPECT_EQ(cursor, c.cursor);
}

// Test parameter names may hold only letters, digits and underscores, so every other character of
// the label becomes '_'.
INSTANTIATE_TEST_SUITE_P(Insertions, TypedInsertionTest, testing::ValuesIn(insertions),
                         [](const testing::TestParamInfo<InsertionCase> &info) {
                             std::string name = info.param.what;
                             for (char &ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// Keys whose text is empty or a control character map to the Key constants. A printing key gives
// its own character. A lone modifier gives KeyNone. Return and Enter both carry "\r" yet get
// different codes, so the key, not the text, decides.
TEST(KeyCodeTest, KeysThatTypeNothingHaveTheirClassicCodes)
{
    struct Case
    {
        Qt::Key key;
        QString text;
        int code;
    } cases[] = {
        {Qt::Key_Return, QStringLiteral("\r"), KeyReturn},
        {Qt::Key_Enter, QStringLiteral("\r"), KeyEnter},
        {Qt::Key_Tab, QStringLiteral("\t"), KeyTab},
        {Qt::Key_Left, QString(), KeyLeft},
        {Qt::Key_Down, QString(), KeyDown},
        {Qt::Key_Delete, QString(), KeyDelete},
        {Qt::Key_Minus, QStringLiteral("-"), '-'},
        {Qt::Key_Shift, QString(), KeyNone},
    };
    for (const Case &c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
        EXPECT_EQ(keyCode(&event), c.code) << c.key;
    }
}
