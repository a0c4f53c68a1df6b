#include "RealWindowFixture.h"

#include "importer/Header.h"
#include "shell/FocusedFields.h"

#include <QSignalSpy>

using namespace brevicor;
using brevicor::test::FocusedField;
using brevicor::test::focusedFields;
using brevicor::test::importerNamed;
using brevicor::test::textOf;
namespace real = brevicor::test::real;

namespace {

// A caption of the page opened into its field by a real click.
QWidget *opened(QWidget *caption, QWidget *field)
{
    return real::click(caption) && QTest::qWaitFor([field] { return field->hasFocus(); }, 5000) ? field : nullptr;
}

// The items whose command a text field carries out with its own keys.
bool fieldsOwnItem(const QString &name)
{
    static const QStringList own{"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditSelectAll"};
    return own.contains(name);
}

} // namespace

class ShortcutTable : public RealWindowTest, public testing::WithParamInterface<FocusedField>
{
protected:
    void TearDown() override
    {
        closeSideWindows();
        RealWindowTest::TearDown();
    }
};

// Every enabled item's key, typed in a focused field, reaches the item, and
// the focus stays in the field. What each command then does is the offscreen
// suites' to test: here the items are cut off from their commands, so that
// one key's command cannot change what the next key meets.
TEST_P(ShortcutTable, EveryEnabledShortcutReachesItsItemFromTheField)
{
    QWidget *field = GetParam().field(*this, opened);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(focusIn(field));
    refresh();
    QList<MenuItem *> offered;
    for (MenuItem *item : Menu::instance().items())
        if (item->isEnabled() && !item->shortcut().isEmpty() && !fieldsOwnItem(item->name()))
            offered.append(item);
    ASSERT_GE(offered.size(), 8);
    for (MenuItem *item : offered)
        QObject::disconnect(item, &QAction::triggered, &Menu::instance(), nullptr);

    QStringList missed;
    for (MenuItem *item : offered) {
        QSignalSpy reached(item, &QAction::triggered);
        ASSERT_TRUE(real::pressKeys(item->shortcut()));
        if (!QTest::qWaitFor([&reached] { return !reached.isEmpty(); }, 2000))
            missed.append(item->shortcut().toString() + QLatin1Char(' ') + item->name());
        ASSERT_EQ(QApplication::focusWidget(), field) << item->name().toStdString();
    }
    EXPECT_TRUE(missed.isEmpty()) << "taken by the field: " << missed.join(QStringLiteral(", ")).toStdString();
}

// Ctrl+A in a field is the field's own key (what it does with it is the
// field's): the menu's Select All is offered only in a select-all field,
// also where a plain field holds text, and from a plain field the key never
// reaches it.
TEST_P(ShortcutTable, SelectAllIsTheMenusOnlyInSelectAllFields)
{
    QWidget *field = GetParam().field(*this, opened);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(focusIn(field));
    // Every field takes a digit; a name field that let its design text go
    // on the focus then holds text again.
    ASSERT_TRUE(real::type(QStringLiteral("7")));
    ASSERT_TRUE(QTest::qWaitFor([field] { return textOf(field).contains(QLatin1Char('7')); }, 3000));

    MenuItem *selectAll = Menu::instance().item(QStringLiteral("EditSelectAll"));
    // Import Character, always offered, cut off from its command: the key
    // typed after Ctrl+A, whose arrival shows that Ctrl+A was dealt with.
    MenuItem *after = Menu::instance().item(QStringLiteral("Import"));
    QObject::disconnect(after, &QAction::triggered, &Menu::instance(), nullptr);
    QSignalSpy selected(selectAll, &QAction::triggered);
    QSignalSpy reached(after, &QAction::triggered);
    ASSERT_TRUE(real::pressKeys(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(real::pressKeys(after->shortcut()));
    ASSERT_TRUE(QTest::qWaitFor([&reached] { return !reached.isEmpty(); }, 3000));

    EXPECT_EQ(selectAll->isEnabled(), GetParam().selectAll);
    if (!GetParam().selectAll) {
        EXPECT_TRUE(selected.isEmpty()) << "Ctrl+A reached Select All from a plain field";
    }
    EXPECT_EQ(QApplication::focusWidget(), field);
}

INSTANTIATE_TEST_SUITE_P(Fields, ShortcutTable, testing::ValuesIn(focusedFields()),
                         [](const testing::TestParamInfo<FocusedField> &info) { return info.param.name; });

// Make A Header is modal: the menu's shortcuts wait for it. Ctrl+A in its
// title field is the field's own and leaves Select All disabled.
TEST_F(ShortcutTable, CtrlAInTheMakeAHeaderTitleIsTheFieldsOwn)
{
    Header *dialog =
        Header::showFor(importerNamed(QStringLiteral("Ajax")), QStringLiteral("PT"), QStringLiteral("Heroes"));
    TextField *title = dialog->EditField1;
    ASSERT_TRUE(focusIn(title));
    title->setSelectionStart(int(title->text().size()));
    MenuItem *selectAll = Menu::instance().item(QStringLiteral("EditSelectAll"));
    QSignalSpy selected(selectAll, &QAction::triggered);
    ASSERT_TRUE(real::pressKeys(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(QTest::qWaitFor([title] { return title->selectionLength() == 6; }, 3000));
    EXPECT_FALSE(selectAll->isEnabled());
    EXPECT_TRUE(selected.isEmpty()) << "Ctrl+A reached Select All from a plain field";
    EXPECT_EQ(title->text(), QStringLiteral("Heroes"));
}

// The case found in use: Reset Character from the Phase Tracker's open stat
// field asks its question.
TEST_F(RealWindowTest, CtrlEInAnOpenStatFieldResetsTheCharacter)
{
    main->setPage(Main::PagePhaseTracker);
    PhaseTrackerPage *page = main->phaseTrackerPage();
    setCharacters({QStringLiteral("Ajax")}, 0);
    ASSERT_NE(opened(page->controls().PTStaticField[1], page->controls().PTEditField[1]), nullptr);
    scripted().clickButton(Prompts::Button::Cancel);
    ASSERT_TRUE(real::pressKeys(QStringLiteral("ctrl+e")));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !scripted().requests().isEmpty(); }, 3000));
    EXPECT_EQ(scripted().messages(), QStringList{QStringLiteral("Do you want to reset Ajax?")});
}
