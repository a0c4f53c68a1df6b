#include "RealWindowFixture.h"

#include "core/FileKindTable.h"

#include <QClipboard>
#include <QKeyEvent>

#include <functional>

using namespace brevicor;
namespace real = brevicor::test::real;

namespace {

// Counts the key releases that reach a widget: a key that leaves no trace
// has been handled once its release has come.
class ReleaseCounter : public QObject
{
public:
    explicit ReleaseCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease)
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

// The Game Manager's memo and the Inspiration page's idea sheet: every key
// pressed in them marks them changed.
struct NoteCase
{
    const char *name;
    int page;
    FileKind kind;
    std::function<SelectAllField *(Main *)> field;
};

const NoteCase noteCases[] = {
    {"GameManagerMemo", Main::PageGameManager, FileKindGameNotes,
     [](Main *main) { return main->gameManagerPage()->controls().GMDisplay; }},
    {"IdeaSheet", Main::PageInspiration, FileKindIdeas,
     [](Main *main) { return main->inspirationPage()->controls().IdeaOutput; }},
};

void PrintTo(const NoteCase &c, std::ostream *os)
{
    *os << c.name;
}

} // namespace

class NoteKeys : public RealWindowTest, public testing::WithParamInterface<NoteCase>
{
};

// Keys that change nothing, the Edit menu's Ctrl+C among them, mark the text
// and still do their work; a modifier key alone, and a shortcut the menu
// takes for a command of its own, do not mark it.
TEST_P(NoteKeys, EveryKeyMarksTheTextButAModifierAloneOrAMenuCommand)
{
    const NoteCase &c = GetParam();
    main->setPage(c.page);
    SelectAllField *field = c.field(main);
    const QString text = QStringLiteral("Saved text\nover two lines");
    field->setText(text);
    ASSERT_TRUE(focusIn(field));
    bool &changed = main->Files.Changed(c.kind);
    const ReleaseCounter releases(field);

    const auto cursorAt = [field](int position) {
        return field->selectionStart() == position && field->selectionLength() == 0;
    };
    const struct
    {
        const char *keys;
        bool selectedFirst;
        std::function<bool()> handled;
    } marking[] = {
        {"Right", false, [&] { return cursorAt(1); }},
        {"ctrl+End", false, [&] { return cursorAt(int(text.size())); }},
        {"ctrl+c", true, [&] { return QApplication::clipboard()->text() == text; }},
    };
    for (const auto &key : marking) {
        SCOPED_TRACE(key.keys);
        QApplication::clipboard()->clear();
        field->setSelectionStart(0);
        if (key.selectedFirst)
            field->setSelectionLength(int(text.size()));
        changed = false;
        ASSERT_TRUE(real::pressKeys(QString::fromLatin1(key.keys)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return changed && key.handled(); }, 5000))
            << "marked: " << changed << ", handled: " << key.handled();
        EXPECT_EQ(field->text(), text);
    }

    for (const char *modifier : {"ctrl", "shift"}) {
        SCOPED_TRACE(modifier);
        changed = false;
        const int before = releases.count();
        ASSERT_TRUE(real::pressKeys(QString::fromLatin1(modifier)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return releases.count() > before; }, 5000));
        EXPECT_FALSE(changed);
    }

    // File > Save's key, its dialog cancelled: the text stays unmarked.
    changed = false;
    scripted().cancelFileDialog();
    ASSERT_TRUE(real::pressKeys(QStringLiteral("ctrl+s")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !scripted().requests().isEmpty(); }, 5000));
    EXPECT_EQ(scripted().requests().constFirst().kind, Prompts::Kind::SaveFile);
    EXPECT_FALSE(changed);
    EXPECT_EQ(QApplication::focusWidget(), field);
}

INSTANTIATE_TEST_SUITE_P(Notes, NoteKeys, testing::ValuesIn(noteCases),
                         [](const testing::TestParamInfo<NoteCase> &info) { return info.param.name; });
