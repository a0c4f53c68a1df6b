/*
 * Tests a text field that serves the shared menu's select-all command. The command is enabled only
 * while such a field with non-empty text has focus, and triggering it selects that field's whole
 * text. Each test builds fields in a fixture window that carries the shared menu bar, shows the
 * window in front and moves focus. It then calls the menu's refresh so the item's state follows
 * focus, and checks the item or the field. Further tests pin down the field's text handling:
 * line-end conversion, clamped selection ranges, Return in one-line and multi-line modes, maximum
 * length, a key-down hook, tabs taken as blanks, and focus signals.
 */
#include "widgets/SelectAllField.h"

#include "ControlsTestSupport.h"
#include "core/KeyCode.h"
#include "widgets/Menu.h"
#include "widgets/MenuItem.h"

#include "support/TabEntry.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace brevicor {
namespace {

using test::TabWay;

// Looks the item up by its command name on every call; tests read isEnabled on it or call trigger.
MenuItem *selectAll()
{
    return Menu::instance().item(QStringLiteral("EditSelectAll"));
}

// QTextCursor::selectedText reports line breaks as U+2029 paragraph separators, so they are turned
// back into '\n' to compare with the text that was set.
QString selectedText(const SelectAllField *field)
{
    QString text = field->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

// A window in front, with the shared menu bar, holding the fields under test.
class SelectAllFieldTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Resetting first gives each test a fresh shared menu, whose bar is then built for this
        // test's window.
        Menu::resetForTesting();
        window.setMenuBar(Menu::instance().createBarFor(&window));
        window.setCentralWidget(central);
        window.resize(400, 300);
    }
    void TearDown() override { Menu::resetForTesting(); }

    template <typename Field> Field *add(Field *field)
    {
        field->setParent(central);
        // children() already counts this field, because setParent ran first, so the first field
        // lands at y = 50, the second at y = 90, and so on.
        field->setGeometry(10, 10 + 40 * central->children().size(), 300, 30);
        return field;
    }

    void showInFront()
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // QApplication::focusWidget reports the widget only once its window is active, so callers run
    // showInFront first.
    static void focus(QWidget *widget)
    {
        widget->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), widget);
    }

    QMainWindow window;
    // Handed to the window in SetUp, which then owns it; fields added to it are deleted along with
    // it.
    QWidget *central = new QWidget;
};

TEST_F(SelectAllFieldTest, SelectAllFollowsTheFocusedField)
{
    auto *empty = add(new SelectAllField);
    auto *filled = add(new SelectAllField);
    filled->setText(QStringLiteral("Enter Character Name Here"));
    auto *notes = add(new SelectAllField);
    notes->setMultiLine(true);
    notes->setText(QStringLiteral("\n"));
    auto *spaces = add(new SelectAllField);
    spaces->setText(QStringLiteral(" "));
    auto *plain = add(new QLineEdit(QStringLiteral("plain text")));
    auto *plainText = add(new TextField);
    plainText->setText(QStringLiteral("text field"));
    auto *list = add(new QListWidget);
    list->addItem(QStringLiteral("a row"));
    showInFront();

    struct Case
    {
        const char *focused;
        QWidget *widget;
        bool selectAllEnabled;
    };
    // The item is enabled only for a select-all field with text, even when that text is just a
    // line end or a space; the plain edit, the plain text field and the list leave it disabled.
    // The last case shows the item coming back after it was disabled.
    const Case cases[] = {
        {"select-all field with text", filled, true},
        {"empty select-all field", empty, false},
        {"field holding one line end", notes, true},
        {"field holding a space", spaces, true},
        {"plain edit field with text", plain, false},
        {"plain text field with text", plainText, false},
        {"list", list, false},
        {"select-all field with text again", filled, true},
    };
    for (const Case &c : cases) {
        focus(c.widget);
        // The enabled state is recomputed here from whatever has focus now.
        Menu::instance().refresh();
        EXPECT_EQ(selectAll()->isEnabled(), c.selectAllEnabled) << c.focused;
    }
}

// Enablement follows the text as it stands at each refresh: one typed character enables the item,
// and deleting it disables it again.
TEST_F(SelectAllFieldTest, TypingIntoAnEmptyFieldEnablesSelectAllAtTheNextRefresh)
{
    auto *field = add(new SelectAllField);
    showInFront();
    focus(field);
    Menu::instance().refresh();
    EXPECT_FALSE(selectAll()->isEnabled());
    QTest::keyClick(field, Qt::Key_X);
    Menu::instance().refresh();
    EXPECT_TRUE(selectAll()->isEnabled());
    QTest::keyClick(field, Qt::Key_Backspace);
    Menu::instance().refresh();
    EXPECT_FALSE(selectAll()->isEnabled());
}

TEST_F(SelectAllFieldTest, SelectAllSelectsTheWholeText)
{
    // Selection lengths are compared with QString::length, which counts UTF-16 units, so each dice
    // character counts as two.
    const QString texts[] = {
        QStringLiteral("Grond"),
        QStringLiteral("First line\nsecond line\n\nlast line"),
        QStringLiteral("Dégâts: 3½d6 \u2014 Gro\u00dfer Dr\u00e4che"),
        QStringLiteral("Dice \U0001F3B2 and more\nline two \U0001F3B2"),
        QStringLiteral("no\u00a0break\u00a0space"),
    };
    auto *field = add(new SelectAllField);
    field->setMultiLine(true);
    auto *other = add(new QLineEdit);
    showInFront();
    for (const QString &text : texts) {
        field->setText(text);
        // Leaving and re-entering the field gives each round a fresh focus-in instead of the
        // previous round's full selection.
        focus(other);
        focus(field); // the caret wherever focus left it, nothing selected
        Menu::instance().refresh();
        ASSERT_TRUE(selectAll()->isEnabled());
        selectAll()->trigger();
        EXPECT_EQ(field->selectionStart(), 0) << text.toStdString();
        EXPECT_EQ(field->selectionLength(), text.length()) << text.toStdString();
        EXPECT_EQ(selectedText(field), text) << text.toStdString();
        EXPECT_EQ(field->text(), text);
    }
}

TEST_F(SelectAllFieldTest, SelectAllReachesOnlyTheFocusedField)
{
    auto *first = add(new SelectAllField);
    first->setText(QStringLiteral("first"));
    auto *second = add(new SelectAllField);
    second->setText(QStringLiteral("second"));
    showInFront();
    focus(second);
    Menu::instance().refresh();
    selectAll()->trigger();
    EXPECT_EQ(selectedText(second), QStringLiteral("second"));
    EXPECT_EQ(first->selectionLength(), 0);
}

// The action handler is called directly, with no window shown: it still selects the one character,
// yet it returns false.
TEST_F(SelectAllFieldTest, SelectAllLeavesTheCommandUnconsumed)
{
    auto *field = add(new SelectAllField);
    field->setText(QStringLiteral("x"));
    EXPECT_FALSE(field->EditSelectAll_Action());
    EXPECT_EQ(field->selectionLength(), 1);
}

// A dialog has no menu bar of its own; once the shared menu's shortcuts are added to it, the item
// follows the dialog's focused field as well.
TEST_F(SelectAllFieldTest, FieldOfAWindowWithoutAMenuBarOffersSelectAll)
{
    showInFront();
    QDialog preferences(&window);
    auto *threshold = new SelectAllField(&preferences);
    threshold->setText(QStringLiteral("25"));
    Menu::instance().addShortcutsTo(&preferences);
    preferences.open();
    ASSERT_TRUE(test::bringToFront(&preferences));
    focus(threshold);
    Menu::instance().refresh();
    EXPECT_TRUE(selectAll()->isEnabled());
    selectAll()->trigger();
    EXPECT_EQ(selectedText(threshold), QStringLiteral("25"));
    // Closes the dialog before it is destroyed at the end of scope.
    preferences.reject();
}

TEST_F(SelectAllFieldTest, TextKeepsWhatWasSetWithLineEndsAsNewlines)
{
    struct Case
    {
        const char *what;
        QString set;
        QString read;
    };
    // Both "\r\n" and a lone "\r" read back as "\n"; blank lines, no-break spaces and tabs come
    // back unchanged.
    const Case cases[] = {
        {"Windows line ends", QStringLiteral("one\r\ntwo\r\n"), QStringLiteral("one\ntwo\n")},
        {"old Mac line ends", QStringLiteral("one\rtwo"), QStringLiteral("one\ntwo")},
        {"blank lines", QStringLiteral("\n\none\n\n"), QStringLiteral("\n\none\n\n")},
        {"no-break spaces", QStringLiteral("3\u00a0d6"), QStringLiteral("3\u00a0d6")},
        {"tabs", QStringLiteral("a\tb"), QStringLiteral("a\tb")},
    };
    SelectAllField field;
    field.setMultiLine(true);
    for (const Case &c : cases) {
        field.setText(c.set);
        EXPECT_EQ(field.text(), c.read) << c.what;
    }
}

TEST_F(SelectAllFieldTest, SelectionStartAndLengthStayWithinTheText)
{
    struct Case
    {
        int start;
        int length;
        int expectedStart;
        int expectedLength;
    };
    // With "Grond" (5 units): {3,99} clamps the length to 5 - 3 = 2; {-4,1} moves the start to 0;
    // {99,3} puts the start at 5, leaving no room, so the length is 0; {1,-2} gives length 0.
    const Case cases[] = {{0, 5, 0, 5}, {2, 2, 2, 2}, {3, 99, 3, 2}, {-4, 1, 0, 1}, {99, 3, 5, 0}, {1, -2, 1, 0}};
    SelectAllField field;
    field.setText(QStringLiteral("Grond"));
    for (const Case &c : cases) {
        // The start is set first, so the length is clamped against the new start.
        field.setSelectionStart(c.start);
        field.setSelectionLength(c.length);
        EXPECT_EQ(field.selectionStart(), c.expectedStart) << c.start << "," << c.length;
        EXPECT_EQ(field.selectionLength(), c.expectedLength) << c.start << "," << c.length;
    }
}

// A one-line field does not consume Return: the default button is clicked once and the text stays
// as it was.
TEST_F(SelectAllFieldTest, OneLineFieldLeavesReturnToTheWindowsDefaultButton)
{
    QDialog panel;
    auto *name = new SelectAllField(&panel);
    name->setText(QStringLiteral("Grond"));
    auto *save = new QPushButton(QStringLiteral("Save Character"), &panel);
    save->setGeometry(0, 40, 100, 30);
    save->setDefault(true);
    QSignalSpy pressed(save, &QPushButton::clicked);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(name->text(), QStringLiteral("Grond"));
}

// A multi-line field inserts Return as a line break between the typed words.
TEST_F(SelectAllFieldTest, FieldOfSeveralLinesTakesReturn)
{
    auto *notes = add(new SelectAllField);
    notes->setMultiLine(true);
    showInFront();
    focus(notes);
    QTest::keyClicks(notes, QStringLiteral("one"));
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClicks(notes, QStringLiteral("two"));
    EXPECT_EQ(notes->text(), QStringLiteral("one\ntwo"));
}

// Every kind of line end ("\n", "\r\n", "\r") becomes one space in a one-line field, which keeps a
// single block; the multi-line field gets each one as "\n".
TEST_F(SelectAllFieldTest, PastedLinesBecomeOneLineInAOneLineField)
{
    auto *name = add(new SelectAllField);
    auto *notes = add(new SelectAllField);
    notes->setMultiLine(true);
    showInFront();
    QApplication::clipboard()->setText(QStringLiteral("Captain\nGrond\r\nthe\rBold"));
    focus(name);
    name->paste();
    EXPECT_EQ(name->text(), QStringLiteral("Captain Grond the Bold"));
    EXPECT_EQ(name->document()->blockCount(), 1);
    focus(notes);
    notes->paste();
    EXPECT_EQ(notes->text(), QStringLiteral("Captain\nGrond\nthe\nBold"));
}

// Typing stops at 3 units. Pasting "9876" over the selection "23" (start 1, length 2) leaves room
// for 2, giving "198". Pasting "7" plus a dice character over "8" leaves room for 1, so only "7"
// fits. Pasting a lone dice character over "7" fits nothing, so only the selection is removed,
// giving "19".
TEST_F(SelectAllFieldTest, MaximumLengthLimitsWhatTheUserTypesAndPastes)
{
    auto *dex = add(new SelectAllField);
    dex->setMaximumLength(3);
    showInFront();
    focus(dex);
    QTest::keyClicks(dex, QStringLiteral("12345"));
    EXPECT_EQ(dex->text(), QStringLiteral("123"));

    // A selection makes room for what replaces it.
    dex->setSelectionStart(1);
    dex->setSelectionLength(2);
    QApplication::clipboard()->setText(QStringLiteral("9876"));
    dex->paste();
    EXPECT_EQ(dex->text(), QStringLiteral("198"));
    // A character outside the basic plane is not cut in half.
    dex->setSelectionStart(2);
    dex->setSelectionLength(1);
    QApplication::clipboard()->setText(QStringLiteral("7\U0001F3B2"));
    dex->paste();
    EXPECT_EQ(dex->text(), QStringLiteral("197"));
    dex->setSelectionStart(2);
    dex->setSelectionLength(1);
    QApplication::clipboard()->setText(QStringLiteral("\U0001F3B2"));
    dex->paste();
    EXPECT_EQ(dex->text(), QStringLiteral("19"));
    // Code may set more than the user may type.
    dex->setText(QStringLiteral("12345"));
    EXPECT_EQ(dex->text(), QStringLiteral("12345"));
}

TEST_F(SelectAllFieldTest, KeyDownHookCanConsumeAKey)
{
    auto *field = add(new SelectAllField);
    QString seen;
    // The hook sees every key, and returning true consumes it: letters are swallowed and digits
    // reach the field, while seen still collects all five.
    field->setKeyDownHook([&seen](QKeyEvent *event) {
        seen += event->text();
        return !event->text().isEmpty() && !event->text().at(0).isDigit();
    });
    showInFront();
    focus(field);
    QTest::keyClicks(field, QStringLiteral("1a2b3"));
    EXPECT_EQ(field->text(), QStringLiteral("123"));
    EXPECT_EQ(seen, QStringLiteral("1a2b3"));
}

// A field whose text goes into a tab-separated list takes a TAB as a blank
// however it comes in, in one line or several; any other field keeps it.
TEST_F(SelectAllFieldTest, AListFieldTakesATabAsABlankHoweverItComesIn)
{
    auto *name = add(new SelectAllField);
    auto *notes = add(new SelectAllField);
    auto *plain = add(new SelectAllField);
    notes->setMultiLine(true);
    name->setTabsAsBlanks(true);
    notes->setTabsAsBlanks(true);
    showInFront();
    // plain never had setTabsAsBlanks called, so it keeps a real tab.
    for (SelectAllField *field : {name, notes, plain}) {
        for (const TabWay way : {TabWay::Typed, TabWay::Pasted, TabWay::Dropped, TabWay::Composed}) {
            SCOPED_TRACE(testing::Message() << (field == name    ? "name "
                                                : field == notes ? "notes "
                                                                 : "plain ")
                                            << tabWayName(way));
            field->setText(QString());
            focus(field);
            // A fresh spy for each round counts only this entry's edits.
            QSignalSpy edited(field, &SelectAllField::edited);
            enterWithTab(field, way, QStringLiteral("a"), QStringLiteral("b"));
            EXPECT_EQ(field->text(), field == plain ? QStringLiteral("a\tb") : QStringLiteral("a b"));
            EXPECT_GT(edited.count(), 0);
            // A tab entered in any way leaves focus in the field rather than moving it on.
            EXPECT_EQ(QApplication::focusWidget(), field);
        }
    }
}

// The typed TAB is the space bar to the field's key filter, so a field that
// takes no blank takes nothing; Ctrl+Tab, which types nothing, stays Tab.
TEST_F(SelectAllFieldTest, ATabTypedIntoAListFieldReachesTheKeyHookAsABlank)
{
    auto *stun = add(new SelectAllField);
    stun->setTabsAsBlanks(true);
    QList<int> keys;
    stun->setKeyDownHook([&keys](QKeyEvent *event) {
        if (!isModifierKey(event))
            keys.append(event->key());
        // The hook returns true for the blank that the typed tab becomes, so it is consumed and
        // the text reads "12", not "1 2".
        return !event->text().isEmpty() && !event->text().at(0).isDigit();
    });
    showInFront();
    focus(stun);
    enterWithTab(stun, TabWay::Typed, QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_EQ(stun->text(), QStringLiteral("12"));
    EXPECT_EQ(keys, (QList<int>{Qt::Key_1, Qt::Key_Space, Qt::Key_2}));
    keys.clear();
    // Ctrl+Tab carries no text, so the hook lets it through, yet the text is unchanged.
    QTest::keyClick(stun, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(keys, QList<int>{Qt::Key_Tab});
    EXPECT_EQ(stun->text(), QStringLiteral("12"));
}

// One focus move in and one out produce exactly one of each signal.
TEST_F(SelectAllFieldTest, ReportsGettingAndLosingTheFocus)
{
    auto *field = add(new SelectAllField);
    auto *other = add(new QLineEdit);
    QSignalSpy got(field, &SelectAllField::gotFocus);
    QSignalSpy lost(field, &SelectAllField::lostFocus);
    showInFront();
    focus(field);
    focus(other);
    EXPECT_EQ(got.count(), 1);
    EXPECT_EQ(lost.count(), 1);
}

} // namespace
} // namespace brevicor
