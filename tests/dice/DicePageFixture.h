#pragma once

#include "DiceTestSupport.h"
#include "shell/CommandsFixture.h"

#include "dice/DiceRollerPage.h"
#include "dice/MiniDice.h"

#include <QComboBox>
#include <QTest>

// The main window started up and in front with the Dice Roller page shown
// and its settings box open, as the user sees it before a roll.
class DicePage : public CommandsTest
{
protected:
    void SetUp() override
    {
        CommandsTest::SetUp();
        showPage(brevicor::Main::PageDiceRoller);
        page = main->diceRollerPage();
        page->showSettingsBox(true);
    }

    // The page's controls, where the user reaches them.
    brevicor::DiceRollerPageControls &controls() const { return main->diceRollerPage()->controls(); }

    // --- The number fields, edited as the user does.
    void clickCaption(int index) { QTest::mouseClick(controls().DiceStatic[index], Qt::LeftButton, {}, QPoint(4, 4)); }
    void typeInto(int index, const QString &keys) { QTest::keyClicks(controls().DiceEdit[index], keys); }
    void press(int index, Qt::Key key) { QTest::keyClick(controls().DiceEdit[index], key); }
    QString valueCaption(int index) const { return controls().DiceStatic[index]->text(); }
    QString editText(int index) const { return controls().DiceEdit[index]->text(); }
    bool fieldOpen(int index) const { return main->diceNumberFieldOpen(index); }

    void clickRollButton(int index)
    {
        QTest::mouseClick(controls().DiceRollButton[index], Qt::LeftButton, {}, QPoint(10, 10));
    }
    // A check box or radio button clicked by the user.
    static void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, 10)); }

    // --- Lists.
    static QList<brevicor::DiceOutputRow> shownRows(const brevicor::ListBox *list)
    {
        QList<brevicor::DiceOutputRow> rows;
        for (int row = 0; row < list->rowCount(); ++row)
            rows.append(
                {list->cell(row, 0), list->cellBold(row, 0), bool(list->cellAlignment(row, 0) & Qt::AlignHCenter)});
        return rows;
    }
    static QStringList shownTexts(const brevicor::ListBox *list) { return brevicor::test::texts(shownRows(list)); }

    static QPoint cellCentre(const brevicor::ListBox *list, int row) { return list->cellRect(row, 0).center(); }
    static void clickRow(brevicor::ListBox *list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(list, row));
    }
    // A double click as the window system delivers it: two presses, the
    // second one reported as a double click.
    static void doubleClickRow(brevicor::ListBox *list, int row)
    {
        QWidget *viewport = list->viewport();
        const QPoint pos = cellCentre(list, row);
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pos);
    }

    // A preset row of 16 cells: name, dice, rolls, plus/minus, modifier,
    // Half Die, Killing, the five options, direction, size, kind, value.
    static QStringList preset(const char *name, const char *dice, const char *rolls = "1", const char *adds = "0",
                              const char *modifier = "-1", const char *half = "False", const char *killing = "False",
                              std::initializer_list<const char *> options = {"True", "True", "False", "True", "True"},
                              const char *direction = "0", const char *size = "0", const char *kind = "0",
                              const char *value = "8")
    {
        QStringList cells{QString::fromLatin1(name),   QString::fromLatin1(dice),     QString::fromLatin1(rolls),
                          QString::fromLatin1(adds),   QString::fromLatin1(modifier), QString::fromLatin1(half),
                          QString::fromLatin1(killing)};
        for (const char *option : options)
            cells.append(QString::fromLatin1(option));
        cells << QString::fromLatin1(direction) << QString::fromLatin1(size) << QString::fromLatin1(kind)
              << QString::fromLatin1(value);
        return cells;
    }
    static QStringList headerRow(const char *title)
    {
        QStringList cells{QString::fromLatin1(title), QStringLiteral("Header")};
        while (cells.size() < 16)
            cells.append(QString());
        return cells;
    }
    static QStringList spacerRow() { return QStringList(16, QString()); }

    void setPresets(const QList<QStringList> &rows)
    {
        controls().QuickRollList->removeAllRows();
        for (const QStringList &cells : rows)
            controls().QuickRollList->addRow(cells);
    }

    bool diceRollsChanged() const { return main->Files.Changed(brevicor::FileKindDiceRolls); }

    brevicor::DiceRollerPage *page = nullptr;
};
