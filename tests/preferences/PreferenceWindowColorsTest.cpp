/*
 * Checks the colour pages and the knock-out threshold fields of the Preferences window. The colour
 * tests queue a picked or cancelled colour on the scripted prompts and click a swatch or a name.
 * They then read the recorded request, the window's ColorHolder and TextColorHolder arrays, and
 * the pixels painted on screen. Picked colours stay in the window until PushButton2 saves them to
 * globalModule and the preferences file, or PushButton3 drops them. The threshold tests send typed
 * keys, clipboard pastes, focus changes and Escape through the fields.
 */
#include "PreferenceWindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>

#include <vector>

using namespace brevicor;

namespace {

// What a control shows in its middle.
QColor shownColorAt(QWidget *control, QPoint pos)
{
    // grab() renders at device pixels, so the logical point is scaled by devicePixelRatioF to land
    // on the same spot on high-density screens.
    return control->grab().toImage().pixelColor(pos * control->devicePixelRatioF());
}

QColor shownFill(QWidget *control)
{
    // Left of the centred caption, inside the frame.
    return shownColorAt(control, QPoint(6, control->height() / 2));
}

// A click delivered as the window system does: to whatever lies under it.
void clickInWindow(QWidget *window, QWidget *over)
{
    // The click goes to the window handle at the centre of `over`, mapped into window coordinates.
    // Qt then delivers it to whichever child lies on top there, not to `over` itself, so a name
    // label over a swatch gets the click.
    const QPoint at = over->mapTo(window, over->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

TEST_F(PreferenceWindowTest, APickedBackgroundColourShowsOnBothPagesAndIsSaved)
{
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    showPage(w, PreferenceWindow::PageHighlightColors);
    const QColor picked(0x12, 0x34, 0x56);
    // The picker opens with the colour currently held for that state, (FF,FF,B3) for Stunned, and
    // returns `picked`.
    scripted().pickColor(picked);
    click(w->Colors[DisplayStunned]);
    ASSERT_EQ(scripted().requests().size(), 1);
    EXPECT_EQ(scripted().requests()[0].kind, Prompts::Kind::SelectColor);
    EXPECT_EQ(scripted().requests()[0].message, QStringLiteral("Select A Color"));
    EXPECT_EQ(scripted().requests()[0].color, QColor(0xFF, 0xFF, 0xB3));
    EXPECT_EQ(w->ColorHolder[DisplayStunned], picked);
    EXPECT_EQ(shownFill(w->Colors[DisplayStunned]), picked);
    // The frame is black.
    EXPECT_EQ(shownColorAt(w->Colors[DisplayStunned], QPoint(0, 0)), QColor(Qt::black));
    showPage(w, PreferenceWindow::PageTextColor);
    // Both pages paint from the same held colour. Normal, which was not picked, stays white.
    EXPECT_EQ(shownFill(w->TextBackground[DisplayStunned]), picked);
    EXPECT_EQ(shownFill(w->TextBackground[DisplayNormal]), QColor(Qt::white));

    // Not in force until Save.
    EXPECT_EQ(globalModule().prefColors[DisplayStunned], QColor(0xFF, 0xFF, 0xB3));
    click(w->PushButton2);
    EXPECT_EQ(globalModule().prefColors[DisplayStunned], picked);
    // The background colours are saved from field 12 onward, one per state, as lowercase
    // "#rrggbb".
    EXPECT_EQ(prefsFields().value(12 + DisplayStunned), QStringLiteral("#123456"));
}

TEST_F(PreferenceWindowTest, APickedTextColourChangesBothNamesAndIsSaved)
{
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    showPage(w, PreferenceWindow::PageTextColor);
    const QColor picked(0xAB, 0x00, 0xCD);
    scripted().pickColor(picked);
    // Anywhere on the row: the sample box lies under the name.
    clickInWindow(w, w->TextBackground[DisplayHaymaker]);
    ASSERT_EQ(scripted().requests().size(), 1);
    EXPECT_EQ(scripted().requests()[0].message, QStringLiteral("Select A Color"));
    EXPECT_EQ(scripted().requests()[0].color, QColor(Qt::black));
    EXPECT_EQ(w->TextColorHolder[DisplayHaymaker], picked);
    // ColorName[11 + i] is the text-colour page's copy of state i's name. Both copies take the new
    // text colour.
    EXPECT_EQ(w->ColorName[11 + DisplayHaymaker]->textColor(), picked);
    EXPECT_EQ(w->ColorName[DisplayHaymaker]->textColor(), picked);
    EXPECT_EQ(w->ColorHolder, PreferencesFile::defaultColors());

    click(w->PushButton2);
    EXPECT_EQ(globalModule().prefTextColor[DisplayHaymaker], picked);
    // The text colours are saved from field 23 onward, one per state.
    EXPECT_EQ(prefsFields().value(23 + DisplayHaymaker), QStringLiteral("#ab00cd"));
}

TEST_F(PreferenceWindowTest, AClickOnAHighlightNameOpensTheBackgroundPicker)
{
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    showPage(w, PreferenceWindow::PageHighlightColors);
    const QColor picked(0x01, 0x02, 0x03);
    scripted().pickColor(picked);
    clickInWindow(w, w->ColorName[DisplayKnockedOut]);
    ASSERT_EQ(scripted().requests().size(), 1);
    // A name on the highlight page opens the background picker, with Knocked Out's current colour
    // (FF,CC,66). Text colours are untouched.
    EXPECT_EQ(scripted().requests()[0].color, QColor(0xFF, 0xCC, 0x66));
    EXPECT_EQ(w->ColorHolder[DisplayKnockedOut], picked);
    EXPECT_EQ(w->TextColorHolder, PreferencesFile::defaultTextColors());
}

TEST_F(PreferenceWindowTest, ACancelledPickerChangesNoColour)
{
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    showPage(w, PreferenceWindow::PageHighlightColors);
    scripted().cancelColor();
    click(w->Colors[DisplayAbort]);
    showPage(w, PreferenceWindow::PageTextColor);
    scripted().cancelColor();
    click(w->ColorName[11 + DisplayDexHeader]);
    // Both pickers were asked and both cancelled. Neither array changes, and the name keeps its
    // default text colour.
    EXPECT_EQ(scripted().requests().size(), 2);
    EXPECT_EQ(w->ColorHolder, PreferencesFile::defaultColors());
    EXPECT_EQ(w->TextColorHolder, PreferencesFile::defaultTextColors());
    EXPECT_EQ(w->ColorName[DisplayDexHeader]->textColor(), QColor(0xF2, 0xF2, 0xF2));
}

TEST_F(PreferenceWindowTest, PickedColoursAreDroppedByCancel)
{
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    showPage(w, PreferenceWindow::PageHighlightColors);
    scripted().pickColor(Qt::red);
    click(w->Colors[DisplayNormal]);
    // PushButton3 deletes the window later, so the deferred deletes are flushed before the global
    // colours are checked for defaults.
    click(w->PushButton3);
    flushDeletes();
    EXPECT_EQ(globalModule().prefColors, PreferencesFile::defaultColors());
}

namespace {

// One typed-key case: a label for failures, the starting text, the cursor position, the keys sent
// in order, and the text expected after them.
struct KeyCase
{
    const char *what;
    const char *before;
    int cursor;
    std::vector<Qt::Key> keys;
    const char *after;
};

// Taken together, these cases show the rules. A field takes at most three characters. It takes
// digits, and a sign only at position 0, even before another sign ("--5"). Letters, '.' and spaces
// are refused. Home and End leave the cursor where it was, so "7" with the cursor kept at 1
// refuses the minus. The left arrow does move the cursor to 0, so the minus is taken.
const KeyCase keyCases[] = {
    {"a letter", "", 0, {Qt::Key_A}, ""},
    {"a full stop", "1", 1, {Qt::Key_Period}, "1"},
    {"a space", "1", 1, {Qt::Key_Space}, "1"},
    {"minus before digits", "15", 0, {Qt::Key_Minus}, "-15"},
    {"plus before digits", "15", 0, {Qt::Key_Plus}, "+15"},
    {"minus after a digit", "1", 1, {Qt::Key_Minus}, "1"},
    {"minus between digits", "15", 1, {Qt::Key_Minus}, "15"},
    {"a fourth character", "-15", 3, {Qt::Key_7}, "-15"},
    {"a fourth digit", "123", 3, {Qt::Key_4}, "123"},
    {"digits and a leading sign", "", 0, {Qt::Key_Minus, Qt::Key_2, Qt::Key_1}, "-21"},
    {"a sign before a sign", "-5", 0, {Qt::Key_Minus}, "--5"},
    {"backspace", "12", 2, {Qt::Key_Backspace}, "1"},
    {"forward delete", "12", 0, {Qt::Key_Delete}, "12"},
    {"home does not move", "7", 1, {Qt::Key_Home, Qt::Key_Minus}, "7"},
    {"the left arrow moves", "7", 1, {Qt::Key_Left, Qt::Key_Minus}, "-7"},
    {"end does not move", "12", 0, {Qt::Key_End, Qt::Key_3}, "312"},
};

} // namespace

TEST_F(PreferenceWindowTest, ThresholdKeyFilter)
{
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    showPage(w, PreferenceWindow::PageKnockout);
    PreferenceWindowKnockoutSettings *field = w->KnockoutSettings[1];
    field->setFocus();
    for (const KeyCase &c : keyCases) {
        field->setText(QString::fromUtf8(c.before));
        field->setSelectionStart(c.cursor);
        for (Qt::Key key : c.keys)
            QTest::keyClick(field, key);
        EXPECT_EQ(field->text(), QString::fromUtf8(c.after)) << c.what;
    }
    // None of the keys closed the window.
    EXPECT_EQ(PreferenceWindow::existing(), w);
}

TEST_F(PreferenceWindowTest, PastedTextPassesTheSameFilter)
{
    struct Case
    {
        const char *before;
        int cursor;
        bool selectAll;
        const char *pasted;
        const char *after;
    };
    // Pastes pass the same rules. "-1a5" loses the letter and gives "-15". "-2" after "5" loses
    // its sign and gives "52". "1234" is cut to "123". " -3\n" over a selection gives "-3". "4.0"
    // after "-" gives "-40". "+-+" keeps only the first sign. "abc" over "15" leaves nothing to
    // insert, so "15" stays.
    const Case cases[] = {
        {"", 0, false, "-1a5", "-15"}, {"5", 1, false, "-2", "52"},   {"15", 0, true, "abc", "15"},
        {"", 0, false, "1234", "123"}, {"9", 0, true, " -3\n", "-3"}, {"-", 1, false, "4.0", "-40"},
        {"", 0, false, "+-+", "+"},
    };
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    showPage(w, PreferenceWindow::PageKnockout);
    PreferenceWindowKnockoutSettings *field = w->KnockoutSettings[0];
    field->setFocus();
    for (const Case &c : cases) {
        field->setText(QString::fromUtf8(c.before));
        field->setSelectionStart(c.cursor);
        if (c.selectAll)
            field->selectAll();
        // The paste goes through the clipboard and the platform Paste shortcut, as a user's paste
        // would.
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        QTest::keySequence(field, QKeySequence::Paste);
        EXPECT_EQ(field->text(), QString::fromUtf8(c.after)) << c.pasted;
    }
}

TEST_F(PreferenceWindowTest, AnEmptiedThresholdIsRestoredOnLeavingIt)
{
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    showPage(w, PreferenceWindow::PageKnockout);
    const char *const restored[] = {"0", "-11", "-21", "-31"};
    for (int i = 0; i < KnockoutLevelCount; ++i) {
        PreferenceWindowKnockoutSettings *field = w->KnockoutSettings[i];
        // The next field wraps to 0 for the last one, so every field loses the focus to a
        // neighbour.
        PreferenceWindowKnockoutSettings *next = w->KnockoutSettings[(i + 1) % KnockoutLevelCount];
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_EQ(field->text(), QString()) << "until it loses the focus";
        next->setFocus();
        // Only on losing the focus is an empty threshold restored, to its default: "0", "-11",
        // "-21" and "-31" in order.
        EXPECT_EQ(field->text(), QString::fromUtf8(restored[i])) << i;
    }
    // A lone sign is text, and stays.
    w->KnockoutSettings[2]->setFocus();
    w->KnockoutSettings[2]->setText(QStringLiteral("-"));
    w->KnockoutSettings[3]->setFocus();
    EXPECT_EQ(w->KnockoutSettings[2]->text(), QStringLiteral("-"));
}

TEST_F(PreferenceWindowTest, EscapeInAThresholdFieldCancelsTheWindow)
{
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    showPage(w, PreferenceWindow::PageKnockout);
    w->KnockoutSettings[3]->setFocus();
    w->KnockoutSettings[3]->setText(QStringLiteral("-9"));
    QTest::keyClick(w->KnockoutSettings[3], Qt::Key_Escape);
    // Escape closes the window through a deferred delete, so that is flushed first. The typed "-9"
    // is then shown never to have reached globalModule.
    flushDeletes();
    EXPECT_FALSE(PreferenceWindow::existing());
    EXPECT_EQ(globalModule().prefKnockoutSettings[3], QStringLiteral("-31"));
}
