#include "RealWindowFixture.h"

#include "importer/ImportRules.h"
#include "panels/PTListFile.h"
#include "phasepage/SeparatorGuard.h"
#include "phasepage/TypedMarkers.h"
#include "widgets/ListBox.h"
#include "widgets/QtPrompts.h"
#include "widgets/SelectAllField.h"

#include <QDrag>
#include <QLineEdit>
#include <QSignalSpy>

#include <memory>

using namespace brevicor;
namespace real = brevicor::test::real;

// Texts a field or cell refuses, given by hand through the X server: a drag
// from one field into another, and a cell edited in place that a click
// elsewhere ends. The refusal is Qt's real box, answered as a user answers it.
class RefusedByHand : public RealWindowTest
{
protected:
    void SetUp() override
    {
        RealWindowTest::SetUp();
        globalModule().prompts = std::make_unique<QtPrompts>();
        window = std::make_unique<QWidget>();
        window->resize(420, 240);
    }

    bool show()
    {
        window->show();
        return real::activate(window.get());
    }

    std::unique_ptr<QWidget> window;
};

struct DragCase
{
    const char *name;
    const char *dragged;
    enum { Refused, Moved, Copied } outcome;
    int maximumLength; // of the field dropped into; 0: none
};

void PrintTo(const DragCase &c, std::ostream *out)
{
    *out << c.name;
}

class RefusedDrag : public RefusedByHand, public testing::WithParamInterface<DragCase>
{
};

TEST_P(RefusedDrag, LeavesTheTextWhereItWasDragged)
{
    const DragCase &c = GetParam();
    auto *from = new SelectAllField(window.get());
    from->setGeometry(10, 10, 400, 30);
    auto *to = new SelectAllField(window.get());
    to->setGeometry(10, 150, 400, 30);
    SeparatorGuard::refuseMarkers(to, TypedMarkers::Field::Notes);
    to->setMaximumLength(c.maximumLength);
    const QString dragged = QString::fromUtf8(c.dragged);
    from->setText(dragged);
    to->setText(QStringLiteral("notes"));
    ASSERT_TRUE(show());
    from->setFocus(Qt::OtherFocusReason);
    from->setSelectionStart(0);
    from->setSelectionLength(int(dragged.size()));
    const QString refusal =
        TypedMarkers::refusalMessage(TypedMarkers::Field::Notes, QStringLiteral("<<<SeparatorLine>>>"));
    std::optional<test::RealMessageBox> box;
    if (c.outcome == DragCase::Refused)
        box.emplace(refusal, test::RealMessageBox::Answer());

    ASSERT_TRUE(real::drag(from->viewport(), QPoint(12, from->viewport()->height() / 2), to->viewport(),
                           to->viewport()->rect().center()));

    if (c.outcome == DragCase::Moved) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return to->text().contains(dragged) && from->text().isEmpty(); }, 10000))
            << "from: " << from->text().toStdString() << " to: " << to->text().toStdString();
        return;
    }
    if (c.outcome == DragCase::Copied) {
        // What fits went in; the drag is over once the field it came from
        // let go of it, and it keeps the whole text.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return to->text().size() == c.maximumLength && window->findChild<QDrag *>() == nullptr; }, 10000))
            << "to: " << to->text().toStdString();
        EXPECT_EQ(from->text(), dragged);
        return;
    }
    // The drop reached the field: its refusal came up and was answered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->answered() && !QApplication::activeModalWidget(); }, 10000));
    EXPECT_EQ(box->text(), refusal);
    // The drag is over once the field it came from let go of it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->findChild<QDrag *>() == nullptr; }, 10000));
    EXPECT_EQ(from->text(), dragged);
    EXPECT_EQ(to->text(), QStringLiteral("notes"));
}

const DragCase DragCases[] = {
    {"Refused", "x<<<SeparatorLine>>>", DragCase::Refused, 0},
    {"Permitted", "plain words", DragCase::Moved, 0},
    {"OnlyPartFits", "plain words", DragCase::Copied, 8},
};

INSTANTIATE_TEST_SUITE_P(Drags, RefusedDrag, testing::ValuesIn(DragCases),
                         [](const testing::TestParamInfo<DragCase> &info) { return std::string(info.param.name); });

// A name cell of the Phase Tracker import list, edited in place, that gains
// "<<ENDOFLINE>>": Return, or a click elsewhere, ends the edit and brings up
// one refusal, and the cell keeps its name.
class RefusedCellEdit : public RefusedByHand, public testing::WithParamInterface<bool>
{
};

TEST_P(RefusedCellEdit, IsRefusedOnce)
{
    const bool byReturn = GetParam();
    auto *list = new ListBox(window.get());
    list->setGeometry(10, 10, 400, 150);
    list->setColumnCount(2);
    list->setColumnWidths(QStringLiteral("0,100%"));
    list->addRow(QStringList{QStringLiteral("true"), QStringLiteral("Ajax")});
    list->setCellType(0, PTListFile::Name, ListBox::CellType::Editable);
    list->setCellChangeGuard([](int, int column, const QString &before, const QString &after) {
        return ImportRules::ptCellRefusal(column, before, after);
    });
    auto *elsewhere = new QLineEdit(window.get());
    elsewhere->setGeometry(10, 190, 400, 30);
    QSignalSpy edited(list, &ListBox::cellTextChanged);
    ASSERT_TRUE(show());

    ASSERT_TRUE(real::click(list->viewport(), list->cellRect(0, PTListFile::Name).center()));
    ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); }, 5000));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, elsewhere);
    editor->setText(QStringLiteral("Ajax<<ENDOFLINE>>"));
    const QString refusal = TypedMarkers::refusalMessage(TypedMarkers::Field::Name, QStringLiteral("<<ENDOFLINE>>"));
    test::RealMessageBox box(refusal, test::RealMessageBox::Answer());

    ASSERT_TRUE(byReturn ? real::pressKeys(QStringLiteral("Return")) : real::click(elsewhere));
    // A second box would stay up, modal, with no one to answer it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.answered() && !QApplication::activeModalWidget(); }, 10000));
    EXPECT_EQ(list->cell(0, PTListFile::Name), QStringLiteral("Ajax"));
    EXPECT_EQ(edited.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, RefusedCellEdit, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? std::string("Return") : std::string("ClickElsewhere");
                         });
