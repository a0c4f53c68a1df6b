// Every page's save against its reader's bound: the largest work the program
// lets a user make there is saved, opened again by the program's own reader
// and comes back the same; work past the bound is refused by every way of
// saving it, with a message naming the file and the bound, nothing written
// and the work still on screen and unsaved.

#include "SaveFixture.h"

#include "core/FileKindTable.h"
#include "core/TextFile.h"
#include "dice/DamageRoll.h"
#include "generators/GameManagerFolder.h"
#include "phasepage/CombatRecord.h"

#include <functional>

using namespace brevicor;
using test::contents;
using test::SaveFixture;
using test::writeRaw;

namespace {

const TextFile::Bound &NoteBound = *FileKindTable::readerBound(FileKindGameNotes);
const qsizetype NoteLines = NoteBound.lines;

QString lines(qsizetype count, const QString &line = QStringLiteral("x"))
{
    QString text;
    for (qsizetype i = 0; i < count; ++i)
        text += line + QLatin1Char('\n');
    return text;
}

QStringList rows(qsizetype count)
{
    return QStringList(count, QStringLiteral("x"));
}

// What a note reader makes of a file: its text, or nothing when refused.
std::optional<QString> openAsNote(const QString &path)
{
    const TextFile::Read read = TextFile::readDecoded(path, *FileKindTable::readerBound(FileKindGameNotes));
    if (read.refusal != TextFile::Refusal::NotRefused)
        return std::nullopt;
    return read.decoded.text;
}

struct PageKind
{
    const char *name;
    int page;
    const TextFile::Bound &bound;
    // Puts the largest work the program lets a user make on the page.
    std::function<void(SaveFixture &)> largest;
    // Puts work past the bound on the page.
    std::function<void(SaveFixture &)> pastBound;
    // The work as the page holds it, to compare before and after.
    std::function<QString(SaveFixture &)> onScreen;
    // Opens the saved file with the program's own reader; nothing when refused.
    std::function<std::optional<QString>(SaveFixture &, const QString &path)> open;
    // What the user does that asks first whether to save the work before it
    // goes; none where nothing asks but the quit.
    std::function<void(SaveFixture &)> askedBefore = nullptr;
};

void PrintTo(const PageKind &kind, std::ostream *out)
{
    *out << kind.name;
}

const QByteArray previous = "The file as it was before the save.\n";

std::vector<PageKind> pageKinds()
{
    const auto noteText = [](const char *which) {
        return [which](SaveFixture &t) {
            const QString w = QString::fromLatin1(which);
            if (w == QStringLiteral("memo"))
                return t.window()->gmText();
            if (w == QStringLiteral("names"))
                return t.window()->myListRows().mid(1).join(QLatin1Char('\n')) + QLatin1Char('\n');
            if (w == QStringLiteral("dice"))
                return t.window()->diceOutputRows().join(QLatin1Char('\n')) + QLatin1Char('\n');
            return t.window()->ideaText();
        };
    };
    const auto asNote = [](SaveFixture &, const QString &path) { return openAsNote(path); };
    const TextFile::Bound &note = *FileKindTable::readerBound(FileKindGameNotes);
    return {
        {"GameManagerMemo", Main::PageGameManager, note, [](SaveFixture &t) { t.setGMText(lines(NoteLines)); },
         [](SaveFixture &t) { t.setGMText(lines(NoteLines + 1)); }, noteText("memo"), asNote,
         // A click on another note of the browser.
         [](SaveFixture &t) {
             t.setGMRows({{QStringLiteral("Other.txt"), t.savesPath(QStringLiteral("Other.txt")),
                           GameManagerPage::KindFile, QStringLiteral("0")}});
             t.window()->gameManagerPage()->GMFileList_CellClick({0, 0, {}, false, {}});
         }},
        {"MyList", Main::PageNameMaker, note, [](SaveFixture &t) { t.setMyList(rows(NoteLines)); },
         [](SaveFixture &t) { t.setMyList(rows(NoteLines + 1)); }, noteText("names"), asNote},
        // The largest roll the Dice Roller allows; past the bound only with a
        // preset whose dice cell holds more text than a note.
        {"DiceRolls", Main::PageDiceRoller, note,
         [](SaveFixture &t) {
             DamageRollSettings settings;
             settings.dice = QStringLiteral("999");
             settings.rolls = QStringLiteral("943");
             settings.each = true;
             settings.direction = EachDirection::DiceOnly;
             ASSERT_LE(DamageRoll::rowsAtMost(settings), DamageRoll::MaxRows);
             const DamageRollResult roll = DamageRoll::roll(settings);
             ASSERT_FALSE(roll.refused());
             QStringList texts;
             for (const DiceOutputRow &row : roll.rows)
                 texts.append(row.text);
             ASSERT_GT(texts.size(), DamageRoll::MaxRows * 9 / 10);
             t.setDiceOutput(texts);
         },
         [](SaveFixture &t) {
             t.setDiceOutput({QString(NoteBound.bytes, QLatin1Char('9')) + QStringLiteral("d6 Rolled")});
         },
         noteText("dice"), asNote},
        {"IdeaSheet", Main::PageInspiration, note, [](SaveFixture &t) { t.setIdeaText(lines(NoteLines)); },
         [](SaveFixture &t) { t.setIdeaText(lines(NoteLines + 1)); }, noteText("ideas"), asNote,
         // A new idea.
         [](SaveFixture &t) { ASSERT_TRUE(t.choose("ControlsRoll")); }},
        // A combat whose record takes every line the reader allows, in phase
        // keys of a long fight, and one that fought on past it.
        {"CombatRecord", Main::PagePhaseTracker, *FileKindTable::readerBound(FileKindCombatLoad),
         [](SaveFixture &t) {
             t.setCharacters({QStringLiteral("Bob"), QStringLiteral("Ann")});
             const qsizetype keys = FileKindTable::readerBound(FileKindCombatLoad)->lines - 2 - 3;
             for (qsizetype i = 0; i < keys; ++i)
                 SaveFixture::globalModule().PHASEMODIFIERS->insert(
                     QStringLiteral("BobTurn:%1Phase:%2").arg(i / 12).arg(1 + i % 12), QStringLiteral("Moved:"));
         },
         [](SaveFixture &t) {
             t.setCharacters({QStringLiteral("Bob"), QStringLiteral("Ann")});
             for (qsizetype i = 0; i < FileKindTable::readerBound(FileKindCombatLoad)->lines; ++i)
                 SaveFixture::globalModule().PHASEMODIFIERS->insert(
                     QStringLiteral("AnnTurn:%1Phase:%2").arg(i / 12).arg(1 + i % 12), QStringLiteral("Moved:"));
         },
         [](SaveFixture &t) { return t.window()->phaseTrackerPage()->SavePTCombat(); },
         [](SaveFixture &t, const QString &path) -> std::optional<QString> {
             t.scripted().choosePath(path);
             t.window()->phaseTrackerPage()->LoadPTCombat();
             return t.window()->phaseTrackerPage()->SavePTCombat();
         },
         // Load Combat Record over the combat.
         [](SaveFixture &t) { ASSERT_TRUE(t.choose("FileOpenCombat")); }},
    };
}

class SavesAtBound : public SaveFixture, public testing::WithParamInterface<PageKind>
{
protected:
    QString target() { return savesPath(QStringLiteral("Saved Work.txt")); }
};

TEST_P(SavesAtBound, TheLargestWorkIsSavedAndOpensAgainTheSame)
{
    const PageKind &kind = GetParam();
    showPage(kind.page);
    kind.largest(*this);
    ASSERT_FALSE(HasFatalFailure());
    window()->Files.Changed(kind.page) = true;
    const QString work = kind.onScreen(*this);

    scripted().choosePath(target());
    ASSERT_TRUE(choose("FileSave"));
    EXPECT_EQ(messageBoxes(), QStringList());
    EXPECT_FALSE(window()->Files.Changed(kind.page));
    EXPECT_EQ(kind.open(*this, target()), std::optional<QString>(work));
}

// File > Save, the question before the work would go and the quit's save.
enum class Way { FileSave, AskedBefore, Quit };

TEST_P(SavesAtBound, WorkPastTheBoundIsRefusedByEveryWayOfSavingIt)
{
    const PageKind &kind = GetParam();
    for (const Way way : {Way::FileSave, Way::AskedBefore, Way::Quit}) {
        if (way == Way::AskedBefore && !kind.askedBefore)
            continue;
        SCOPED_TRACE(way == Way::FileSave ? "File > Save" : way == Way::Quit ? "quit" : "asked before");
        // The refused work stays on the page for the next way.
        if (way == Way::FileSave) {
            showPage(kind.page);
            kind.pastBound(*this);
            window()->Files.Changed(kind.page) = true;
        }
        const QString work = kind.onScreen(*this);
        writeRaw(target(), previous);
        const qsizetype shown = messageBoxes().size();

        if (way == Way::FileSave) {
            scripted().choosePath(target()).acceptMessageBox();
            ASSERT_TRUE(choose("FileSave"));
        } else if (way == Way::AskedBefore) {
            scripted().clickButton(Prompts::Button::Action).choosePath(target()).acceptMessageBox();
            kind.askedBefore(*this);
        } else {
            scripted().clickButton(Prompts::Button::Action).choosePath(target()).acceptMessageBox();
            ASSERT_TRUE(choose("FileQuit"));
            EXPECT_FALSE(window()->quitRequested()) << "the quit went on as if the work were saved";
        }
        EXPECT_EQ(messageBoxes().mid(shown), QStringList{TextFile::tooLargeToSaveMessage(target(), kind.bound)});
        EXPECT_EQ(scripted().pendingAnswers(), 0);
        EXPECT_EQ(contents(target()), previous);
        EXPECT_TRUE(window()->Files.Changed(kind.page));
        EXPECT_TRUE(kind.onScreen(*this) == work) << "the work on screen changed";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPage, SavesAtBound, testing::ValuesIn(pageKinds()),
                         [](const testing::TestParamInfo<PageKind> &info) { return std::string(info.param.name); });

} // namespace
