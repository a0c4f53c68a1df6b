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

void ControlPanelWindow::guardList(const ControlListFile &format, const QString &window, const ListSide &side)
{
    m_listGuard = std::make_unique<ListFileGuard>(format, window);
    m_list = side;
    m_list.list->followRow(m_list.editedRow);
    m_list.list->followRow(&m_editorRow);
}

void ControlPanelWindow::listOpened()
{
    if (m_listGuard)
        m_listGuard->opened(m_list.list->rows());
}

void ControlPanelWindow::listWritten()
{
    if (m_listGuard)
        m_listGuard->wrote(*m_list.path, m_list.list->rows());
}

void ControlPanelWindow::listCreated()
{
    if (m_listGuard)
        m_listGuard->created(*m_list.path);
}

bool ControlPanelWindow::readListAgainIfChanged()
{
    return readListAgain(Reading::BeforeChange);
}

bool ControlPanelWindow::readListAgainBeforeStoring()
{
    return readListAgain(Reading::BeforeStoring);
}

void ControlPanelWindow::listFileSaved(const QString &path)
{
    if (m_listGuard && !m_closing && ListFileGuard::sameFile(path, *m_list.path))
        readListAgain(Reading::Told);
}

bool ControlPanelWindow::readListAgain(Reading reading)
{
    if (!m_listGuard)
        return true;
    const QList<PanelListRow> own = m_list.list->rows();
    const ListFileGuard::Check check = m_listGuard->check(*m_list.path, own);
    switch (check.outcome) {
    case ListFileGuard::Check::Outcome::AsRead:
        return true;
    case ListFileGuard::Check::Outcome::Unreadable:
        if (reading != Reading::Told)
            prompts().messageBox(ControlListFile::SaveFailedMessage.arg(QFileInfo(*m_list.path).fileName()));
        return false;
    case ListFileGuard::Check::Outcome::ReadAgain:
        break;
    }
    const ListMerge::Sides sides = m_listGuard->sides(check);
    *m_list.encoding = check.encoding;
    m_list.list->replaceEntries(ListMerge::rowsOf(check.combined, own, check.fileRows),
                                [&check](int row) { return check.placeOf(row); });
    listReadAgain();
    const EditorNote note = followEditorRow(reading, sides);
    // A save the user made in another window needs no word, unless
    // something of it gave way here, or will at this panel's Save.
    const bool gaveWay = check.combined.anyNamed() || check.combined.orderGaveWay;
    if (reading != Reading::Told || gaveWay || !note.text.isEmpty()) {
        QString explanation = ListMerge::explanation(check.combined, sides, note.gaveWay);
        if (!note.text.isEmpty())
            explanation += QLatin1Char(' ') + note.text;
        prompts().messageDialog(ListFileGuard::savedElsewhereNotice(*m_list.path, sides, explanation, this));
    }
    return true;
}

// ---- the editor following its row ---------------------------------------------------

void ControlPanelWindow::editorLoads(int row)
{
    m_editorRow = row;
}

void ControlPanelWindow::editorHolds(int row)
{
    if (row < 0 || row >= m_list.list->rowCount()) {
        editorHoldsNothing();
        return;
    }
    m_editorRow = row;
    m_editorSource = EditorSource{m_list.list->entry(row), editorValues()};
}

void ControlPanelWindow::editorHoldsNothing()
{
    m_editorRow = -1;
    m_editorSource.reset();
}

int ControlPanelWindow::entryRow(const QString &name) const
{
    const PanelList *list = m_list.list;
    if (m_editorRow >= 0 && m_editorRow < list->rowCount() &&
        list->entry(m_editorRow).name().compare(name, Qt::CaseInsensitive) == 0)
        return m_editorRow;
    return list->findName(name);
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

QString ControlPanelWindow::captionOf(const QWidget *control) const
{
    const auto *button = qobject_cast<const QAbstractButton *>(control);
    return button && !button->autoExclusive() ? button->text().remove(QLatin1Char('&')) : QString();
}

QString ControlPanelWindow::valueChange(int index, const QString &kept, const QString &gaveWay) const
{
    const QList<QList<QWidget *>> controls = editorValueControls(editorControls());
    if (index < 0 || index >= controls.size())
        return {};
    const QList<QWidget *> &control = controls.at(index);
    const auto *button = qobject_cast<const QAbstractButton *>(control.first());
    const auto shown = [&](const QString &value) {
        if (button && button->autoExclusive()) {
            // A choice by the caption of the button chosen.
            bool placed = false;
            const qsizetype at = value.toLongLong(&placed);
            if (placed && at >= 0 && at < control.size())
                return static_cast<const QAbstractButton *>(control.at(at))->text().remove(QLatin1Char('&'));
        } else if (button) {
            return value == ControlListFile::TrueText ? QStringLiteral("on") : QStringLiteral("off");
        }
        return value;
    };
    QString text = QStringLiteral("'%1' in place of '%2'").arg(shown(kept), shown(gaveWay));
    const QString caption = captionOf(control.first());
    return caption.isEmpty() ? text : caption + QLatin1Char(' ') + text;
}

ControlPanelWindow::EditorNote ControlPanelWindow::followEditorRow(Reading reading, const ListMerge::Sides &sides)
{
    if (!m_editorSource)
        return {};
    const EditorSource source = *m_editorSource;
    const int row = m_editorRow;
    if (row >= 0 && ListMerge::sameFields(m_list.list->entry(row), source.row))
        return {};
    if (!entryUnsaved()) {
        if (row < 0)
            clearEntry();
        else
            showEntry(row);
        return {};
    }
    const bool storing = reading == Reading::BeforeStoring;
    if (row < 0) {
        // Told once; the entry is the user's new one from now on.
        editorHoldsNothing();
        const QString text =
            storing ? QStringLiteral("'%1', being edited in %2, was deleted by %3: this Save puts it back into the list.")
                    : QStringLiteral("'%1', being edited in %2, was deleted by %3: the editor keeps it, not yet saved, "
                                     "and Save puts it back into the list.");
        return {text.arg(source.row.name(), sides.here, sides.there), storing};
    }
    // From here the editor holds the row as saved there.
    const QStringList now = editorValues();
    showEntry(row);
    const QStringList saved = m_editorSource->values;
    setEditorValues(ListMerge::fieldsFollowingRow(source.values, now, saved));
    markUnsaved();
    const QList<int> changedOnBothSides = ListMerge::fieldsChangedOnBothSides(source.values, now, saved);
    if (changedOnBothSides.isEmpty())
        return {};
    QStringList values;
    for (const int index : changedOnBothSides)
        values.append(valueChange(index, now.value(index), saved.value(index)));
    const QString text =
        storing ? QStringLiteral("The list takes what was typed for '%1' in %2, where %3 saved other values: %4.")
                : QStringLiteral("The editor of %2 keeps what was typed for '%1', not yet saved, where %3 saved other "
                                 "values: %4. Save puts what was typed into the list.");
    return {text.arg(m_list.list->entry(row).name(), sides.here, sides.there, values.join(QStringLiteral(", "))),
            storing};
}

} // namespace brevicor
