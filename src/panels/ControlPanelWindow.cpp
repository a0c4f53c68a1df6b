#include "panels/ControlPanelWindow.h"

#include "core/QuestionRow.h"
#include "core/SaveChangesQuestion.h"
#include "panels/PanelList.h"
#include "widgets/PageBuilding.h"
#include "widgets/Pictures.h"
#include "widgets/SelectAllField.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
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

void ControlPanelWindow::guardList(const ControlListFile &format, const ListSide &side)
{
    m_listGuard = std::make_unique<ListFileGuard>(format);
    m_list = side;
}

void ControlPanelWindow::listOpened()
{
    if (m_listGuard)
        m_listGuard->opened(m_list.list->rows());
}

void ControlPanelWindow::listWritten()
{
    if (m_listGuard)
        m_listGuard->written(*m_list.path, m_list.list->rows());
}

void ControlPanelWindow::listCreated()
{
    if (m_listGuard)
        m_listGuard->created(*m_list.path);
}

bool ControlPanelWindow::readListAgainIfChanged()
{
    return readListAgain(true);
}

void ControlPanelWindow::listFileSaved(const QString &path)
{
    // The user has just saved these rows there: nothing to tell.
    if (m_listGuard && !m_closing && ListFileGuard::sameFile(path, *m_list.path))
        readListAgain(false);
}

bool ControlPanelWindow::readListAgain(bool tellUser)
{
    if (!m_listGuard)
        return true;
    const QList<PanelListRow> own = m_list.list->rows();
    const ListFileGuard::Check check = m_listGuard->check(*m_list.path, own);
    switch (check.outcome) {
    case ListFileGuard::Check::Outcome::AsRead:
        return true;
    case ListFileGuard::Check::Outcome::Unreadable:
        if (tellUser)
            prompts().messageBox(ControlListFile::SaveFailedMessage.arg(QFileInfo(*m_list.path).fileName()));
        return false;
    case ListFileGuard::Check::Outcome::ReadAgain:
        break;
    }
    *m_list.encoding = check.encoding;
    *m_list.editedRow =
        m_list.list->replaceEntries(ListMerge::rowsOf(check.combined, own, check.fileRows), *m_list.editedRow);
    ++m_listReadings;
    listReadAgain();
    const QString editorNote = followEditorRow();
    // A save the user made in another window needs no word, unless
    // something of it gave way here.
    if (tellUser || check.combined.anyNamed() || !editorNote.isEmpty()) {
        QString explanation = ListMerge::explanation(check.combined);
        if (!editorNote.isEmpty())
            explanation += QLatin1Char(' ') + editorNote;
        prompts().messageDialog(ListFileGuard::savedElsewhereNotice(*m_list.path, explanation));
    }
    return true;
}

// ---- the editor following its row ---------------------------------------------------

void ControlPanelWindow::editorHolds(int row)
{
    if (row < 0 || row >= m_list.list->rowCount()) {
        editorHoldsNothing();
        return;
    }
    const PanelListRow entry = m_list.list->entry(row);
    m_editorSource = EditorSource{entry.name(), entry, editorValues()};
}

void ControlPanelWindow::editorHoldsNothing()
{
    m_editorSource.reset();
}

namespace {

// The editor's values, one a control, but for a choice: radio buttons that
// exclude each other (those of one parent) are one value, the place of the
// one chosen, so that a choice the user changed stays whole.
QList<QList<QWidget *>> editorValueControls(const QList<QWidget *> &controls)
{
    QList<QList<QWidget *>> values;
    QHash<const QWidget *, qsizetype> choices; // parent -> its value
    for (QWidget *control : controls) {
        const auto *button = qobject_cast<const QAbstractButton *>(control);
        if (button && button->autoExclusive()) {
            const auto choice = choices.constFind(control->parentWidget());
            if (choice != choices.constEnd()) {
                values[*choice].append(control);
                continue;
            }
            choices.insert(control->parentWidget(), values.size());
        }
        values.append({control});
    }
    return values;
}

QString valueOf(const QList<QWidget *> &controls)
{
    const QWidget *control = controls.first();
    if (const auto *field = qobject_cast<const SelectAllField *>(control))
        return field->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    const auto *box = qobject_cast<const QAbstractButton *>(control);
    if (box && box->autoExclusive()) {
        for (qsizetype at = 0; at < controls.size(); ++at)
            if (static_cast<const QAbstractButton *>(controls.at(at))->isChecked())
                return QString::number(at);
        return {};
    }
    if (box)
        return box->isChecked() ? ControlListFile::TrueText : ControlListFile::FalseText;
    return {};
}

void setValue(const QList<QWidget *> &controls, const QString &value)
{
    QWidget *control = controls.first();
    if (auto *field = qobject_cast<SelectAllField *>(control)) {
        field->setText(value);
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(value);
    } else if (auto *box = qobject_cast<QAbstractButton *>(control); box && box->autoExclusive()) {
        // A choice is set by the one chosen; its others follow.
        bool placed = false;
        const qsizetype at = value.toLongLong(&placed);
        if (placed && at >= 0 && at < controls.size())
            static_cast<QAbstractButton *>(controls.at(at))->setChecked(true);
    } else if (box) {
        box->setChecked(value == ControlListFile::TrueText);
    }
}

} // namespace

QStringList ControlPanelWindow::editorValues() const
{
    QStringList values;
    for (const QList<QWidget *> &controls : editorValueControls(editorControls()))
        values.append(valueOf(controls));
    return values;
}

void ControlPanelWindow::setEditorValues(const QStringList &values)
{
    const QList<QList<QWidget *>> controls = editorValueControls(editorControls());
    for (int index = 0; index < controls.size() && index < values.size(); ++index)
        if (valueOf(controls.at(index)) != values.at(index))
            setValue(controls.at(index), values.at(index));
}

QString ControlPanelWindow::followEditorRow()
{
    if (!m_editorSource)
        return {};
    const EditorSource source = *m_editorSource;
    const int row = m_list.list->findName(source.name);
    if (row >= 0 && ListMerge::sameFields(m_list.list->entry(row), source.row))
        return {};
    if (!entryUnsaved()) {
        if (row < 0)
            clearEntry();
        else
            showEntry(row);
        return {};
    }
    if (row < 0) {
        // Told once; the entry is the user's new one from now on.
        editorHoldsNothing();
        return QStringLiteral("'%1', the entry being edited here, was deleted there: the editor keeps it, "
                              "not yet saved, and Save puts it back into the list.")
            .arg(source.name);
    }
    // From here the editor holds the row as saved there.
    const QStringList now = editorValues();
    showEntry(row);
    setEditorValues(ListMerge::fieldsFollowingRow(source.values, now, m_editorSource->values));
    markUnsaved();
    return {};
}

} // namespace brevicor
