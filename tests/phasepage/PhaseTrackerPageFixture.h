#pragma once

#include "shell/CommandsFixture.h"

#include "core/GlobalState.h"
#include "phase/Phases.h"
#include "phase/TrackerRow.h"
#include "phasepage/PhaseTrackerPage.h"
#include "widgets/EditField.h"
#include "widgets/ListBox.h"
#include "widgets/PictureButton.h"
#include "widgets/SelectAllField.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace brevicor::test {

// The main window started up with the Phase Tracker page in front and a
// character list put in place the way a control panel's Load List puts it.
class PhaseTrackerPageTest : public CommandsTest
{
protected:
    void SetUp() override
    {
        CommandsTest::SetUp();
        showPage(Main::PagePhaseTracker);
        page = main->phaseTrackerPage();
        globalModule().ticks.setManual(1000);
    }

    void TearDown() override
    {
        scripted().checkAllAnswersUsed();
        CommandsTest::TearDown();
    }

    static Phases &pt() { return *globalModule().PT; }
    static CIDictionary<QString> &modifiers() { return *globalModule().PHASEMODIFIERS; }

    // A character as Load List writes it: every stat "start:start", flags of
    // its SPD, state "Normal::0", no OCV, DCV or reminders.
    static TrackerRow character(const QString &name, int dex, int spd, int stun = 30, const QString &notes = {})
    {
        auto both = [](int value) { return QString::number(value) + QLatin1Char(':') + QString::number(value); };
        TrackerRow row(QStringList{name, both(dex), both(spd), both(stun), both(25), both(10), both(6),
                                   notes + TrackerRow::NotesSeparator + notes, TrackerRow::NormalState});
        row.setSegmentFlagsForSpd(spd);
        return row;
    }
    static TrackerRow header(const QString &title) { return TrackerRow(QStringList{title, TrackerRow::HeaderMarker}); }
    static TrackerRow spacer() { return TrackerRow(); }

    // A cell changed as a loaded record or a dialog changes it, the list
    // told. No refresh.
    static void setCell(int row, int cell, const QString &text)
    {
        QList<TrackerRow> rows = pt().Rows;
        rows[row].setCell(cell, text);
        pt().replaceRows(rows);
    }
    static void setState(int row, const QString &state) { setCell(row, TrackerRow::State, state); }

    // The rows in place and the segment list filled, as after Load List.
    void load(const QList<TrackerRow> &rows)
    {
        pt().replaceRows(rows);
        pt().WhoGoes();
    }
    // Characters of DEX 14 acting in every segment, at segment 5 of turn 2,
    // each put into a Character Actions state: its label and the list row
    // that writes it.
    void loadInStates(const QStringList &names, const QList<std::pair<QString, int>> &states)
    {
        QList<TrackerRow> rows;
        for (const QString &name : names)
            rows.append(character(name, 14, 12));
        load(rows);
        pt().CurrentPhase = 5;
        pt().CurrentTurn = 2;
        for (int row = 0; row < int(names.size()) && row < int(states.size()); ++row)
            pt().applyCharacterAction(row, states.at(row).first, states.at(row).second);
    }
    // The four characters of a typical fight, all acting in every segment.
    void loadFour()
    {
        load({character(QStringLiteral("Ace"), 23, 12), character(QStringLiteral("Bolt"), 18, 12),
              character(QStringLiteral("Cog"), 18, 12), character(QStringLiteral("Dart"), 10, 12)});
    }

    // --- What the page shows.
    PhaseTrackerPageControls &controls() const { return main->phaseTrackerPage()->controls(); }
    ListBox *segments() const { return controls().PTPhases; }
    ListBox *characters() const { return controls().PTList; }
    QStringList segmentTexts() const
    {
        QStringList out;
        for (int row = 0; row < segments()->rowCount(); ++row)
            out.append(segments()->cell(row, 0));
        return out;
    }
    int segmentRowOf(const QString &text) const { return int(segmentTexts().indexOf(text)); }
    QStringList characterNames() const
    {
        QStringList out;
        for (int row = 0; row < characters()->rowCount(); ++row)
            out.append(characters()->cell(row, 0));
        return out;
    }
    // All 24 cells of a row of the character list.
    QStringList listCells(int row) const
    {
        QStringList out;
        for (int cell = 0; cell < TrackerRow::CellCount; ++cell)
            out.append(characters()->cell(row, cell));
        return out;
    }
    QString turnCaption() const { return controls().PTPhaseStatic[0]->text(); }
    QString segmentCaption() const { return controls().PTPhaseStatic[1]->text(); }
    QStringList statCaptions() const
    {
        QStringList out;
        for (int i : PhaseTrackerPageControls::StatIndexes)
            out.append(controls().PTStaticField[i]->text());
        return out;
    }
    bool anyStatCaptionEnabled() const
    {
        for (int i : PhaseTrackerPageControls::StatIndexes)
            if (controls().PTStaticField[i]->isEnabled() || controls().PTHeader[i]->isEnabled())
                return true;
        return false;
    }
    // The colours and weight the segment list paints a row in.
    ListBox::CellPaint segmentPaint(int row, int column = 0) const
    {
        // Starting as the list starts each paint: from the cell's own bold.
        ListBox::CellPaint paint;
        paint.bold = segments()->cellBold(row, column);
        page->PTPhases_CellBackgroundPaint(row, column, paint);
        page->PTPhases_CellTextPaint(row, column, paint);
        return paint;
    }

    // --- What the user does.
    void clickSegment(int row, bool contextual = false)
    {
        ASSERT_GE(row, 0);
        QTest::mouseClick(segments()->viewport(), contextual ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier,
                          segments()->cellRect(row, 0).center());
    }
    void clickCharacter(int row, bool contextual = false)
    {
        ASSERT_GE(row, 0);
        QTest::mouseClick(characters()->viewport(), contextual ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier,
                          characters()->cellRect(row, 0).center());
    }
    static void press(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }
    // A click on an empty stretch of the page.
    void clickPageBackground()
    {
        QTest::mouseClick(main->pageWidget(Main::PagePhaseTracker), Qt::LeftButton, {}, {300, 20});
    }

    // Opens a caption's field, which selects its text, and types over it;
    // with Return after it, the edit ends.
    static void typeInPlace(QLabel *caption, EditField *edit, const QString &text)
    {
        press(caption);
        ASSERT_TRUE(edit->isVisible());
        ASSERT_TRUE(edit->hasFocus());
        QTest::keyClicks(edit, text);
    }
    static void editInPlace(QLabel *caption, EditField *edit, const QString &text)
    {
        typeInPlace(caption, edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    void typeStat(int index, const QString &text)
    {
        typeInPlace(controls().PTStaticField[index], controls().PTEditField[index], text);
    }
    void editStat(int index, const QString &text)
    {
        editInPlace(controls().PTStaticField[index], controls().PTEditField[index], text);
    }
    void typeClock(int index, const QString &text)
    {
        typeInPlace(controls().PTPhaseStatic[index], controls().PTPhaseEdit[index], text);
    }
    void editClock(int index, const QString &text)
    {
        editInPlace(controls().PTPhaseStatic[index], controls().PTPhaseEdit[index], text);
    }

    PhaseTrackerPage *page = nullptr;
};

} // namespace brevicor::test
