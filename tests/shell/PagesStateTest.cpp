/*
 * Checks the state the tool pages are in right after construction, with every page built by
 * withEveryPage. This covers captions, fonts, enabled and hidden flags, initial checks and radio
 * choices, edit-field length limits and colours, list columns and rows, pictures on buttons and
 * logos, and the hit-location popup's items. Further tests show the window to check that captions
 * fit their controls, that clicks reach the right one of two overlapping controls, and that
 * separate radio pairs stay independent. shownText reads the caption from whichever kind of widget
 * it is given, and the looks table pairs object names with their expected caption, font and flags.
 */
#include "MainWindowFixture.h"
#include "generators/GameManagerPage.h"
#include "generators/InspirationPage.h"
#include "generators/NameMakerPage.h"
#include "phasepage/PhaseTrackerPage.h"

#include "dice/DiceRollerPage.h"
#include "widgets/EditField.h"
#include "widgets/ListBox.h"
#include "widgets/Pictures.h"
#include "widgets/SelectAllField.h"
#include "widgets/SystemFont.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using namespace brevicor;

namespace {

class PagesState : public MainWindowTest
{
};

// Tries each widget kind in turn. Any other widget, such as a combo box or list, yields an empty
// string, which is why DiceHitPopup expects no text.
QString shownText(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(w))
        return group->title();
    return QString();
}

// One row per control checked by CaptionsFontsAndStatesAfterConstruction; a pixels value of 0
// skips the font checks, as for DiceRollerHide.
struct Look
{
    const char *name;
    const char *text;
    int pixels; // the "System N" size
    bool bold;
    bool enabled;
    // Compared with isHidden, which reports only an explicit hide; the window is never shown in
    // that test, so visibility would say nothing.
    bool hidden;
};

// Captions, fonts and states right after construction.
const Look looks[] = {
    {"GMHeader2", "Data Files List Directory", 14, true, true, false},
    {"GMHeader1", "Information Display", 14, true, true, false},
    {"NameMakerHeader0", "Name Maker Control Panel", 14, true, true, false},
    {"NameMakerHeader3", "People", 14, true, true, false},
    {"NameMakerHeader10", "Super Hero\nItem Namer", 18, true, true, false},
    {"NMButtonText0", "Standard", 16, true, true, false},
    {"NMButtonText1", "Super Hero", 14, false, true, false},
    {"NMButtonText7", "Custom Lists", 14, false, true, false},
    {"NMStandardCheck0", "Male", 14, true, true, false},
    {"NMStandardCheck1", "Female", 14, true, true, false},
    {"NMSuperCheck", "Modify Names", 14, true, true, false},
    {"NMSuperGroup", "Name Type", 14, true, true, false},
    {"NMHeroRadio2", "Occupations", 14, true, true, false},
    {"NMSuperThingsRadio2", "Power Namer", 14, true, true, false},
    {"NMPowerNamerEdit", "", 12, false, false, false},
    {"NMFantasyThingsRadio4", "Town Names", 14, true, true, false},
    {"NMSpaceHeroRadio3", "Weapon Names", 14, true, true, false},
    {"InspirationHeader2", "Inspiration", 14, true, true, false},
    {"InspirationHeader0", "Inspiration Output", 14, true, true, false},
    {"InspirationButtonText0", "Plot Seeds", 16, true, true, false},
    {"InspirationButtonText3", "NPC Aid", 14, false, true, false},
    {"PTHeader12", "Segment", 18, true, true, false},
    {"PTPhaseStatic1", "12", 24, true, true, false},
    {"PTPhaseEdit1", "12", 24, true, true, true},
    {"PTHeader11", "Turn", 16, true, true, false},
    {"PTPhaseStatic0", "0", 16, true, true, false},
    {"PTPhaseEdit0", "0", 16, true, true, true},
    {"PTHeader8", "Character List", 24, true, true, false},
    {"PTHeader7", "Notes", 12, true, true, false},
    {"PTHeader1", "DEX", 12, true, true, false},
    {"PTHeader3", "STUN", 12, true, true, false},
    {"PTHeader10", "DCV", 12, true, true, false},
    {"PTStaticField1", "---", 18, true, false, false},
    {"PTStaticField10", "---", 18, true, false, false},
    {"PTEditField5", "", 18, true, true, true},
    {"DiceControlHeader6", "Dice Roll Output", 14, true, true, false},
    {"DiceControlHeader7", "Dice Presets", 14, true, true, false},
    {"DiceGroupBox0", "Quick Rolls", 14, true, true, false},
    {"DiceRollerHide", "", 0, false, true, true},
    {"DiceGroupBox2", "", 14, true, true, true},
    {"DiceQuickRollRadio0", "Combat", 12, true, true, false},
    {"DiceQuickRollRadio1", "Skill/Activation", 12, true, true, false},
    {"DiceControlHeader8", "Attacker's OCV", 12, true, true, false},
    {"DiceStatic4", "8", 18, true, true, false},
    {"DiceEdit4", "", 18, true, true, true},
    {"DiceControlHeader0", "Dice", 16, true, true, false},
    {"DiceControlHeader1", "Rolls", 16, true, true, false},
    {"DiceStatic0", "3", 16, true, true, false},
    {"DiceStatic1", "1", 16, true, true, false},
    {"HalfDieCheckBox", "Half Die", 12, true, true, false},
    {"KillingCheckBox", "Killing", 12, true, true, false},
    {"DiceControlHeader2", "Plus/Minus", 12, true, true, false},
    {"DiceControlHeader3", "Stun Multiplier", 12, true, false, false},
    {"DiceStatic2", "0", 16, true, true, false},
    {"DiceControlHeader13", "1d6", 16, true, false, false},
    {"DiceStatic3", "-1", 16, true, false, false},
    {"DiceEdit3", "-1", 16, true, true, true},
    {"DiceOutput0", "Stun/Dice Total", 12, true, true, false},
    {"DiceOutput5", "Sort", 12, true, false, false},
    {"EachGroupBox", "", 12, false, false, false},
    {"DiceEachDirection0", "Explosion", 12, false, false, false},
    {"DiceEachDirection1", "Dice Only", 12, false, false, false},
    {"HeaderGroupBox", "", 12, false, true, false},
    {"DiceHeader0", "Large", 12, false, true, false},
    {"DiceHeader1", "Small", 12, false, true, false},
    {"DiceControlHeader4", "Hit Locations", 12, true, false, false},
    {"DiceHitPopup", "", 12, false, false, false},
};

} // namespace

TEST_F(PagesState, CaptionsFontsAndStatesAfterConstruction)
{
    Main *main = test::withEveryPage(Main::instance());
    for (const Look &l : looks) {
        SCOPED_TRACE(l.name);
        auto *w = main->findChild<QWidget *>(QString::fromLatin1(l.name));
        // An unknown name ends the test before the null widget is used.
        ASSERT_TRUE(w);
        // Captions are compared exactly, line breaks included, as in the two-line
        // NameMakerHeader10.
        EXPECT_EQ(shownText(w), QString::fromLatin1(l.text));
        if (l.pixels > 0) {
            // A label lower than its font's line may take a slightly smaller
            // size, so its caption is not cut off.
            const bool low =
                qobject_cast<QLabel *>(w) && w->height() < QFontMetrics(systemFont(l.pixels, l.bold)).height();
            // For example, a 10-pixel-high label asked for a 12-pixel font whose line is taller
            // than 10 counts as low, and its font may then be 8 to 12 pixels.
            if (low) {
                EXPECT_LE(w->font().pixelSize(), l.pixels);
                EXPECT_GE(w->font().pixelSize(), l.pixels - 4);
            } else {
                EXPECT_EQ(w->font().pixelSize(), l.pixels);
            }
            // Boldness is checked even for a low label, whose size alone may differ.
            EXPECT_EQ(w->font().bold(), l.bold);
        }
        EXPECT_EQ(w->isEnabled(), l.enabled);
        EXPECT_EQ(w->isHidden(), l.hidden);
    }
}

TEST_F(PagesState, ChecksAndRadioChoicesStartAsDesigned)
{
    Main *main = test::withEveryPage(Main::instance());
    EXPECT_TRUE(main->nameMakerPage()->controls().NMStandardCheck[0]->isChecked() &&
                main->nameMakerPage()->controls().NMStandardCheck[1]->isChecked());
    EXPECT_FALSE(main->nameMakerPage()->controls().NMSuperCheck->isChecked());
    EXPECT_TRUE(main->nameMakerPage()->controls().NMHeroRadio[0]->isChecked());
    EXPECT_TRUE(main->nameMakerPage()->controls().NMSuperThingsRadio[0]->isChecked());
    EXPECT_TRUE(main->nameMakerPage()->controls().NMFantasyThingsRadio[0]->isChecked());
    EXPECT_TRUE(main->nameMakerPage()->controls().NMSpaceHeroRadio[0]->isChecked());
    EXPECT_TRUE(main->diceRollerPage()->controls().DiceQuickRollRadio[0]->isChecked());
    EXPECT_TRUE(main->diceRollerPage()->controls().DiceEachDirection[0]->isChecked());
    EXPECT_TRUE(main->diceRollerPage()->controls().DiceHeader[0]->isChecked());
    EXPECT_FALSE(main->diceRollerPage()->controls().HalfDieCheckBox->isChecked());
    EXPECT_FALSE(main->diceRollerPage()->controls().KillingCheckBox->isChecked());
    // Index i is DiceOutput[i]; only DiceOutput2 starts unchecked.
    const bool outputs[6] = {true, true, false, true, true, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(main->diceRollerPage()->controls().DiceOutput[i]->isChecked(), outputs[i]) << i;
}

TEST_F(PagesState, TheThreeDiceRadioPairsAreIndependent)
{
    Main *main = test::withEveryPage(Main::instance());
    // The window is shown so the clicks below reach visible radios.
    main->show();
    main->setPage(Main::PageDiceRoller);
    // Opens the settings box, which starts hidden, so the DiceHeader radios inside it can be
    // clicked.
    main->diceRollerPage()->DiceRollerSetting_MouseUp();
    // Choosing the second radio of one pair must leave the other two pairs on their first choices.
    // The Quick Rolls click after it checks the same thing the other way round.
    QTest::mouseClick(main->diceRollerPage()->controls().DiceHeader[1], Qt::LeftButton);
    EXPECT_TRUE(main->diceRollerPage()->controls().DiceHeader[1]->isChecked());
    EXPECT_FALSE(main->diceRollerPage()->controls().DiceHeader[0]->isChecked());
    EXPECT_TRUE(main->diceRollerPage()->controls().DiceQuickRollRadio[0]->isChecked());
    EXPECT_TRUE(main->diceRollerPage()->controls().DiceEachDirection[0]->isChecked());
    QTest::mouseClick(main->diceRollerPage()->controls().DiceQuickRollRadio[1], Qt::LeftButton);
    EXPECT_TRUE(main->diceRollerPage()->controls().DiceQuickRollRadio[1]->isChecked());
    EXPECT_TRUE(main->diceRollerPage()->controls().DiceHeader[1]->isChecked());
}

TEST_F(PagesState, EditFieldsTakeTheirDocumentedNumberOfCharacters)
{
    Main *main = test::withEveryPage(Main::instance());
    const struct
    {
        EditField *field;
        int most;
    } cases[] = {
        {main->phaseTrackerPage()->controls().PTEditField[1], 3},
        {main->phaseTrackerPage()->controls().PTEditField[2], 2},
        {main->phaseTrackerPage()->controls().PTEditField[3], 3},
        {main->phaseTrackerPage()->controls().PTEditField[4], 3},
        {main->phaseTrackerPage()->controls().PTEditField[5], 2},
        {main->phaseTrackerPage()->controls().PTEditField[6], 2},
        {main->phaseTrackerPage()->controls().PTEditField[9], 2},
        {main->phaseTrackerPage()->controls().PTEditField[10], 2},
        {main->phaseTrackerPage()->controls().PTPhaseEdit[0], 3},
        {main->phaseTrackerPage()->controls().PTPhaseEdit[1], 3},
        {main->diceRollerPage()->controls().DiceEdit[0], 2},
        {main->diceRollerPage()->controls().DiceEdit[1], 2},
        {main->diceRollerPage()->controls().DiceEdit[2], 3},
        {main->diceRollerPage()->controls().DiceEdit[3], 3},
        {main->diceRollerPage()->controls().DiceEdit[4], 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString());
        // Several of these fields start hidden; showing and clearing each one gives every field
        // the same empty start.
        c.field->show();
        c.field->clear();
        // Typing five digits leaves 12 in a field that takes two characters and 123 in one that
        // takes three.
        QTest::keyClicks(c.field, QStringLiteral("12345"));
        EXPECT_EQ(c.field->text(), QStringLiteral("12345").left(c.most));
        // The look of a value being edited in its place.
        EXPECT_EQ(c.field->palette().color(QPalette::Text), QColor(0xFF, 0, 0));
        EXPECT_EQ(c.field->palette().color(QPalette::Base), QColor(Qt::white));
    }
}

TEST_F(PagesState, MissingArrayMembersStayEmpty)
{
    Main *main = test::withEveryPage(Main::instance());
    // Arrays are indexed by the number in the control's name, so slots with no control stay null.
    // PTHeader starts at 1, and the Phase Tracker fields skip 0, 7 and 8.
    EXPECT_FALSE(main->phaseTrackerPage()->controls().PTHeader[0]);
    for (int i : {0, 7, 8}) {
        EXPECT_FALSE(main->phaseTrackerPage()->controls().PTStaticField[i]) << i;
        EXPECT_FALSE(main->phaseTrackerPage()->controls().PTEditField[i]) << i;
    }
    for (int i : {5, 9, 10, 11, 12})
        EXPECT_FALSE(main->diceRollerPage()->controls().DiceControlHeader[i]) << i;
    EXPECT_FALSE(main->diceRollerPage()->controls().DiceGroupBox[1]);
    EXPECT_FALSE(main->inspirationPage()->controls().InspirationHeader[1]);
    EXPECT_FALSE(main->gameManagerPage()->controls().GMHeader[0]);
    // StatIndexes lists the slots that do hold stat fields, and each of those fields reports its
    // own slot through index().
    for (int i : PhaseTrackerPageControls::StatIndexes)
        EXPECT_EQ(main->phaseTrackerPage()->controls().PTStaticField[i]->index(), i);
}

TEST_F(PagesState, ListsStartWithTheirColumnsTitleRowsAndListedFiles)
{
    Main *main = test::withEveryPage(Main::instance());
    // Start-up lists the notes folder of the data folder.
    const int notes = int(QDir(main->Files.SaveFileLocation(FileKindGameManagerRoot))
                              .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                              .size());
    // The expected Game Manager row count is the number of entries in that folder, files and
    // folders alike, without . and .. entries. The folder must hold at least one entry, or the row
    // check would prove nothing.
    ASSERT_GT(notes, 0);
    // widths is the list's columnWidths string exactly as it was set up.
    const struct
    {
        ListBox *list;
        int columns;
        const char *widths;
        int rows;
    } cases[] = {
        {main->gameManagerPage()->controls().GMFileList, 4, "100%", notes},
        {main->nameMakerPage()->controls().NMControlList[0], 2, "30", 3},
        {main->nameMakerPage()->controls().NMControlList[3], 2, "30", 2},
        {main->nameMakerPage()->controls().NameMakerOutput, 1, "275", 1},
        {main->nameMakerPage()->controls().NameMakerMyList, 1, "260", 1},
        {main->inspirationPage()->controls().InspirationListBox, 2, "30", 3},
        {main->phaseTrackerPage()->controls().PTPhases, 2, "100%", 0},
        {main->phaseTrackerPage()->controls().PTList, 24, "100%", 0},
        {main->diceRollerPage()->controls().DiceRollOutput, 1, "100%", 0},
        {main->diceRollerPage()->controls().QuickRollList, 16, "100%", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list->objectName().toStdString());
        EXPECT_EQ(c.list->columnCount(), c.columns);
        EXPECT_EQ(c.list->columnWidths(), QString::fromLatin1(c.widths));
        EXPECT_EQ(c.list->rowCount(), c.rows);
        // No list starts with a row selected.
        EXPECT_EQ(c.list->selectedRow(), -1);
    }
    EXPECT_EQ(main->nameMakerPage()->controls().NameMakerOutput->cell(0, 0),
              QStringLiteral("Double Click To Move To 'My List'"));
    EXPECT_TRUE(main->nameMakerPage()->controls().NameMakerOutput->cellBold(0, 0));
    // Only the horizontal part of the alignment is compared, so any vertical flag is ignored.
    EXPECT_EQ(main->nameMakerPage()->controls().NameMakerOutput->cellAlignment(0, 0) & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_EQ(main->nameMakerPage()->controls().NameMakerMyList->cell(0, 0), QStringLiteral("Double Click To Remove"));
    EXPECT_TRUE(main->nameMakerPage()->controls().NameMakerMyList->cellBold(0, 0));
    EXPECT_EQ(main->nameMakerPage()->controls().NameMakerPagePanel->currentIndex(), 0);
    // Start-up's loaders have listed the shipped files, and the Inspiration
    // list came alive with them.
    EXPECT_TRUE(main->inspirationPage()->controls().InspirationListBox->isEnabled());
}

TEST_F(PagesState, ListsWithHiddenColumnsShowOnlyColumnZero)
{
    // Builds every page, so each list can be filled below.
    Main *main = test::withEveryPage(Main::instance());
    main->show();
    for (ListBox *list : {main->phaseTrackerPage()->controls().PTList, main->diceRollerPage()->controls().QuickRollList,
                          main->gameManagerPage()->controls().GMFileList}) {
        SCOPED_TRACE(list->objectName().toStdString());
        QStringList cells;
        for (int i = 0; i < list->columnCount(); ++i)
            cells << QStringLiteral("cell %1").arg(i);
        // Refills each list with one row holding a cell per column. Only column 0 gets a width,
        // yet the last cell still reads back, so hidden columns keep their data.
        list->removeAllRows();
        list->addRow(cells);
        EXPECT_GT(list->columnWidth(0), 0);
        for (int i = 1; i < list->columnCount(); ++i)
            EXPECT_EQ(list->columnWidth(i), 0) << i;
        EXPECT_EQ(list->cell(0, list->columnCount() - 1), cells.last());
    }
}

TEST_F(PagesState, CanvasesShowTheirPictures)
{
    Main *main = test::withEveryPage(Main::instance());
    const struct
    {
        PictureButton *button;
        QPixmap picture;
    } buttons[] = {
        {main->nameMakerPage()->controls().NameMakerButton[0], Pictures::NMButtonSelected()},
        {main->nameMakerPage()->controls().NameMakerButton[5], Pictures::NMButtonNormal()},
        {main->nameMakerPage()->controls().NMMakeButton, Pictures::namemakerbutton()},
        {main->inspirationPage()->controls().InspirationButton[0], Pictures::NMButtonSelected()},
        {main->inspirationPage()->controls().InspirationButton[4], Pictures::NMButtonNormal()},
        {main->inspirationPage()->controls().InspirationStartButton, Pictures::lightbulbbutton()},
        {main->phaseTrackerPage()->controls().PhaseTrackerLast, Pictures::lastphasenormal()},
        {main->phaseTrackerPage()->controls().PTMiddle, Pictures::middlephase()},
        {main->phaseTrackerPage()->controls().PhaseTrackerNext, Pictures::nextphasenormal()},
        {main->diceRollerPage()->controls().DiceRollButton[0], Pictures::PairOfDice()},
        {main->diceRollerPage()->controls().DiceRollButton[1], Pictures::PairOfDice()},
        {main->diceRollerPage()->controls().DiceRollerSetting, Pictures::DiceRollerSettingsDown()},
        {main->diceRollerPage()->controls().DiceRollerHide, Pictures::DiceRollerHideDown()},
    };
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.button->objectName().toStdString());
        // cacheKey matches only when the button holds the very pixmap the Pictures accessor
        // returns, not merely one that looks the same. This also needs each accessor to hand back
        // the same pixmap on every call.
        EXPECT_EQ(b.button->picture().cacheKey(), b.picture.cacheKey());
    }
    const struct
    {
        QLabel *canvas;
        QPixmap picture;
    } canvases[] = {
        {main->gameManagerPage()->controls().GMLogo, Pictures::GameManager()},
        {main->nameMakerPage()->controls().NMLogo, Pictures::MainNameMaker()},
        {main->inspirationPage()->controls().Canvas1, Pictures::InspirationHead()},
        {main->phaseTrackerPage()->controls().PTLogo, Pictures::PhaseTrackerHead()},
        {main->diceRollerPage()->controls().DiceLogo, Pictures::MainDice()},
    };
    for (const auto &c : canvases) {
        SCOPED_TRACE(c.canvas->objectName().toStdString());
        EXPECT_EQ(c.canvas->pixmap().cacheKey(), c.picture.cacheKey());
    }
    // The words strip starts with no picture.
    EXPECT_TRUE(main->phaseTrackerPage()->controls().PhaseTrackerWords->pixmap().isNull());
}

TEST_F(PagesState, EveryCaptionFitsItsWidth)
{
    Main *main = test::withEveryPage(Main::instance());
    main->show();
    for (int page : {0, 1, 2, 3, 4}) {
        // findChildren is recursive, so controls on inner pages and inside group boxes are
        // included.
        for (QWidget *w : main->pageWidget(page)->findChildren<QWidget *>()) {
            const QString text = shownText(w);
            // Controls with no caption, group boxes and line edits are left out.
            if (text.isEmpty() || qobject_cast<QGroupBox *>(w) || qobject_cast<QLineEdit *>(w))
                continue;
            SCOPED_TRACE(w->objectName().toStdString());
            int widest = 0;
            // A multi-line caption is measured by its widest line.
            for (const QString &line : text.split(QLatin1Char('\n')))
                widest = qMax(widest, w->fontMetrics().horizontalAdvance(line));
            // Labels are checked against their contents rectangle; every other widget, such as a
            // button or check box, against its size hint's width.
            if (qobject_cast<QLabel *>(w)) {
                EXPECT_LE(widest, w->contentsRect().width());
                if (!text.contains(QLatin1Char('\n'))) {
                    // The ink of the line, centred as the label draws it.
                    const QFontMetrics metrics = w->fontMetrics();
                    // A single-line label's text is drawn vertically centred, so the baseline is
                    // the contents top plus half the spare height plus the ascent. For example,
                    // contents 20 high starting at 0 with a 16-pixel line and ascent 13 give a
                    // baseline of 15. The ink from tightBoundingRect, measured from that baseline,
                    // must stay between 0 and the label's height.
                    const QRect inside = w->contentsRect();
                    const double baseline =
                        inside.top() + (inside.height() - metrics.height()) / 2.0 + metrics.ascent();
                    const QRect ink = metrics.tightBoundingRect(text);
                    EXPECT_GE(baseline + ink.top(), 0);
                    EXPECT_LE(baseline + ink.top() + ink.height(), w->height());
                }
            } else
                EXPECT_LE(w->sizeHint().width(), w->width());
        }
    }
}

TEST_F(PagesState, TheWordsStripLeavesClicksToTheSegmentListAtRest)
{
    Main *main = test::withEveryPage(Main::instance());
    main->show();
    main->setPage(Main::PagePhaseTracker);
    // Inside both the list (117 to 327) and the strip (300 to 330).
    QWidget *hit = main->content()->childAt(QPoint(100, 320));
    // childAt returns the topmost widget under the point. Landing inside PTPhases rather than on
    // the strip shows the strip lets that click through.
    ASSERT_TRUE(hit);
    EXPECT_TRUE(main->phaseTrackerPage()->controls().PTPhases->isAncestorOf(hit));
}

TEST_F(PagesState, ATabCaptionPassesItsClickToItsTab)
{
    Main *main = test::withEveryPage(Main::instance());
    main->show();
    main->setPage(Main::PageNameMaker);
    // Spies on the tab button's mouseUp signal; a click on the caption label placed over the
    // button must emit it exactly once.
    QSignalSpy nameMakerTab(main->nameMakerPage()->controls().NameMakerButton[2], &PictureButton::mouseUp);
    QTest::mouseClick(main->nameMakerPage()->controls().NMButtonText[2], Qt::LeftButton);
    EXPECT_EQ(nameMakerTab.count(), 1);

    main->setPage(Main::PageInspiration);
    QSignalSpy inspirationTab(main->inspirationPage()->controls().InspirationButton[3], &PictureButton::mouseUp);
    QTest::mouseClick(main->inspirationPage()->controls().InspirationButtonText[3], Qt::LeftButton);
    EXPECT_EQ(inspirationTab.count(), 1);
}

TEST_F(PagesState, TheHitLocationPopupListsItsRowsAndStartsOnRandom)
{
    Main *main = test::withEveryPage(Main::instance());
    const QStringList rows = {
        "Random",    "-- Locations --", "Head",     "Hands",   "Arms", "Shoulders",          "Chest",
        "Stomach",   "Vitals",          "Thighs",   "Legs",    "Feet", "-- Placed Shots --", "Head Shot",
        "High Shot", "Body Shot",       "Low Shot", "Leg Shot"};
    // The count is asserted first, so itemText is never asked for a row past the end.
    ASSERT_EQ(main->diceRollerPage()->controls().DiceHitPopup->count(), rows.size());
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(main->diceRollerPage()->controls().DiceHitPopup->itemText(i), rows[i]);
    // Index 0, "Random", is the starting choice.
    EXPECT_EQ(main->diceRollerPage()->controls().DiceHitPopup->currentIndex(), 0);
}
