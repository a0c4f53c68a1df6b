// The entry editor of the Phase Tracker control panel: the six stat fields,
// the notes, the name field and "Make Header", and storing the entry into
// the list.

#include "panels/PTControlPanel.h"

#include "core/GroupTitle.h"
#include "core/Prompts.h"
#include "core/TextFile.h"
#include "panels/PTListFile.h"
#include "panels/PanelList.h"
#include "phasepage/SeparatorFilter.h"
#include "phasepage/SeparatorGuard.h"
#include "widgets/SelectAllField.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

namespace brevicor {

namespace {

const QString SeparatorLine = QStringLiteral("<<<SeparatorLine>>>");

bool isDigitKey(const QKeyEvent *event)
{
    const QString typed = event->text();
    return typed.size() == 1 && typed.at(0) >= QLatin1Char('0') && typed.at(0) <= QLatin1Char('9');
}

// Keys every field lets through without changing the entry's state.
bool isPassingKey(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Escape: // the window's cancel key
        return true;
    default:
        return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste) ||
               event->matches(QKeySequence::SelectAll);
    }
}

} // namespace

// Stat and notes fields -------------------------------------------------------

void PTControlPanel::PTControlEdit_GotFocus(int index)
{
    SelectAllField *field = PTControlEdit[index];
    if (isStatField(index) && !field->text().isEmpty())
        field->selectAll();
}

bool PTControlPanel::PTControlEdit_KeyDown(int index, QKeyEvent *event)
{
    if (isPassingKey(event))
        return false;
    if (isStatField(index)) {
        // A digit counts as a change even when the field is full and the
        // length limit drops it, so the key marks it itself; what really
        // changes the text is marked by the field's edited signal.
        if (isDigitKey(event)) {
            markUnsaved();
            return false;
        }
        return event->key() != Qt::Key_Backspace;
    }
    // The notes take every other key; their change marks the entry unsaved.
    return SeparatorGuard::typingMakesSeparator(PTControlEdit[index], event);
}

void PTControlPanel::PTControlEdit_LostFocus(int index)
{
    if (m_closing)
        return;
    if (index == SpdField) {
        SelectAllField *speed = PTControlEdit[SpdField];
        const double spd = TextFile::numericValue(speed->text());
        if (spd < 1 || spd > 12) {
            speed->setText(QString::number(SpeedDefault));
            prompts().messageBox(SpeedRangeMessage);
        }
    }
    // Whichever field it was, no stat is left empty.
    for (int stat = DexField; stat <= RecField; ++stat)
        if (PTControlEdit[stat]->text().isEmpty())
            PTControlEdit[stat]->setText(defaultStat(stat));
}

QString PTControlPanel::pastedText(int index, const QString &text)
{
    if (isStatField(index)) {
        QString digits;
        for (const QChar c : text)
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                digits += c;
        return digits;
    }
    return SeparatorGuard::pasted(index == NotesField ? PTControlEdit[NotesField] : PTControlName, text);
}

// Name field ------------------------------------------------------------------

void PTControlPanel::PTControlName_GotFocus()
{
    showNameInBlack();
    if (PTControlName->text().compare(DesignName, Qt::CaseInsensitive) == 0)
        PTControlName->setText(QString());
}

void PTControlPanel::showNameInBlack()
{
    QPalette pal = PTControlName->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        pal.setColor(group, QPalette::Text, Qt::black);
    PTControlName->setPalette(pal);
}

bool PTControlPanel::PTControlName_KeyDown(QKeyEvent *event)
{
    return SeparatorGuard::typingMakesSeparator(PTControlName, event);
}

void PTControlPanel::setNameText(const QString &text)
{
    showNameInBlack();
    PTControlName->setText(text);
}

void PTControlPanel::PTControlName_TextChange()
{
    const QString text = PTControlName->text();
    QPushButton *save = PTControlButton[SaveButton];
    QPushButton *remove = PTControlButton[DeleteButton];
    if (text.compare(DesignName, Qt::CaseInsensitive) == 0) {
        setEditorEnabled(false);
        PTControlCheck->setEnabled(false);
        save->setEnabled(false);
        remove->setEnabled(false);
        return;
    }

    // A name of the list shows whether it is a group title; nothing else of
    // its row is loaded.
    if (PTListFile::nameIndexContains(PTNameHolder, text)) {
        remove->setEnabled(true);
        const int row = entryRow(text);
        PTControlCheck->setChecked(row >= 0 && PTControlList->isHeaderRow(row));
    } else {
        PTControlCheck->setChecked(false);
        remove->setEnabled(false);
    }
    const bool header = PTControlCheck->isChecked();
    PTGroup->setEnabled(!header);
    PTControlEdit[NotesField]->setEnabled(!header);
    save->setEnabled(true);
    PTControlCheck->setEnabled(true);

    if (text.isEmpty() || header) {
        setEditorEnabled(false);
        if (text.isEmpty()) {
            save->setEnabled(false);
            markClean();
            PTControlCheck->setEnabled(false);
        }
        return;
    }
    if (ComingFromList) {
        markClean();
    } else {
        save->setEnabled(true);
        markUnsaved();
    }
    setEditorEnabled(true);
    PTControlCheck->setEnabled(true);
}

// Make Header -----------------------------------------------------------------

void PTControlPanel::PTControlCheck_MouseUp()
{
    markUnsaved();
}

void PTControlPanel::PTControlCheck_Action()
{
    const bool header = PTControlCheck->isChecked();
    PTGroup->setEnabled(!header);
    PTControlEdit[NotesField]->setEnabled(!header);
}

void PTControlPanel::setEditorEnabled(bool enabled)
{
    PTGroup->setEnabled(enabled);
    PTControlStatic[6]->setEnabled(enabled);
    PTControlEdit[NotesField]->setEnabled(enabled);
}

// Loading and storing the entry -------------------------------------------------

void PTControlPanel::loadEditor(int row)
{
    if (PTControlList->isHeaderRow(row)) {
        // The fields keep what they show, disabled.
        PTControlCheck->setChecked(true);
        return;
    }
    PTControlCheck->setChecked(false);
    for (int index = DexField; index <= RecField; ++index)
        PTControlEdit[index]->setText(PTControlList->cell(row, index + 1).section(QLatin1Char(':'), 0, 0));
    QString notes = PTControlList->cell(row, PTListFile::Notes);
    const qsizetype separator = notes.indexOf(SeparatorLine);
    if (separator >= 0)
        notes.truncate(separator);
    notes.replace(PTListFile::EndOfLineMarker, QStringLiteral("\n"));
    PTControlEdit[NotesField]->setText(notes);
    PTControlEdit[NotesField]->verticalScrollBar()->setValue(0);
}

QString PTControlPanel::entryName() const
{
    // What no field may put into a cell: a TAB or line end that would split
    // the file's line, a "##" that would split the combat record's.
    return SeparatorFilter::filtered(PTListFile::fieldText(PTControlName->text()));
}

bool PTControlPanel::saveCharacterList()
{
    const QString name = entryName();
    // Nothing to store; the list is written all the same.
    if (name.isEmpty())
        return true;
    int row = entryRow(name);
    if (const int place = entryPlace(name); row < 0 && place >= 0) {
        // Its row gone from under the editor: back where it stood.
        row = PTControlList->insertEntry(place, PanelListRow(true, {}));
    } else if (row < 0) {
        const PanelListRow fresh(true, {});
        const int selected = PTControlList->selectedRow();
        if (selected >= 0) {
            row = PTControlList->insertEntry(selected + 1, fresh);
            PTRowSelectedHolder = row;
            PTControlList->setSelected(selected, false);
            PTControlList->setSelectedRow(row);
        } else {
            row = PTControlList->insertEntry(PTControlList->rowCount(), fresh);
        }
    }
    PTControlList->setCell(row, PTListFile::Name, name);
    if (PTControlCheck->isChecked()) {
        PTControlList->setCell(row, PTListFile::Dex, GroupTitle::Marker);
    } else {
        for (int index = DexField; index <= RecField; ++index)
            PTControlList->setCell(row, index + 1, PTControlEdit[index]->text());
        const QString notes = PTControlEdit[NotesField]->text();
        PTControlList->setCell(row, PTListFile::Notes, SeparatorFilter::filtered(PTListFile::fieldText(notes)));
        PTControlEdit[NotesField]->verticalScrollBar()->setValue(0);
    }
    editorHolds(row);
    return true;
}

} // namespace brevicor
