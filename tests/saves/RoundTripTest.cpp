// Whatever a user types comes back as typed: each row types a hostile text
// where the user would, saves it through the program's own save, opens it
// with the program's own reader and compares what comes back, or expects the
// text refused where it was typed, with a message and nothing kept of it.

#include "UnsavedWorkFixture.h"

#include "core/GlobalState.h"
#include "core/PreferencesFile.h"
#include "core/Windows1252.h"
#include "generators/GameManagerPage.h"
#include "panels/DiceListFile.h"
#include "panels/PTListFile.h"
#include "phase/Phases.h"
#include "phase/TrackerRow.h"
#include "phasepage/PTReminder.h"
#include "phasepage/PhaseTrackerPageControls.h"
#include "phasepage/TypedMarkers.h"
#include "preferences/PreferenceWindowControls.h"
#include "support/TempAppFolder.h"
#include "support/Windows1252Texts.h"

using namespace brevicor;
using test::Windows1252Text;
using test::writeRaw;

namespace {

enum class Kind { Memo, PTList, DiceList, Combat, DataFolder };

enum class Where {
    MemoText,     // the Game Manager memo
    SaveDialog,   // the name answered in the memo's save dialog
    PanelList,    // a control panel's list, a row deleted with Delete
    PanelName,    // the Phase Tracker control panel's name field
    PanelNotes,   // its notes field
    PageNotes,    // the Phase Tracker page's notes field
    Reminder,     // the Timed Reminder dialog's reason
    FolderDialog, // the folder chosen in the Preferences window
};

struct Row
{
    std::string name;
    Kind kind;
    Where where;
    QString text;
    // Refused where typed: by TypedMarkers in the tracker's fields, with a
    // message for a data folder.
    bool refused = false;
    // The file was read as Windows-1252, and the edit leaves this text.
    const Windows1252Text *read1252 = nullptr;
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

std::vector<Row> table()
{
    std::vector<Row> rows = {
        // The combat record's markers typed into a character and loaded.
        {"NotesHashClock", Kind::Combat, Where::PanelNotes, "#PhaseTurn plan: hold"},
        {"NotesClockLine", Kind::Combat, Where::PanelNotes, "12#0#PhaseTurn"},
        {"NotesKeys", Kind::Combat, Where::PanelNotes, "***Keys***"},
        {"NotesReminders", Kind::Combat, Where::PanelNotes, "***Reminders***"},
        {"NotesReminderLineEnd", Kind::Combat, Where::PanelNotes, "a<<ENDOFLINE>>b"},
        {"NotesLineBreak", Kind::Combat, Where::PanelNotes, "a<<<EndOfLine>>>b", true},
        {"NotesSeparatorLine", Kind::Combat, Where::PanelNotes, "a<<<SeparatorLine>>>b", true},
        {"NameHashClock", Kind::Combat, Where::PanelName, "#PhaseTurn"},
        {"NameKeys", Kind::Combat, Where::PanelName, "***Keys***"},
        {"NameEndsInHash", Kind::Combat, Where::PanelName, "Agent#"},
        {"NameLineBreak", Kind::Combat, Where::PanelName, "a<<<EndOfLine>>>b"},
        {"NameReminderLineEnd", Kind::Combat, Where::PanelName, "a<<ENDOFLINE>>b", true},
        {"PageNotesHashClock", Kind::Combat, Where::PageNotes, "#PhaseTurn"},
        {"PageNotesReminders", Kind::Combat, Where::PageNotes, "***Reminders***"},
        {"PageNotesLineBreak", Kind::Combat, Where::PageNotes, "a<<<EndOfLine>>>b", true},
        {"PageNotesSeparatorLine", Kind::Combat, Where::PageNotes, "<<<SeparatorLine>>>", true},
        {"ReminderHashClock", Kind::Combat, Where::Reminder, "##PhaseTurn"},
        {"ReminderKeys", Kind::Combat, Where::Reminder, "***Keys***"},
        {"ReminderNotesMarkers", Kind::Combat, Where::Reminder, "<<<EndOfLine>>><<<SeparatorLine>>>"},
        {"ReminderLineEnd", Kind::Combat, Where::Reminder, "a<<ENDOFLINE>>b", true},
        // Memos saved under names with a dot but without an extension.
        {"MemoNamedVersion", Kind::Memo, Where::SaveDialog, "Campaign 3.5"},
        {"MemoNamedTitle", Kind::Memo, Where::SaveDialog, "Dr. Kane"},
        {"MemoNamedEndingInADot", Kind::Memo, Where::SaveDialog, "Plans."},
        {"MemoNamedYear", Kind::Memo, Where::SaveDialog, "Session.2026"},
        // Data folders: the preferences file keeps the path between "||" on
        // one line.
        {"FolderDoubleBar", Kind::DataFolder, Where::FolderDialog, "a||b", true},
        {"FolderEndsInBar", Kind::DataFolder, Where::FolderDialog, "Campaign|", true},
        {"FolderLineFeed", Kind::DataFolder, Where::FolderDialog, "two\nlines", true},
        {"FolderCarriageReturn", Kind::DataFolder, Where::FolderDialog, "carriage\rreturn", true},
        {"FolderBelowDoubleBar", Kind::DataFolder, Where::FolderDialog, "Campaign||/Data Files", true},
        {"FolderBar", Kind::DataFolder, Where::FolderDialog, "Campaign|One"},
        {"FolderBelowBar", Kind::DataFolder, Where::FolderDialog, "Campaign|/Data Files"},
        {"FolderBeginsWithBar", Kind::DataFolder, Where::FolderDialog, "|Bar First"},
    };
    // Texts that Windows-1252 bytes could make into others, left by an edit
    // of a file read in that encoding.
    for (const Windows1252Text &text : test::windows1252Texts) {
        const std::string name = std::string("1252") + text.name;
        rows.push_back({"Memo" + name, Kind::Memo, Where::MemoText, text.text, false, &text});
        rows.push_back({"PTList" + name, Kind::PTList, Where::PanelList, text.text, false, &text});
        rows.push_back({"DiceList" + name, Kind::DiceList, Where::PanelList, text.text, false, &text});
        rows.push_back({"Combat" + name, Kind::Combat, Where::PageNotes, text.text, false, &text});
    }
    return rows;
}

QByteArray oneByte(const QString &text)
{
    return *Windows1252::encode(text);
}

// The bytes a save is expected to write: the file's own encoding where the
// reader takes those bytes back as the same text, else UTF-8.
QByteArray expectedBytes(const QString &text, bool readsAsOther)
{
    return readsAsOther ? text.toUtf8() : oneByte(text);
}

// Backspace at the end of a field, or Delete at its start, count times.
void erase(QWidget *field, int count, bool atStart)
{
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, atStart ? Qt::Key_Home : Qt::Key_End, Qt::ControlModifier);
    for (int i = 0; i < count; ++i)
        QTest::keyClick(field, atStart ? Qt::Key_Delete : Qt::Key_Backspace);
}

class RoundTrip : public test::UnsavedWorkTest, public testing::WithParamInterface<Row>
{
protected:
    static Phases &engine() { return *globalModule().PT; }

    // Everything of the combat a record holds.
    struct Combat
    {
        QList<QStringList> rows;
        QStringList reminders;
        int segment = 0;
        int turn = 0;
        bool operator==(const Combat &) const = default;
    };
    static Combat combat()
    {
        Combat now;
        for (const TrackerRow &row : engine().Rows)
            now.rows.append(row.cells());
        for (const auto &entry : globalModule().TIMEDREMINDERS->entries())
            now.reminders.append(entry.key + QLatin1Char('=') + entry.value);
        now.segment = engine().CurrentPhase;
        now.turn = engine().CurrentTurn;
        return now;
    }
    void loadRecord(const QString &path)
    {
        scripted().choosePath(path);
        ASSERT_TRUE(choose("FileOpenCombat"));
    }
    void clickCell(ListBox *list, int row) const
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->cellRect(row, 0).center());
    }
    void noMessages() { EXPECT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(QLatin1Char('\n')).toStdString(); }

    // The row's text typed into a tracker field: what the field holds after,
    // less the key that would have completed a refused marker.
    QString type(SelectAllField *field, const Row &r)
    {
        using Field = TypedMarkers::Field;
        const Field kind = r.where == Where::PanelName  ? Field::Name
                           : r.where == Where::Reminder ? Field::ReminderText
                                                        : Field::Notes;
        QString marker;
        for (const QString &refused : TypedMarkers::refusedIn(kind))
            if (marker.isEmpty() && r.text.contains(refused))
                marker = refused;
        EXPECT_EQ(!marker.isEmpty(), r.refused) << "the field's refusals";
        if (r.refused)
            scripted().acceptMessageBox();
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(field, r.text);
        EXPECT_EQ(messageBoxes(), r.refused ? QStringList{TypedMarkers::refusalMessage(kind, marker)} : QStringList());
        QString kept = r.text;
        if (r.refused)
            kept.remove(kept.indexOf(marker) + marker.size() - 1, 1);
        EXPECT_EQ(field->text(), kept);
        return kept;
    }

    // A new character named and noted in the panel, Load List, the page's
    // notes or a reminder, then File > Save and Load Combat Record over
    // another combat.
    void combatTyped(const Row &r)
    {
        showPage(Main::PagePhaseTracker);
        const QString list = savesPath(QStringLiteral("Heroes"));
        writeRaw(list, test::heroesList);
        PTControlPanel::showWindow(*TextFile::readLines(list), list);
        PTControlPanel *panel = ptPanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(test::bringToFront(panel));
        QString name = QStringLiteral("Dart");
        if (r.where == Where::PanelName) {
            name = type(panel->PTControlName, r);
        } else {
            typeInto(panel->PTControlName, name);
            if (r.where == Where::PanelNotes)
                type(panel->PTControlEdit[PTControlPanel::NotesField], r);
        }
        click(panel->PTControlButton[PTControlPanel::SaveButton]);
        click(panel->PTControlButton[PTControlPanel::LoadListButton]);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(ptPanel(), nullptr);
        ASSERT_TRUE(test::bringToFront(main));
        ASSERT_EQ(engine().Rows.last().name(), name);
        selectCharacter(int(engine().Rows.size()) - 1);
        if (r.where == Where::PageNotes) {
            PhaseTrackerPageControls &page = main->phaseTrackerPage()->controls();
            const QString kept = type(page.PTNotesField, r);
            page.PTList->setFocus(Qt::MouseFocusReason);
            EXPECT_EQ(engine().Rows.last().currentNotes(), kept);
        } else if (r.where == Where::Reminder) {
            ASSERT_TRUE(choose("ControlsTimedReminder"));
            PTReminder *dialog = PTReminder::existing();
            ASSERT_NE(dialog, nullptr);
            type(dialog->TimedNotes, r);
            click(dialog->PushButton2);
            ASSERT_EQ(globalModule().TIMEDREMINDERS->count(), 1);
        }

        const Combat saved = combat();
        const QString record = savesPath(QStringLiteral("Fight"));
        scripted().choosePath(record);
        ASSERT_TRUE(choose("FileSave"));
        EXPECT_FALSE(main->Files.Changed(Main::PagePhaseTracker));
        setCharacters({QStringLiteral("Other")});
        engine().setClock({3, 7});
        main->Files.Changed(Main::PagePhaseTracker) = false;
        loadRecord(record);
        EXPECT_EQ(messageBoxes().size(), r.refused ? 1 : 0) << messageBoxes().join(u'|').toStdString();
        EXPECT_TRUE(combat() == saved) << "rows, reminders or clock came back otherwise";
    }

    // A record read as Windows-1252: the second character's notes keep it
    // from being UTF-8 until their "é" is erased; the first is named by the
    // row's text.
    void combatEdited(const Row &r)
    {
        showPage(Main::PagePhaseTracker);
        PhaseTrackerPage *page = main->phaseTrackerPage();
        ListBox *list = page->controls().PTList;
        QList<TrackerRow> rows{characterRow(r.text), characterRow(QStringLiteral("Ann"))};
        rows[1].setCurrentNotes(QStringLiteral("caf\u00E9"));
        list->removeAllRows();
        for (const TrackerRow &row : rows)
            list->addRow(row.cells());
        globalModule().PT->replaceRows(rows);
        const QString path = savesPath(QStringLiteral("Fight"));
        writeRaw(path, oneByte(page->SavePTCombat()));
        main->Files.Changed(FileKindCombatSave) = false;
        loadRecord(path);
        ASSERT_EQ(list->rowCount(), 2);
        ASSERT_EQ(list->cell(0, 0), r.text);

        clickCell(list, 1);
        SelectAllField *notes = page->controls().PTNotesField;
        ASSERT_EQ(notes->text(), QStringLiteral("caf\u00E9"));
        erase(notes, 1, false);
        scripted().choosePath(path);
        ASSERT_TRUE(choose("FileSave"));
        const QString record = page->SavePTCombat();
        ASSERT_TRUE(record.contains(QStringLiteral("caf")) && !record.contains(QStringLiteral("caf\u00E9")));
        EXPECT_EQ(test::contents(path), expectedBytes(record, r.read1252->otherAnywhere));

        loadRecord(path);
        EXPECT_EQ(page->SavePTCombat(), record);
        EXPECT_EQ(list->cell(0, 0), r.text);
        noMessages();
    }

    // A list read as Windows-1252: its second entry's name keeps it from
    // being UTF-8 until Delete takes it out; the first is named by the row's
    // text.
    void listEdited(const Row &r)
    {
        const bool dice = r.kind == Kind::DiceList;
        const QString path = savesPath(QStringLiteral("Heroes.txt"));
        const QString values =
            dice ? QStringLiteral("\t3\t1\t0\t-1\tfalse\tfalse\ttrue\ttrue\tfalse\ttrue\ttrue\t0\t0\t0\t8")
                 : QStringLiteral("\t23\t5\t30\t40\t12\t8\t");
        const QString first = QStringLiteral("true\t") + r.text + values;
        writeRaw(path, oneByte(first + QStringLiteral("\ntrue\tJos\u00E9") + values + QLatin1Char('\n')));
        scripted().choosePath(path);
        dice ? DiceControlPanel::OpenDiceControl(*window()) : PTControlPanel::OpenPTControl(*window());
        ControlPanelWindow *panel = dice ? static_cast<ControlPanelWindow *>(dicePanel()) : ptPanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(test::bringToFront(panel));
        clickRow(dice ? dicePanel()->DiceControlList : ptPanel()->PTControlList, 1);
        scripted().clickButton(Prompts::Button::Action);
        click(dice ? dicePanel()->DiceControlButton[DiceControlPanel::DeleteButton]
                   : ptPanel()->PTControlButton[PTControlPanel::DeleteButton]);
        ASSERT_EQ(scripted().messages().constLast(), QStringLiteral("Do you want to delete 'Jos\u00E9'?"));

        EXPECT_EQ(test::contents(path), expectedBytes(first + QLatin1Char('\n'), r.read1252->otherAnywhere));
        const auto opened = dice ? DiceListFile().open(path) : PTListFile().open(path);
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->lines, QStringList{first});
    }

    // A note read as Windows-1252: it begins with "café ", whose "é" alone
    // keeps it from being UTF-8; the edit erases that and leaves the row's
    // text, a byte-order mark's characters at its start.
    void memoEdited(const Row &r)
    {
        const QString root = folder->path(QStringLiteral("Notes/Game Manager"));
        ASSERT_TRUE(QDir().mkpath(root));
        const QString note = QDir(root).filePath(QStringLiteral("Villains"));
        writeRaw(note, oneByte(QStringLiteral("caf\u00E9 ") + r.text));
        main->Files.SaveFileLocation(FileKindGameManagerRoot) = root;
        showPage(Main::PageGameManager);
        main->LoadGMFiles();
        SelectAllField *memo = main->gameManagerPage()->controls().GMDisplay;
        ASSERT_EQ(gmTree()->rowCount(), 1);
        clickCell(gmTree(), 0);
        ASSERT_EQ(memo->text(), QStringLiteral("caf\u00E9 ") + r.text);

        erase(memo, 5, true);
        ASSERT_EQ(memo->text(), r.text);
        scripted().choosePath(note);
        ASSERT_TRUE(choose("FileSave"));
        EXPECT_EQ(test::contents(note), expectedBytes(r.text, r.read1252->otherAsWhole));
        memo->setText(QString());
        clickCell(gmTree(), 0);
        EXPECT_EQ(memo->text(), r.text);
        noMessages();
    }

    // A memo saved under the row's name beside the welcome note opens again
    // on a click, and a double click opens nothing else.
    void memoNamed(const Row &r)
    {
        showPage(Main::PageGameManager);
        clickWelcomeNote();
        SelectAllField *memo = main->gameManagerPage()->controls().GMDisplay;
        const QString typed = QStringLiteral("Memo saved as ") + r.text;
        typeInto(memo, typed);
        const QString path = QDir(main->Files.SaveFileLocation(FileKindGameNotes)).filePath(r.text);
        scripted().choosePath(path);
        ASSERT_TRUE(choose("FileSave"));
        ASSERT_EQ(test::contents(path), typed.toUtf8());
        ASSERT_TRUE(gmTree()->isExpanded(gmRow(QStringLiteral("Game Notes"))));

        clickCell(gmTree(), gmRow(QStringLiteral("Welcome.txt")));
        ASSERT_NE(memo->text(), typed);
        const int saved = gmRow(r.text);
        ASSERT_GE(saved, 0);
        clickCell(gmTree(), saved);
        EXPECT_EQ(memo->text(), typed);
        QTest::mouseDClick(gmTree()->viewport(), Qt::LeftButton, Qt::NoModifier, gmTree()->cellRect(saved, 0).center());
        EXPECT_EQ(memo->text(), typed);
        noMessages();
        for (const Prompts::Request &request : scripted().requests())
            EXPECT_NE(request.kind, Prompts::Kind::OpenWithDefault);
    }

    // The row's folder chosen as the data folder and saved: refused with a
    // message and nothing stored, or kept and read again at the next start.
    void folderChosen(const Row &r)
    {
        const QString prefs = PreferencesFile().path();
        const QString before = globalModule().prefPathToDataFiles;
        const QByteArray fileBefore = test::contents(prefs);
        const QString chosen = folder->path(r.text);
        ASSERT_TRUE(r.refused ? QDir().mkpath(chosen) : test::copyTree(folder->dataDir(), chosen));
        PreferenceWindow::showWindow();
        PreferenceWindow *w = PreferenceWindow::existing();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(test::bringToFront(w));
        scripted().choosePath(chosen);
        if (r.refused)
            scripted().acceptMessageBox();
        click(w->PushButton1);
        if (r.refused) {
            EXPECT_EQ(
                messageBoxes(),
                QStringList{QStringLiteral("The folder \"%1\" cannot be used as the Data Files folder: its path "
                                           "contains \"||\" or a line break, or begins or ends with \"|\", which the "
                                           "preferences file cannot hold.\n\nPlease rename the folder or choose "
                                           "another one.")
                                .arg(QDir::toNativeSeparators(chosen))});
            EXPECT_EQ(w->PathToDataText->text(), before);
            EXPECT_EQ(test::contents(prefs), fileBefore);
        }
        click(w->PushButton2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(PreferenceWindow::existing(), nullptr);
        const QString stored = r.refused ? before : chosen;
        EXPECT_EQ(globalModule().prefPathToDataFiles, stored);
        const QStringList fields =
            QString::fromUtf8(test::contents(prefs)).section(QLatin1Char('\n'), 1).split(QStringLiteral("||"));
        EXPECT_EQ(fields.value(4), stored);

        // The next start reads the folder back, and the fields after it stay
        // in place.
        const int speed = globalModule().prefDoubleClickSpeed;
        globalModule().prefPathToDataFiles.clear();
        globalModule().prefDoubleClickSpeed = speed + 1;
        PreferencesFile().ReadInPreferences();
        EXPECT_EQ(globalModule().prefPathToDataFiles, stored);
        EXPECT_EQ(globalModule().prefDoubleClickSpeed, speed);
        if (r.refused)
            EXPECT_EQ(messageBoxes().size(), 1);
        else
            noMessages();
    }
};

TEST_P(RoundTrip, ComesBackAsTypedOrIsRefusedWhereTyped)
{
    const Row &r = GetParam();
    switch (r.kind) {
    case Kind::Memo:
        r.read1252 ? memoEdited(r) : memoNamed(r);
        break;
    case Kind::PTList:
    case Kind::DiceList:
        listEdited(r);
        break;
    case Kind::Combat:
        r.read1252 ? combatEdited(r) : combatTyped(r);
        break;
    case Kind::DataFolder:
        folderChosen(r);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, RoundTrip, testing::ValuesIn(table()),
                         [](const testing::TestParamInfo<Row> &info) { return info.param.name; });

} // namespace
