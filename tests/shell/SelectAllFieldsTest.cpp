// Edit > Select All while a field of some window has the focus: offered in
// the select-all fields when they hold text, and in no plain field.

#include "FocusedFields.h"

#include "importer/Header.h"

using namespace brevicor;
using namespace brevicor::test;

namespace {

// A value caption of a page, opened into its field by a click.
QWidget *opened(QWidget *caption, QWidget *field)
{
    QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(4, 4));
    return field->hasFocus() ? field : nullptr;
}

QString selectedText(const QWidget *field)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return line->selectedText();
    QString text = qobject_cast<const TextField *>(field)->textCursor().selectedText();
    return text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

class SelectAllTable : public CommandsTest, public testing::WithParamInterface<FocusedField>
{
protected:
    void TearDown() override
    {
        closeSideWindows();
        CommandsTest::TearDown();
    }

    // The menu's Select All after a refresh with the field in focus, and
    // what choosing it did; true when it was offered.
    static bool selectAllFrom(QWidget *field, const QString &text)
    {
        refresh();
        const bool offered = enabled("EditSelectAll");
        EXPECT_EQ(choose("EditSelectAll"), offered);
        // Where it is offered it selects the whole text; elsewhere nothing.
        EXPECT_EQ(selectedText(field), offered ? text : QString());
        EXPECT_EQ(textOf(field), text);
        return offered;
    }
};

} // namespace

TEST_P(SelectAllTable, IsOfferedOnlyInSelectAllFields)
{
    QWidget *field = GetParam().field(*this, opened);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(test::bringToFront(field->window()));
    field->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), field);
    // A digit typed over what the field selected on the focus: every field
    // takes one, a name field that let its design text go on the focus holds
    // text again, and nothing is left selected.
    QTest::keyClicks(field, QStringLiteral("7"));
    const QString text = textOf(field);
    ASSERT_TRUE(text.contains(QLatin1Char('7')));
    EXPECT_EQ(selectAllFrom(field, text), GetParam().selectAll);
}

INSTANTIATE_TEST_SUITE_P(Fields, SelectAllTable, testing::ValuesIn(focusedFields()),
                         [](const testing::TestParamInfo<FocusedField> &info) { return info.param.name; });

TEST_F(SelectAllTable, IsNotOfferedInTheMakeAHeaderTitle)
{
    Header *dialog =
        Header::showFor(importerNamed(QStringLiteral("Ajax")), QStringLiteral("PT"), QStringLiteral("Heroes"));
    ASSERT_TRUE(test::bringToFront(dialog));
    ASSERT_EQ(QApplication::focusWidget(), dialog->EditField1);
    dialog->EditField1->setSelectionStart(2);
    EXPECT_FALSE(selectAllFrom(dialog->EditField1, QStringLiteral("Heroes")));
}
