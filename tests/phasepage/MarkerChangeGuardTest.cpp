#include "phasepage/SeparatorGuard.h"
#include "phasepage/TypedMarkers.h"
#include "widgets/SelectAllField.h"

#include "support/ScriptedPrompts.h"

#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <memory>

namespace brevicor::test {
namespace {

using Field = TypedMarkers::Field;

enum class Way { MenuCut, ContextCut, ContextDelete, WordDelete };

struct Case
{
    const char *name;
    Field kind;
    Way way;
};

// Each text holds a marker but for the "x" before its last character: taking
// the "x" out, however, would complete it.
QString nearMarker(Field kind)
{
    return kind == Field::Notes ? QStringLiteral("a<<<EndOfLine>>x>b") : QStringLiteral("a<<ENDOFLINE>x>b");
}

// A field of several lines in a shown window, with the focus.
class GuardedField : public testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        field = new SelectAllField(window.get());
        field->setMultiLine(true);
        field->resize(300, 100);
        window->show();
        field->setFocus(Qt::MouseFocusReason);
    }

    std::unique_ptr<QWidget> window;
    SelectAllField *field = nullptr;
};

class MarkerChangeGuard : public GuardedField, public testing::WithParamInterface<Case>
{
protected:
    void select(int start, int length)
    {
        field->setSelectionStart(start);
        field->setSelectionLength(length);
    }

    void contextAction(const char *name)
    {
        std::unique_ptr<QMenu> menu(field->contextMenu(QPoint(5, 5)));
        QAction *action = menu->findChild<QAction *>(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }

    void take(Way way)
    {
        switch (way) {
        case Way::MenuCut: // what Edit > Cut runs on the focused field
            QMetaObject::invokeMethod(field, "cut", Qt::DirectConnection);
            break;
        case Way::ContextCut:
            contextAction("edit-cut");
            break;
        case Way::ContextDelete:
            contextAction("edit-delete");
            break;
        case Way::WordDelete:
            field->setSelectionStart(field->selectionStart() + field->selectionLength());
            QTest::keyClick(field, Qt::Key_Backspace, Qt::ControlModifier);
            break;
        }
    }
};

TEST_P(MarkerChangeGuard, RefusesTakingOutWhatCompletesAMarker)
{
    const Case &c = GetParam();
    SeparatorGuard::refuseMarkers(field, c.kind);
    const QString text = nearMarker(c.kind);
    field->setText(text);
    select(text.indexOf(QLatin1Char('x')), 1);
    QSignalSpy edited(field, &SelectAllField::edited);
    ScriptedPrompts &prompts = ScriptedPrompts::installed();
    prompts.acceptMessageBox();

    take(c.way);

    const QString marker = TypedMarkers::refusedIn(c.kind).first();
    EXPECT_EQ(prompts.messageBoxes(), QStringList{TypedMarkers::refusalMessage(c.kind, marker)});
    EXPECT_EQ(field->text(), text);
    EXPECT_EQ(edited.count(), 0);
    // Nothing refused went on the undo stack.
    EXPECT_FALSE(field->document()->isUndoAvailable());
}

TEST_P(MarkerChangeGuard, TakesOutWhatMakesNoMarker)
{
    const Case &c = GetParam();
    SeparatorGuard::refuseMarkers(field, c.kind);
    field->setText(QStringLiteral("ab>x>b"));
    select(3, 1);
    QSignalSpy edited(field, &SelectAllField::edited);

    take(c.way);

    EXPECT_TRUE(ScriptedPrompts::installed().messageBoxes().isEmpty());
    EXPECT_EQ(field->text(), QStringLiteral("ab>>b"));
    EXPECT_EQ(edited.count(), 1);
}

const Case Cases[] = {
    {"NotesMenuCut", Field::Notes, Way::MenuCut},
    {"NotesContextCut", Field::Notes, Way::ContextCut},
    {"NotesContextDelete", Field::Notes, Way::ContextDelete},
    {"NotesWordDelete", Field::Notes, Way::WordDelete},
    {"NameMenuCut", Field::Name, Way::MenuCut},
    {"NameContextCut", Field::Name, Way::ContextCut},
    {"NameContextDelete", Field::Name, Way::ContextDelete},
    {"NameWordDelete", Field::Name, Way::WordDelete},
    {"ReasonMenuCut", Field::ReminderText, Way::MenuCut},
    {"ReasonContextCut", Field::ReminderText, Way::ContextCut},
    {"ReasonContextDelete", Field::ReminderText, Way::ContextDelete},
    {"ReasonWordDelete", Field::ReminderText, Way::WordDelete},
};

INSTANTIATE_TEST_SUITE_P(Ways, MarkerChangeGuard, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

// Backspace takes both halves of a surrogate pair, and so does the guard.
TEST_F(MarkerChangeGuard, BackspaceOverAPairIsAskedWhole)
{
    SeparatorGuard::refuseMarkers(field, Field::Notes);
    const QString text = QStringLiteral("<<<EndOfLine") + QString::fromUcs4(U"\U0001F600") + QStringLiteral(">>>");
    field->setText(text);
    field->setSelectionStart(int(text.size()) - 3);
    ScriptedPrompts::installed().acceptMessageBox();

    QTest::keyClick(field, Qt::Key_Backspace);

    EXPECT_EQ(ScriptedPrompts::installed().messageBoxes().size(), 1);
    EXPECT_EQ(field->text(), text);
}

// A drop from elsewhere (another field, another program) as the platform
// delivers it, with the move proposed: whatever the field does not take in
// is no move, so the field the text came from keeps it. A drop taken in only
// in part is a copy where the drag offers one (a field's drag does), and no
// move either way: here only the move is offered.
struct DropCase
{
    const char *name;
    Field kind;
    const char *dropped;
    int maximumLength; // 0: none
    const char *after; // what the field holds after the drop
    Qt::DropAction action; // what the field the text came from is told
};

void PrintTo(const DropCase &c, std::ostream *out)
{
    *out << c.name;
}

class RefusedDrop : public GuardedField, public testing::WithParamInterface<DropCase>
{
};

TEST_P(RefusedDrop, IsNoMove)
{
    const DropCase &c = GetParam();
    SeparatorGuard::refuseMarkers(field, c.kind);
    field->setMaximumLength(c.maximumLength);
    field->setText(QStringLiteral("ab"));
    QMimeData data;
    data.setText(QString::fromUtf8(c.dropped));
    const QPoint at = field->viewport()->rect().bottomRight();
    // The platform enters the field before it drops there.
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field->viewport(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    ASSERT_EQ(drop.proposedAction(), Qt::MoveAction);
    ScriptedPrompts &prompts = ScriptedPrompts::installed();
    const QString refusal = TypedMarkers::changeRefusal(c.kind, QString(), QString::fromUtf8(c.dropped));
    if (!refusal.isEmpty())
        prompts.acceptMessageBox();

    QCoreApplication::sendEvent(field->viewport(), &drop);

    EXPECT_EQ(field->text(), QString::fromUtf8(c.after));
    EXPECT_EQ(drop.isAccepted(), c.action != Qt::IgnoreAction);
    EXPECT_EQ(drop.dropAction(), c.action);
    EXPECT_EQ(prompts.messageBoxes(),
              refusal.isEmpty() ? QStringList() : QStringList{refusal});
}

const DropCase DropCases[] = {
    {"NotesSeparatorLine", Field::Notes, "x<<<SeparatorLine>>>", 0, "ab", Qt::IgnoreAction},
    {"NotesLineBreak", Field::Notes, "<<<EndOfLine>>>", 0, "ab", Qt::IgnoreAction},
    {"NameReminderLineEnd", Field::Name, "<<ENDOFLINE>>", 0, "ab", Qt::IgnoreAction},
    {"Full", Field::Notes, "cd", 2, "ab", Qt::IgnoreAction},
    {"OnlyPartFits", Field::Notes, "cdef", 4, "abcd", Qt::IgnoreAction},
    {"Permitted", Field::Notes, "cd", 0, "abcd", Qt::MoveAction},
    {"PermittedInAName", Field::Name, "<<<SeparatorLine>>>", 0, "ab<<<SeparatorLine>>>", Qt::MoveAction},
};

INSTANTIATE_TEST_SUITE_P(Drops, RefusedDrop, testing::ValuesIn(DropCases),
                         [](const testing::TestParamInfo<DropCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace brevicor::test
