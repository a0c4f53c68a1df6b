// A preferences file that start-up could not read holds the user's settings
// all the same: the session runs on the defaults, and no quit writes them
// over the file. A file start-up read is written by the quit as ever, and the
// Preferences window's own Save writes the file whatever stood there.

#include "SaveFixture.h"
#include "StandInUser.h"

#include "core/PreferencesFile.h"
#include "core/TextFile.h"
#include "core/WindowPositions.h"
#include "support/FileBytes.h"

#include <QFile>

#include <optional>
#include <ostream>

#include <unistd.h>

using namespace brevicor;
using test::SaveFixture;
using test::writeRaw;

namespace {

enum class Standing {
    Readable,   // read at start-up
    PastBound,  // twice the reader's bound
    Unreadable, // its mode lets no one but root read it
};

struct NeverReadCase
{
    const char *name;
    Standing standing;
};

void PrintTo(const NeverReadCase &c, std::ostream *os)
{
    *os << c.name;
}

const NeverReadCase neverReadCases[] = {
    {"PastTheBound", Standing::PastBound},
    {"Unreadable", Standing::Unreadable},
};

// The user's own settings: warnings off, the Name Maker the page shown last.
QByteArray usersSettings()
{
    GlobalState &g = globalModule();
    PreferencesFile::applyDefaultValues(g);
    g.prefWarnIfChangesMade = false;
    const QByteArray text = PreferencesFile::fileText(Main::PageNameMaker).toUtf8();
    PreferencesFile::applyDefaultValues(g);
    return text;
}

// A file of the user's settings standing as the case says.
QByteArray preferencesFile(Standing standing)
{
    QByteArray bytes = usersSettings();
    if (standing == Standing::PastBound) {
        // A third line of notes that takes the file to 128 KB.
        const qint64 size = 2 * PreferencesFile::FileBound.bytes;
        bytes += '\n' + QByteArray(size - bytes.size() - 1, 'x');
    }
    return bytes;
}

class PreferencesStartUp : public SaveFixture
{
protected:
    // The file in place, then the start-up: an unreadable one is met as a
    // user other than root meets it.
    Main *startUp() override
    {
        const QString path = prefsPath(PreferencesFile::FileName);
        EXPECT_TRUE(QDir().mkpath(globalModule().paths.preferencesDir()));
        writeRaw(path, preferencesFile(standing));
        // Read, never written, at start-up, so the stand-in user needs no
        // right to write there.
        writeRaw(prefsPath(WindowPositions::FileName), "100:90\n300:81\n300:81\n");
        before = test::contents(path);
        if (standing == Standing::PastBound)
            scripted().acceptMessageBox();
        if (standing != Standing::Unreadable)
            return SaveFixture::startUp();
        EXPECT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
        test::StandInUser standIn(path);
        metUnreadable = geteuid() != 0;
        return SaveFixture::startUp();
    }

    // Every message box of the start-up: the file's refusal where it says one.
    QStringList startUpMessages() const
    {
        if (standing != Standing::PastBound)
            return {};
        return {TextFile::refusalMessage(TextFile::Refusal::TooLarge, prefsPath(PreferencesFile::FileName),
                                         PreferencesFile::FileBound)};
    }

    bool quitCompleted() const { return main->quitRequested() && !main->isVisible(); }

    Standing standing = Standing::Readable;
    QByteArray before;
    // The file's mode kept the start-up from reading it: the process was not
    // root while it started.
    bool metUnreadable = false;
};

class PreferencesNeverRead : public PreferencesStartUp, public testing::WithParamInterface<NeverReadCase>
{
protected:
    PreferencesNeverRead() { standing = GetParam().standing; }

    void SetUp() override
    {
        PreferencesStartUp::SetUp();
        if (standing == Standing::Unreadable && !metUnreadable)
            GTEST_SKIP() << "no user but root to start as: the file's mode stops no one";
    }
};

} // namespace

TEST_P(PreferencesNeverRead, FileQuitLeavesItByteForByteAndTheSessionRunsOnTheDefaults)
{
    const QString path = prefsPath(PreferencesFile::FileName);
    EXPECT_EQ(messageBoxes(), startUpMessages());
    EXPECT_TRUE(globalModule().prefWarnIfChangesMade) << "the defaults, not the file's settings";
    EXPECT_EQ(main->page(), Main::PageWelcome);

    showPage(Main::PageDiceRoller);
    ASSERT_TRUE(choose("FileQuit"));

    EXPECT_TRUE(quitCompleted());
    EXPECT_EQ(messageBoxes(), startUpMessages()) << "nothing written, so nothing failed";
    EXPECT_EQ(test::contents(path), before);
}

// Saving in the Preferences window is the user's own choice to replace the
// file; after it the file is the program's own, and the quit writes it too.
TEST_P(PreferencesNeverRead, ThePreferencesWindowsSaveWritesItAndTheQuitThenWritesItToo)
{
    const QString path = prefsPath(PreferencesFile::FileName);
    savePreferencesWindow(); // "Warn If Changes Made" off, then Save
    EXPECT_EQ(messageBoxes(), startUpMessages());
    const QByteArray saved = test::contents(path);
    EXPECT_NE(saved, before);
    EXPECT_EQ(saved, PreferencesFile::fileText(Main::PageWelcome).toUtf8());

    showPage(Main::PageDiceRoller);
    ASSERT_TRUE(choose("FileQuit"));

    EXPECT_TRUE(quitCompleted());
    PreferencesFile written;
    written.ReadInPreferences();
    EXPECT_EQ(written.startPage(), std::optional<int>(Main::PageDiceRoller));
    EXPECT_FALSE(globalModule().prefWarnIfChangesMade);
}

INSTANTIATE_TEST_SUITE_P(Files, PreferencesNeverRead, testing::ValuesIn(neverReadCases),
                         [](const testing::TestParamInfo<NeverReadCase> &info) { return info.param.name; });

// The same file, readable: start-up takes the user's settings and the quit
// writes them back with the page shown.
TEST_F(PreferencesStartUp, AFileStartUpReadIsWrittenByTheQuitAsEver)
{
    const QString path = prefsPath(PreferencesFile::FileName);
    EXPECT_TRUE(messageBoxes().isEmpty());
    EXPECT_FALSE(globalModule().prefWarnIfChangesMade) << "the file's settings";
    EXPECT_EQ(main->page(), Main::PageNameMaker);

    showPage(Main::PageDiceRoller);
    ASSERT_TRUE(choose("FileQuit"));

    EXPECT_TRUE(quitCompleted());
    EXPECT_NE(test::contents(path), before);
    PreferencesFile written;
    written.ReadInPreferences();
    EXPECT_EQ(written.startPage(), std::optional<int>(Main::PageDiceRoller));
    EXPECT_FALSE(globalModule().prefWarnIfChangesMade);
}
