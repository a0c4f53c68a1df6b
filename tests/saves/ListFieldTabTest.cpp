// Every field whose text goes into a tab-separated list file takes a TAB
// typed or pasted into it as a blank at once: the field shows what the file
// will keep, and a field that takes only digits takes nothing.

#include "UnsavedWorkFixture.h"

#include "panels/DiceControlField.h"
#include "support/TabEntry.h"
#include "widgets/TextField.h"

#include <QLineEdit>

using namespace brevicor;
using test::TabWay;

namespace {

// Declared ahead so that FieldCase can hold a function taking the fixture before the fixture's
// class is written.
class ListFieldTab;

// One field whose text goes into a list file: how to reach it, the text typed before the TAB and
// after it, and the text the field must then show. For a text field "Da", TAB, "rt" shows "Da rt";
// for a digits-only field "4", TAB, "5" shows "45", because the TAB is dropped rather than turned
// into a blank.
struct FieldCase
{
    const char *name;
    // Opens the window and returns the field.
    QWidget *(*open)(ListFieldTab &);
    const char *before;
    const char *after;
    const char *shown; // the field's text afterwards
};

// A field together with the way the TAB reaches it, typed or pasted.
struct Case
{
    FieldCase field;
    TabWay way;
};

// Names a failing case by its field and its TAB way rather than by the bytes of the struct.
void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.field.name << tabWayName(c.way);
}

class ListFieldTab : public test::UnsavedWorkTest, public testing::WithParamInterface<Case>
{
public:
    // Index 0 gives the name field; any other index picks an entry of PTControlEdit. The cast
    // gives both arms of the choice the same type.
    QWidget *trackerPanelField(int index)
    {
        const QString path = savesPath(QStringLiteral("Heroes.txt"));
        test::writeRaw(path, test::heroesList);
        openPTPanel(path); // "Dart" typed into the name
        return index == 0 ? static_cast<QWidget *>(ptPanel()->PTControlName) : ptPanel()->PTControlEdit[index];
    }
    QWidget *dicePanelName()
    {
        const QString path = savesPath(QStringLiteral("Attacks.txt"));
        test::writeRaw(path, test::attacksList);
        openDicePanel(path);
        return dicePanel()->DiceControlName;
    }
    // A number field of the Dice Roller panel, "Kick" typed into the name.
    QWidget *dicePanelNumber(int index)
    {
        // Called for its set-up, which writes the attacks list and opens the panel; the name field
        // it returns is not used here.
        dicePanelName();
        return dicePanel()->DiceControlEdit[index];
    }
    QWidget *importerTrackerField(int index)
    {
        openImporter(ImportWindow::TabPhaseTracker, "PTButton0");
        return importer()->PTEdit[index];
    }
    QWidget *importerDiceValue()
    {
        openImporter(ImportWindow::TabDiceRoller, "DRButton0");
        // Selects the list's first row before its value field is returned.
        clickRow(importer()->DRList, 0);
        return importer()->DREdit[0];
    }
    QWidget *headerTitle()
    {
        openEmptyImporter();
        scripted().clickButton(Prompts::Button::Action); // going on without a file
        click(button(importer(), QStringLiteral("PTHeaderButton")));
        // Returns nullptr when no Header window came up, which the test's ASSERT_NE then reports.
        return Header::existing() ? Header::existing()->EditField1 : nullptr;
    }
    // The in-place editor of the import list's first row.
    QWidget *importListCell()
    {
        openImporter(ImportWindow::TabPhaseTracker, "PTButton0");
        ListBox *list = importer()->PTList;
        // A right click at the centre of row 0, column 1 opens the editor. The editor is then
        // found as the focus widget, and the cast gives nullptr if that widget is not a line edit.
        QTest::mouseClick(list->viewport(), Qt::RightButton, Qt::NoModifier, list->cellRect(0, 1).center());
        return qobject_cast<QLineEdit *>(QApplication::focusWidget());
    }

    static QString shownText(const QWidget *field)
    {
        // A field is either the program's TextField or a plain QLineEdit.
        if (const auto *text = qobject_cast<const TextField *>(field))
            return text->text();
        return qobject_cast<const QLineEdit *>(field)->text();
    }
};

// An empty part tests a TAB at either end: "", TAB, "4" shows "4", and "-1", TAB, "" shows "-1".
const FieldCase Fields[] = {
    {"TrackerPanelName", [](ListFieldTab &t) { return t.trackerPanelField(0); }, "Da", "rt", "Da rt"},
    {"TrackerPanelNotes", [](ListFieldTab &t) { return t.trackerPanelField(PTControlPanel::NotesField); }, "Quick",
     "Small", "Quick Small"},
    {"TrackerPanelStun", [](ListFieldTab &t) { return t.trackerPanelField(PTControlPanel::StunField); }, "4", "5",
     "45"},
    {"DicePanelName", [](ListFieldTab &t) { return t.dicePanelName(); }, "Fire", "Bolt", "Fire Bolt"},
    {"DicePanelDice", [](ListFieldTab &t) { return t.dicePanelNumber(DiceControlField::Dice); }, "1", "2", "12"},
    {"DicePanelRolls", [](ListFieldTab &t) { return t.dicePanelNumber(DiceControlField::Rolls); }, "", "4", "4"},
    {"DicePanelPlusMinus", [](ListFieldTab &t) { return t.dicePanelNumber(DiceControlField::PlusMinus); }, "-1", "",
     "-1"},
    {"DicePanelStunMultiplier", [](ListFieldTab &t) { return t.dicePanelNumber(DiceControlField::StunMultiplier); },
     "+2", "7", "+27"},
    {"DicePanelQuickRollValue", [](ListFieldTab &t) { return t.dicePanelNumber(DiceControlField::QuickRollValue); },
     "1", "1", "11"},
    {"ImporterName", [](ListFieldTab &t) { return t.importerTrackerField(6); }, "Aj", "ax", "Aj ax"},
    {"ImporterNotes", [](ListFieldTab &t) { return t.importerTrackerField(7); }, "Flies", "fast", "Flies fast"},
    {"ImporterDex", [](ListFieldTab &t) { return t.importerTrackerField(0); }, "2", "3", "23"},
    {"ImporterDiceValue", [](ListFieldTab &t) { return t.importerDiceValue(); }, "1", "2", "12"},
    {"ImporterHeaderTitle", [](ListFieldTab &t) { return t.headerTitle(); }, "Bad", "Guys", "Bad Guys"},
};

std::vector<Case> cases()
{
    std::vector<Case> out;
    // Each of the 14 fields is run both typed and pasted, so with the list cell there are 29
    // cases.
    for (const FieldCase &field : Fields)
        for (const TabWay way : {TabWay::Typed, TabWay::Pasted})
            out.push_back({field, way});
    // Qt's line edit never types a TAB: pasted only.
    out.push_back(
        {{"ImportListCell", [](ListFieldTab &t) { return t.importListCell(); }, "Aj", "ax", "Aj ax"}, TabWay::Pasted});
    return out;
}

} // namespace

TEST_P(ListFieldTab, IsABlankAtOnce)
{
    const Case &c = GetParam();
    QWidget *field = c.field.open(*this);
    ASSERT_NE(field, nullptr);
    field->setFocus(Qt::MouseFocusReason);
    // Called by name so that one step serves both field types. Selecting everything first lets the
    // typed text replace what the field already held, such as "Dart" in the tracker name.
    QMetaObject::invokeMethod(field, "selectAll");
    test::enterWithTab(field, c.way, QString::fromLatin1(c.field.before), QString::fromLatin1(c.field.after));
    EXPECT_EQ(shownText(field), QString::fromLatin1(c.field.shown));
}

// Test names join the field name and the TAB way, the same as PrintTo.
INSTANTIATE_TEST_SUITE_P(EveryListField, ListFieldTab, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case> &info) {
                             return std::string(info.param.field.name) + tabWayName(info.param.way);
                         });
