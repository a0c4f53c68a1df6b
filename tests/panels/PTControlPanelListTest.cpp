/*
 * Drives the control panel's character list through the fixture. Each test opens rows from
 * tab-separated list text, then clicks rows, the check-box column or the space below the rows,
 * types into fields, presses the up and down arrows or hovers over them. The answer to the switch
 * question is queued in the scripted prompts before the click that raises it. Each test then
 * checks the editor fields, the selected and edited rows, the unsaved flag, painted colours and
 * the file bytes. The file is compared with its opened text to tell whether anything was written.
 */
#include "PTControlPanelFixture.h"

#include <QEnterEvent>
#include <QImage>

using namespace brevicor;

namespace {

// The text the scripted prompts record each time the panel asks before leaving an unsaved entry;
// the later tests compare the recorded messages with it.
const QString switchQuestion = QStringLiteral("Do you want to save changes to your Character before switching?");

// The pointer comes over the control or leaves it.
void hover(QWidget *control, bool enters)
{
    // Both events go through sendEvent, so the control has handled them before the caller looks at
    // the shown picture.
    if (enters) {
        const QPointF at(5, 5);
        // One point serves as local and window position, (5, 5) from the control's corner, and its
        // global position is mapped from it.
        QEnterEvent enter(at, at, control->mapToGlobal(at));
        QCoreApplication::sendEvent(control, &enter);
    } else {
        // A leave event carries no position, so a plain QEvent is enough.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(control, &leave);
    }
}

} // namespace

TEST_F(PTControlPanelTest, AClickLoadsTheRowIntoTheEditorClean)
{
    // A single row: checked flag, name, DEX, SPD, four stats, REC, then notes. The DEX field shows
    // only "23" of "23:20", and the notes stop at the separator marker, with the end-of-line
    // marker turned into a newline.
    open("true\tAjax\t23:20\t5\t30\t40\t12\t8\tfirst<<<EndOfLine>>>line<<<SeparatorLine>>>later\n");
    clickRow(0);
    EXPECT_EQ(name()->text(), QStringLiteral("Ajax"));
    // Right after a clean load the name is drawn in black.
    EXPECT_EQ(name()->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(field(Panel::DexField)->text(), QStringLiteral("23"));
    EXPECT_EQ(field(Panel::SpdField)->text(), QStringLiteral("5"));
    EXPECT_EQ(field(Panel::RecField)->text(), QStringLiteral("8"));
    EXPECT_EQ(field(Panel::NotesField)->text(), QStringLiteral("first\nline"));
    EXPECT_FALSE(panel->entryUnsaved());
    EXPECT_TRUE(button(Panel::SaveButton)->isEnabled());
    EXPECT_TRUE(button(Panel::DeleteButton)->isEnabled());
    EXPECT_TRUE(panel->PTGroup->isEnabled());
    EXPECT_EQ(list()->selectedRow(), 0);
    EXPECT_EQ(list()->editedRow(), 0);
    EXPECT_EQ(panel->PTRowSelectedHolder, 0);
    EXPECT_TRUE(name()->hasFocus());
    // The whole name is selected after the load: "Ajax" is 4 characters.
    EXPECT_EQ(name()->selectionLength(), 4);
    // A click on a row toggles nothing outside column 0.
    EXPECT_TRUE(list()->cellCheck(0, 0));
}

TEST_F(PTControlPanelTest, AClickInTheCheckBoxColumnTogglesItAndLoadsTheRow)
{
    open(heroesFile);
    // Column 0 is the check box. Brute, row 2, starts unchecked, so this click checks it and also
    // loads the row; the second click unchecks it.
    clickRow(2, 0);
    EXPECT_TRUE(list()->cellCheck(2, 0));
    EXPECT_EQ(name()->text(), QStringLiteral("Brute"));
    clickRow(2, 0);
    EXPECT_FALSE(list()->cellCheck(2, 0));
    // A check box alone reaches the file with the next write.
    EXPECT_EQ(file(), heroesFile);
}

TEST_F(PTControlPanelTest, AClickOnATitleTurnsMakeHeaderOnAndKeepsTheFieldsShown)
{
    open(heroesFile);
    // Ajax is loaded first so the check below can show that clicking the title row keeps Ajax's
    // DEX and notes in the disabled fields.
    clickRow(1);
    clickRow(0);
    EXPECT_EQ(name()->text(), QStringLiteral("Heroes"));
    EXPECT_TRUE(panel->PTControlCheck->isChecked());
    EXPECT_FALSE(panel->PTGroup->isEnabled());
    EXPECT_FALSE(field(Panel::NotesField)->isEnabled());
    EXPECT_EQ(field(Panel::DexField)->text(), QStringLiteral("23"));
    EXPECT_EQ(field(Panel::NotesField)->text(), QStringLiteral("Strong\nBrave"));
    EXPECT_FALSE(panel->entryUnsaved());
}

TEST_F(PTControlPanelTest, AClickBelowTheRowsOffersAnUnsavedEntryThenEmptiesTheEditor)
{
    open(heroesFile);
    clickRow(1);
    typeInto(field(Panel::DexField), QStringLiteral("9"));
    ASSERT_TRUE(panel->entryUnsaved());
    // The answer is queued before the click that raises the question. Cancel leaves the typed 9 in
    // place.
    scripted().clickButton(brevicor::Prompts::Button::Cancel);
    clickBelowRows();
    EXPECT_EQ(field(Panel::DexField)->text(), QStringLiteral("9")) << "Cancel keeps the entry";
    EXPECT_TRUE(panel->entryUnsaved());

    scripted().clickButton(brevicor::Prompts::Button::Alternate); // "Don't Save"
    clickBelowRows();
    // Two questions, one for each click below the rows.
    EXPECT_EQ(scripted().messages(), QStringList(2, PTControlPanel::SwitchQuestion));
    EXPECT_EQ(name()->text(), QString());
    EXPECT_FALSE(panel->entryUnsaved());
    EXPECT_FALSE(button(Panel::SaveButton)->isEnabled());
    EXPECT_FALSE(panel->PTGroup->isEnabled());
    EXPECT_EQ(list()->selectedRow(), -1);
    EXPECT_EQ(list()->editedRow(), -1);
    EXPECT_EQ(file(), heroesFile);
}

TEST_F(PTControlPanelTest, ClickingTheEditedRowAgainOffersItsChangesFirst)
{
    open(heroesFile);
    clickRow(1);
    typeInto(field(Panel::DexField), QStringLiteral("9"));
    scripted().clickButton(brevicor::Prompts::Button::Cancel);
    clickRow(1);
    // Clicking the row already being edited still asks, just as switching to another row does.
    expectSaveQuestion(switchQuestion);
    EXPECT_EQ(field(Panel::DexField)->text(), QStringLiteral("9")) << "Cancel keeps the entry";
    EXPECT_TRUE(panel->entryUnsaved());

    scripted().clickButton(brevicor::Prompts::Button::Alternate); // "Don't Save"
    clickRow(1);
    EXPECT_EQ(field(Panel::DexField)->text(), QStringLiteral("23"));
    EXPECT_FALSE(panel->entryUnsaved());
    EXPECT_EQ(file(), heroesFile);

    typeInto(field(Panel::DexField), QStringLiteral("9"));
    // This third click answers Save: the row is written with DEX 9, and that row is loaded again,
    // so the field shows 9 and the entry is clean.
    scripted().clickButton(brevicor::Prompts::Button::Action);
    clickRow(1);
    EXPECT_EQ(scripted().messages(), QStringList(3, switchQuestion));
    EXPECT_EQ(field(Panel::DexField)->text(), QStringLiteral("9"));
    EXPECT_FALSE(panel->entryUnsaved());
    EXPECT_EQ(file().split('\n').at(1), QByteArray("true\tAjax\t9\t5\t30\t40\t12\t8\tStrong<<<EndOfLine>>>Brave"));
}

namespace {

struct SwitchCase
{
    Prompts::Button answer;
    const char *nameAfter;
    int selectedAfter;
    bool unsavedAfter;
    const char *dartLine; // the file's line 2 afterwards, empty when nothing was written
};

class SwitchQuestion : public PTControlPanelTest, public testing::WithParamInterface<SwitchCase>
{
};

} // namespace

TEST_P(SwitchQuestion, AnUnsavedEntryIsOfferedBeforeAnotherRowLoads)
{
    const SwitchCase c = GetParam();
    open(heroesFile);
    clickRow(1);
    typeName(QStringLiteral("Dart"));
    scripted().clickButton(c.answer);
    clickRow(3);
    expectSaveQuestion(switchQuestion);

    EXPECT_EQ(name()->text(), QString::fromLatin1(c.nameAfter));
    EXPECT_EQ(list()->selectedRow(), c.selectedAfter);
    EXPECT_EQ(panel->entryUnsaved(), c.unsavedAfter);
    // An empty dartLine means nothing was written, so the whole file must still match its opened
    // text.
    if (*c.dartLine)
        EXPECT_EQ(file().split('\n').at(2), QByteArray(c.dartLine));
    else
        EXPECT_EQ(file(), heroesFile);
}

INSTANTIATE_TEST_SUITE_P(PTControlPanel, SwitchQuestion,
                         testing::Values(
                             // The new row goes in below Ajax, so Cinder is row 4 by the time it loads.
                             SwitchCase{Prompts::Button::Action, "Cinder", 4, false,
                                        "true\tDart\t23\t5\t30\t40\t12\t8\tStrong<<<EndOfLine>>>Brave"},
                             SwitchCase{Prompts::Button::Alternate, "Cinder", 3, false, ""},
                             // Cancel keeps the entry as typed and the row it came from.
                             SwitchCase{Prompts::Button::Cancel, "Dart", 1, true, ""}));

TEST_F(PTControlPanelTest, WithWarningsOffSwitchingDropsTheEntrySilently)
{
    // With warnings off no answer is queued, and the typed name is dropped without a question or a
    // write.
    globalModule().prefWarnIfChangesMade = false;
    open(heroesFile);
    clickRow(1);
    typeName(QStringLiteral("Dart"));
    clickRow(3);
    EXPECT_EQ(name()->text(), QStringLiteral("Cinder"));
    EXPECT_EQ(file(), heroesFile);
}

TEST_F(PTControlPanelTest, TheArrowsMoveTheEditedRowWithItsCheckBoxAndRewriteTheFile)
{
    open(heroesFile);
    clickRow(2); // Brute, unchecked
    // arrow(1) moves the selected row down, and arrow(0) moves it up. The check state travels with
    // the row, the selection follows it, the edited row is cleared, and the file is rewritten at
    // once.
    arrow(1);
    EXPECT_EQ(names(), (QStringList{"Heroes", "Ajax", "Cinder", "Brute"}));
    EXPECT_FALSE(list()->cellCheck(3, 0));
    EXPECT_TRUE(list()->cellCheck(2, 0));
    EXPECT_EQ(list()->selectedRow(), 3);
    EXPECT_EQ(panel->PTRowSelectedHolder, 3);
    EXPECT_EQ(list()->editedRow(), -1);
    EXPECT_EQ(file(), "true\tHeroes\tHeader\t\t\t\t\t\t\n"
                      "true\tAjax\t23\t5\t30\t40\t12\t8\tStrong<<<EndOfLine>>>Brave\n"
                      "true\tCinder\t18\t4\t25\t35\t10\t6\tFire\n"
                      "false\tBrute\t14\t3\t50\t50\t15\t10\t\n");
    // The last row goes no further down; up goes back.
    arrow(1);
    EXPECT_EQ(names(), (QStringList{"Heroes", "Ajax", "Cinder", "Brute"}));
    // From row 3, three steps up reach the top, and the fourth leaves Brute at row 0.
    arrow(0);
    arrow(0);
    arrow(0);
    arrow(0);
    EXPECT_EQ(names(), (QStringList{"Brute", "Heroes", "Ajax", "Cinder"}));
    EXPECT_EQ(file().split('\n').first(), QByteArray("false\tBrute\t14\t3\t50\t50\t15\t10\t"));
}

TEST_F(PTControlPanelTest, WithoutASelectionTheArrowsDoNothingAndStayBlack)
{
    open(heroesFile);
    // Index 0 of PTScroll is the arrow that arrow(0) presses.
    PictureButton *up = panel->PTScroll[0];
    const QImage black = up->shownPicture().toImage();
    // With no row selected, hovering leaves the picture as it was.
    hover(up, true);
    EXPECT_EQ(up->shownPicture().toImage(), black);
    arrow(0);
    arrow(1);
    EXPECT_EQ(names(), (QStringList{"Heroes", "Ajax", "Brute", "Cinder"}));
    EXPECT_EQ(file(), heroesFile);

    clickRow(1);
    hover(up, true);
    // Once a row is selected, hovering changes the picture, and leaving brings back the first one.
    EXPECT_NE(up->shownPicture().toImage(), black);
    hover(up, false);
    EXPECT_EQ(up->shownPicture().toImage(), black);
}

TEST_F(PTControlPanelTest, TitlesArePaintedInTheHeaderColoursAlsoWhenEdited)
{
    open(heroesFile);
    const GlobalState &g = globalModule();
    // The viewport is grabbed, and one pixel is read 3 px in from the cell's right edge and 2 px
    // down from its top. The point is scaled by the device pixel ratio so high-DPI grabs are
    // sampled at the same spot.
    const auto colourAt = [this](int row, int column) {
        const QRect cell = list()->cellRect(row, column);
        const QImage shown = list()->viewport()->grab().toImage();
        return shown.pixelColor(QPoint(cell.right() - 3, cell.top() + 2) * shown.devicePixelRatio());
    };
    EXPECT_EQ(colourAt(0, 1), g.prefColors[DisplayHeader]);
    EXPECT_EQ(colourAt(0, 0), g.prefColors[DisplayHeader]);
    // Clicking the title row loads it, but it keeps the header colour.
    clickRow(0);
    EXPECT_EQ(colourAt(0, 1), g.prefColors[DisplayHeader]);
    // A character being edited shows the highlight.
    clickRow(1);
    EXPECT_EQ(colourAt(1, 1), list()->highlightColor());
}

TEST_F(PTControlPanelTest, ARowIsPaintedAsATitleWhenItsMarkerContainsHeader)
{
    struct Case
    {
        const char *marker;
        bool title;
    };
    // The marker counts as a title when it contains "Header" in any letter case: "header" and "Sub
    // Header 2" do, while "Head" and a number do not.
    const Case cases[] = {{"Header", true}, {"header", true}, {"Sub Header 2", true}, {"Head", false}, {"23", false}};
    const GlobalState &g = globalModule();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.marker);
        // Each case reopens a one-row list, so the earlier cases leave nothing behind.
        open(QByteArray("true\tGroup\t") + c.marker + "\t5\t30\t40\t12\t8\t\n");
        const QRect cell = list()->cellRect(0, 1);
        const QImage shown = list()->viewport()->grab().toImage();
        const QColor colour = shown.pixelColor(QPoint(cell.right() - 3, cell.top() + 2) * shown.devicePixelRatio());
        EXPECT_EQ(colour == g.prefColors[DisplayHeader], c.title);
    }
}
