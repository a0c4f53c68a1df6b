#include "panels/ControlPanelWindow.h"

#include "core/QuestionRow.h"
#include "core/SaveChangesQuestion.h"
#include "panels/BaseRows.h"
#include "panels/PanelList.h"
#include "widgets/PageBuilding.h"
#include "widgets/Pictures.h"

#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace brevicor {

ControlPanelWindow::ControlPanelWindow(const QString &name, const QString &title, QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(name);
    setWindowTitle(title);
    setModal(false);
    setSizeGripEnabled(false);
    setFocusPolicy(Qt::ClickFocus);
}

ControlPanelWindow::~ControlPanelWindow()
{
    m_closing = true;
    pagebuild::disconnectControls(this);
}

void ControlPanelWindow::setEntryButtons(QPushButton *save, QPushButton *loadList)
{
    m_saveButton = save;
    m_loadListButton = loadList;
}

void ControlPanelWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawTiledPixmap(rect(), Pictures::hexbackground());
}

bool ControlPanelWindow::entryUnsaved() const
{
    return m_saveButton && m_saveButton->isDefault();
}

void ControlPanelWindow::markUnsaved()
{
    if (!m_saveButton)
        return;
    m_loadListButton->setDefault(false);
    m_saveButton->setDefault(true);
}

void ControlPanelWindow::markClean()
{
    if (!m_saveButton)
        return;
    m_saveButton->setDefault(false);
    m_loadListButton->setDefault(true);
}

bool ControlPanelWindow::offerEntry(const Prompts::MessageDialog &question)
{
    // A file that cannot be written is reported and the entry stays, rather
    // than going with the window or the row.
    return SaveChangesQuestion::allowsLeaving(prompts(), question, [this] { return storeEntryInFile(); });
}

bool ControlPanelWindow::closeAsking()
{
    return QuestionRow::askAndGoThrough([this](QuestionRow &row) { return askBeforeClosing(row); });
}

bool ControlPanelWindow::askBeforeClosing(QuestionRow &row)
{
    settleEditing();
    if (!confirmClose())
        return false;
    row.onceThrough([panel = QPointer<ControlPanelWindow>(this)] {
        if (panel)
            panel->closePanel();
    });
    return true;
}

void ControlPanelWindow::markStored(bool fileWritten)
{
    if (fileWritten)
        markClean();
    else
        markUnsaved();
}

void ControlPanelWindow::guardList(const ControlListFile &format, const QString &window, const ListSide &side)
{
    m_listGuard = std::make_unique<ListFileGuard>(format, window);
    m_window = window;
    m_list = side;
    m_list.list->followRow(m_list.editedRow);
    m_list.list->followRow(&m_editorRow);
    m_list.list->followPlace(&m_editorPlace);
}

void ControlPanelWindow::listOpened()
{
    if (!m_listGuard)
        return;
    m_listGuard->opened(m_list.list->rows());
    BaseRows::markAsBase(*m_list.list);
}

void ControlPanelWindow::listWritten()
{
    if (!m_listGuard)
        return;
    BaseRows::markAsBase(*m_list.list);
}

void ControlPanelWindow::listCreated()
{
    if (!m_listGuard)
        return;
    m_listGuard->created(*m_list.path);
    // The rows of the file replaced are the window's to drop: every row it
    // holds is its own addition.
    BaseRows::set(*m_list.list, {});
}

bool ControlPanelWindow::readListAgainIfChanged()
{
    return readListAgain(Reading::BeforeChange);
}

bool ControlPanelWindow::storeEntryForSave(const std::function<bool()> &store)
{
    return storeEntryForWriting(Reading::BeforeStoring, store);
}

bool ControlPanelWindow::storeEntryForLoadList(const std::function<bool()> &store)
{
    return storeEntryForWriting(Reading::BeforeLoadList, store);
}

bool ControlPanelWindow::storeEntryForWriting(Reading reading, const std::function<bool()> &store)
{
    if (meansEditorsRow(entryName()))
        return readListAgain(reading) && store();
    // Read first, the entry would be stored by its name into the list as
    // saved there: over a row of that name another program added.
    return store() && readListAgain(reading);
}

void ControlPanelWindow::listFileSaved(const QString &path)
{
    if (m_listGuard && !m_closing && ListFileGuard::sameFile(path, *m_list.path))
        readListAgain(Reading::Told);
}

ControlListFile::Saved ControlPanelWindow::writeList()
{
    if (!m_listGuard)
        return ControlListFile::Saved::NotWritten;
    // No question or notice may come between this look and the write.
    if (!readListAgain(Reading::BeforeChange))
        return ControlListFile::Saved::NotWritten;
    const ControlListFile::Saved saved =
        m_listGuard->write(*m_list.path, m_listGuard->format().linesFor(m_list.list->rows()), *m_list.encoding);
    if (saved == ControlListFile::Saved::Written)
        listWritten();
    return saved;
}

bool ControlPanelWindow::readListAgain(Reading reading)
{
    return !m_listGuard || ListFileGuard::untilAsRead([this, reading] { return readListOnce(reading); });
}

ListFileGuard::Check::Outcome ControlPanelWindow::readListOnce(Reading reading)
{
    const QList<PanelListRow> own = m_list.list->rows();
    // An entry not yet stored is a change of the row it came from.
    QList<bool> touched(own.size(), false);
    if (entryUnsaved() && m_editorRow >= 0 && m_editorRow < own.size())
        touched[m_editorRow] = true;
    const ListFileGuard::Check check = m_listGuard->check(*m_list.path, own, BaseRows::of(*m_list.list), touched);
    switch (check.outcome) {
    case ListFileGuard::Check::Outcome::AsRead:
        return check.outcome;
    case ListFileGuard::Check::Outcome::Unreadable:
        if (reading != Reading::Told)
            prompts().messageBox(ControlListFile::SaveFailedMessage.arg(QFileInfo(*m_list.path).fileName()));
        return check.outcome;
    case ListFileGuard::Check::Outcome::ReadAgain:
        break;
    }
    const ListMerge::Sides sides = m_listGuard->sides(check);
    *m_list.encoding = check.encoding;
    m_list.list->replaceEntries(ListMerge::rowsOf(check.combined, own, check.fileRows),
                                [&check](int row) { return check.combined.placeOf(row); });
    BaseRows::set(*m_list.list, check.combined.filePlaces);
    listReadAgain();
    // A value or a deletion saved there that the entry stands over gives
    // way to it, now or at the next Save, so then the notice never says
    // that every change saved there stands.
    const QString note = followEditorRow(reading, sides);
    // A save the user made in another window needs no word, unless
    // something of it gave way here, or will at this panel's Save, or both
    // added a row of one name. Nor does one that took the row Delete is
    // to take out: Delete says it deleted nothing.
    const bool deletedRowGone = reading == Reading::BeforeDeletingTheEditorsRow && m_editorRow < 0;
    const bool quiet = reading == Reading::Told || deletedRowGone;
    if (!quiet || check.combined.anyToTell() || !note.isEmpty()) {
        QString explanation = ListMerge::explanation(check.combined, sides, !note.isEmpty());
        if (!note.isEmpty())
            explanation += QLatin1Char(' ') + note;
        prompts().messageDialog(ListFileGuard::savedElsewhereNotice(*m_list.path, sides, explanation, this));
    }
    return check.outcome;
}

} // namespace brevicor
