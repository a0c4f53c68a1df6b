#include "panels/ListFileGuard.h"
#include "panels/PTListFile.h"
#include "support/FileBytes.h"
#include "support/ScriptedPrompts.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

using namespace brevicor;
using Outcome = ListFileGuard::Check::Outcome;
using test::writeRaw;

namespace {

PanelListRow character(const char *name, bool checked = true)
{
    return PanelListRow(checked, {QString::fromLatin1(name), "20", "5", "50", "50", "10", "8", ""});
}

QByteArray lineOf(const PanelListRow &row)
{
    return PTListFile().lineFor(row).toUtf8() + '\n';
}

QStringList names(const QList<PanelListRow> &rows)
{
    QStringList out;
    for (const PanelListRow &row : rows)
        out.append(row.name());
    return out;
}

// Sets the file's modification time, its bytes as they are.
void setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

class ListFileGuardTest : public testing::Test
{
protected:
    // A check of the window's rows, each the row of the base at its place.
    ListFileGuard::Check checkAsRead(const QList<PanelListRow> &own)
    {
        QList<int> asRead(own.size());
        std::iota(asRead.begin(), asRead.end(), 0);
        return guard.check(path, own, asRead);
    }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Heroes"));
    }

    // The panel wrote Ajax and Brute.
    void written()
    {
        ASSERT_EQ(guard.write(path, PTListFile().linesFor({ajax, brute}), TextFile::Encoding::Utf8),
                  ControlListFile::Saved::Written);
        ASSERT_EQ(test::contents(path), lineOf(ajax) + lineOf(brute));
    }

    test::ScriptedPrompts &scripted() { return test::ScriptedPrompts::installed(); }

    const PanelListRow ajax = character("Ajax");
    const PanelListRow brute = character("Brute");
    QTemporaryDir dir;
    QString path;
    ListFileGuard guard{PTListFile(), QStringLiteral("the Phase Tracker control panel")};
};

} // namespace

TEST_F(ListFileGuardTest, TheFirstCheckComparesTheFileWithTheRowsThePanelOpenedOn)
{
    writeRaw(path, lineOf(ajax));
    guard.opened({ajax});
    EXPECT_EQ(checkAsRead({ajax}).outcome, Outcome::AsRead);

    guard.opened({ajax});
    writeRaw(path, lineOf(ajax) + lineOf(brute));
    const auto check = checkAsRead({ajax});
    EXPECT_EQ(check.outcome, Outcome::ReadAgain);
    EXPECT_EQ(names(check.fileRows), (QStringList{"Ajax", "Brute"}));
    // Read again, the file is what the panel read.
    EXPECT_EQ(checkAsRead(check.fileRows).outcome, Outcome::AsRead);
}

TEST_F(ListFileGuardTest, ASaveOfTheSameSizeWithinTheSameSecondIsToldByItsContent)
{
    written();
    const QDateTime time = QFileInfo(path).lastModified();
    const PanelListRow cider = character("Cider");
    writeRaw(path, lineOf(ajax) + lineOf(cider));
    setModified(path, time);

    const auto check = checkAsRead({ajax, brute});
    EXPECT_EQ(check.outcome, Outcome::ReadAgain);
    EXPECT_EQ(names(check.fileRows), (QStringList{"Ajax", "Cider"}));
}

TEST_F(ListFileGuardTest, AFileOnlyTouchedOrGoneHoldsNothingToKeep)
{
    written();
    test::touch(path);
    EXPECT_EQ(checkAsRead({ajax, brute}).outcome, Outcome::AsRead);

    QFile::remove(path);
    EXPECT_EQ(checkAsRead({ajax, brute}).outcome, Outcome::AsRead);
}

TEST_F(ListFileGuardTest, AFileOfAnotherFormatIsNotReadAgainAndSaysWhy)
{
    written();
    writeRaw(path, "true\tPunch\t3\t1\t0\t-1\tfalse\tfalse\ttrue\ttrue\tfalse\ttrue\ttrue\t0\t0\t0\t8\n");
    scripted().acceptMessageBox();
    EXPECT_EQ(checkAsRead({ajax, brute}).outcome, Outcome::Unreadable);
    EXPECT_EQ(scripted().messageBoxes(), QStringList{"Heroes is not a Phase Tracker formatted file"});
}

// Rows are compared as the file holds them: "TRUE" and a field past the
// format, which the next write turns into "true" and drops, are no change.
TEST_F(ListFileGuardTest, ARowWrittenBackAsItWasReadIsNoChange)
{
    writeRaw(path, lineOf(brute) + "TRUE\tAjax\t20\t5\t50\t50\t10\t8\t\textra\n");
    const auto opened = PTListFile().open(path);
    ASSERT_TRUE(opened);
    const QList<PanelListRow> read = ControlListFile::rowsFrom(opened->lines);
    guard.read(path, read, opened->bytes);
    // Another window writes the list back with a row of its own.
    const PanelListRow cider = character("Cider");
    writeRaw(path, lineOf(brute) + lineOf(ajax) + lineOf(cider));
    // Brute's STUN changed here.
    QList<PanelListRow> own = read;
    own[0].setColumn(4, QStringLiteral("33"));

    const auto check = checkAsRead(own);
    ASSERT_EQ(check.outcome, Outcome::ReadAgain);
    EXPECT_FALSE(check.combined.anyGaveWay());
    const QList<PanelListRow> combined = ListMerge::rowsOf(check.combined, own, check.fileRows);
    EXPECT_EQ(combined, (QList<PanelListRow>{own.at(0), read.at(1), cider}));
}

// File > New over a list: the rows it held are the new list's to drop.
TEST_F(ListFileGuardTest, ANewListOwnsTheRowsOfTheFileItReplaced)
{
    written();
    ListFileGuard created{PTListFile(), QStringLiteral("the Phase Tracker control panel")};
    created.created(path);
    const PanelListRow nova = character("Nova");

    // Only touched: nothing saved there to keep.
    test::touch(path);
    EXPECT_EQ(created.check(path, {nova}, {}).outcome, Outcome::AsRead);

    // Brute changed there since: kept beside the new list, and named.
    PanelListRow wounded = brute;
    wounded.setColumn(4, QStringLiteral("12"));
    writeRaw(path, lineOf(ajax) + lineOf(wounded));
    const auto check = created.check(path, {nova}, {});
    ASSERT_EQ(check.outcome, Outcome::ReadAgain);
    EXPECT_EQ(ListMerge::rowsOf(check.combined, QList<PanelListRow>{nova}, check.fileRows),
              (QList<PanelListRow>{wounded, nova}));
    EXPECT_EQ(check.combined.deletedHereChangedThere, QStringList{"Brute"});
}

// The window read or wrote its bytes, and another program saved the file
// right after, before the window took its stamp: the same size, the same
// modification time, only the content differs. The window knows the file by
// the bytes it read or wrote, so the next check reads that save again and
// combines it rather than let the window write over it; nor is that save
// taken for the window's own write.
TEST_F(ListFileGuardTest, ASaveRightAfterTheWindowsReadOrWriteIsReadAtTheNextCheck)
{
    using Stamping = void (ListFileGuard::*)(const QString &, const QList<PanelListRow> &, const QByteArray &);
    const struct
    {
        const char *name;
        Stamping stamping;
    } cases[] = {{"read", &ListFileGuard::read}, {"wrote", &ListFileGuard::wrote}};
    const PanelListRow cider = character("Cider");
    const QByteArray own = lineOf(ajax) + lineOf(brute);
    const QByteArray other = lineOf(ajax) + lineOf(cider);
    ASSERT_EQ(own.size(), other.size());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeRaw(path, own);
        const QDateTime time = QFileInfo(path).lastModified();
        writeRaw(path, other);
        setModified(path, time);
        ListFileGuard window{PTListFile(), QStringLiteral("the importer")};
        (window.*c.stamping)(path, {ajax, brute}, own);

        const auto check = window.check(path, {ajax, brute}, {0, 1});
        ASSERT_EQ(check.outcome, Outcome::ReadAgain);
        EXPECT_EQ(names(check.fileRows), (QStringList{"Ajax", "Cider"}));
        EXPECT_EQ(ListMerge::rowsOf(check.combined, QList<PanelListRow>{ajax, brute}, check.fileRows),
                  (QList<PanelListRow>{ajax, cider}));
        EXPECT_EQ(window.sides(check).there, QStringLiteral("another program"));
        EXPECT_EQ(window.check(path, check.fileRows, {0, 1}).outcome, Outcome::AsRead);
    }
}

// A file that is no list or that its reader refuses, only touched, is no
// change either: it is replaced, at every write.
TEST_F(ListFileGuardTest, AFileOfAnotherKindOnlyTouchedIsNoChange)
{
    const QByteArray contents[] = {
        "a letter, not a list\n",
        lineOf(ajax).repeated(int(PTListFile().bound().bytes / lineOf(ajax).size()) + 1), // past the bound
    };
    for (const QByteArray &bytes : contents) {
        writeRaw(path, bytes);
        ListFileGuard created{PTListFile(), QStringLiteral("the Phase Tracker control panel")};
        created.created(path);
        test::touch(path);
        EXPECT_EQ(created.check(path, {ajax}, {}).outcome, Outcome::AsRead) << bytes.size();
        test::touch(path);
        EXPECT_EQ(created.check(path, {ajax}, {}).outcome, Outcome::AsRead) << bytes.size();
    }
    EXPECT_EQ(scripted().requests().size(), 0);
}

// A file far past the bound is known by its size and its first and last
// bytes, which is all a check reads of it: only touched it is no change,
// and a byte changed there (size and time kept) or a size changed is one,
// which its reader then refuses. A byte in the middle is not looked for.
TEST_F(ListFileGuardTest, AFileFarPastTheBoundIsKnownByItsSizeAndEnds)
{
    ListFileGuard created{PTListFile(), QStringLiteral("the Phase Tracker control panel")};
    const qint64 size = created.hashedWhole() + 4096;
    {
        // Sparse: made at once whatever its size.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
    }
    created.created(path);
    test::touch(path);
    EXPECT_EQ(created.check(path, {ajax}, {}).outcome, Outcome::AsRead);

    const auto setByteAt = [&](qint64 at, char byte) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QDateTime time = QFileInfo(path).lastModified();
        ASSERT_TRUE(file.seek(at));
        ASSERT_EQ(file.write(&byte, 1), 1);
        file.flush();
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    };
    for (const qint64 at : {qint64(0), size - 1}) {
        setByteAt(at, 'x');
        scripted().acceptMessageBox();
        EXPECT_EQ(created.check(path, {ajax}, {}).outcome, Outcome::Unreadable) << at;
        setByteAt(at, '\0');
        EXPECT_EQ(created.check(path, {ajax}, {}).outcome, Outcome::AsRead) << at;
    }
    setByteAt(size / 2, 'x');
    EXPECT_EQ(created.check(path, {ajax}, {}).outcome, Outcome::AsRead);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(size + 1));
    }
    scripted().acceptMessageBox();
    EXPECT_EQ(created.check(path, {ajax}, {}).outcome, Outcome::Unreadable);
    EXPECT_EQ(scripted().messageBoxes().size(), 3);
}

// A check names the window of the program whose write the file holds; a
// write of anything else since is another program's.
TEST_F(ListFileGuardTest, TheWriterIsTheWindowWhoseWriteTheFileHolds)
{
    written();
    ListFileGuard importer{PTListFile(), QStringLiteral("the importer")};
    const PanelListRow cider = character("Cider");
    ASSERT_EQ(importer.write(path, PTListFile().linesFor({ajax, brute, cider}), TextFile::Encoding::Utf8),
              ControlListFile::Saved::Written);

    auto check = checkAsRead({ajax, brute});
    ASSERT_EQ(check.outcome, Outcome::ReadAgain);
    EXPECT_EQ(check.writer, QStringLiteral("the importer"));
    EXPECT_EQ(guard.sides(check).here, QStringLiteral("the Phase Tracker control panel"));
    EXPECT_EQ(guard.sides(check).there, QStringLiteral("the importer"));

    writeRaw(path, lineOf(cider));
    check = checkAsRead({ajax, brute, cider});
    ASSERT_EQ(check.outcome, Outcome::ReadAgain);
    EXPECT_EQ(check.writer, QString());
    EXPECT_EQ(guard.sides(check).there, QStringLiteral("another program"));
}

// A window that reads its list again tells the user, and while it tells,
// another program may save the file once more: it looks again after every
// reading, and only a look that finds the file as read lets it write. A
// file that turned unreadable meanwhile stops it.
TEST_F(ListFileGuardTest, AWindowLooksAgainAfterEveryReadingUntilTheFileIsAsRead)
{
    const QList<PanelListRow> savedWhileTold{character("Cider"), character("Dane")};
    const QByteArray otherFormat("true\tPunch\t3\t1\t0\t-1\tfalse\tfalse\ttrue\ttrue\tfalse\ttrue\ttrue\t0\t0\t0\t8\n");
    for (qsizetype saves = 0; saves <= savedWhileTold.size(); ++saves) {
        for (const bool unreadable : {false, true}) {
            SCOPED_TRACE(testing::Message() << saves << " saves while told, unreadable: " << unreadable);
            written();
            const PanelListRow eris = character("Eris");
            writeRaw(path, test::contents(path) + lineOf(eris));
            QList<PanelListRow> own{ajax, brute};
            QList<int> ownBase{0, 1};
            qsizetype looks = 0;
            const auto readOnce = [&] {
                const ListFileGuard::Check check = guard.check(path, own, ownBase);
                if (check.outcome == Outcome::ReadAgain) {
                    own = ListMerge::rowsOf(check.combined, own, check.fileRows);
                    ownBase = check.combined.filePlaces;
                    // The notice is up.
                    if (looks < saves)
                        writeRaw(path, test::contents(path) + lineOf(savedWhileTold.at(looks)));
                    else if (unreadable && looks == saves)
                        writeRaw(path, otherFormat);
                }
                ++looks;
                return check.outcome;
            };
            if (unreadable)
                scripted().acceptMessageBox();
            EXPECT_EQ(ListFileGuard::untilAsRead(readOnce), !unreadable);
            EXPECT_EQ(looks, saves + 2);
            EXPECT_EQ(names(own), QStringList({"Ajax", "Brute", "Eris"}) + names(savedWhileTold.first(saves)));
            if (!unreadable) {
                EXPECT_EQ(guard.check(path, own, ownBase).outcome, Outcome::AsRead);
            }
            scripted().checkAllAnswersUsed();
        }
    }
}
