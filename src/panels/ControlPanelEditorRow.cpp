// The editor of a control panel and the row its entry came from: which row
// that is through every change of the list, and how the editor follows the
// row when the list is read again.

#include "panels/ControlPanelWindow.h"

#include "core/NamedRows.h"
#include "panels/ControlPanelQuestions.h"
#include "panels/PanelList.h"
#include "widgets/TextField.h"

#include <QAbstractButton>
#include <QHash>
#include <QLineEdit>

#include <algorithm>

namespace brevicor {

void ControlPanelWindow::editorLoads(int row)
{
    m_editorRow = row;
    m_editorPlace = row;
}

void ControlPanelWindow::editorHolds(int row)
{
    if (row < 0 || row >= m_list.list->rowCount()) {
        editorHoldsNothing();
        return;
    }
    editorLoads(row);
    m_editorSource = EditorSource{m_list.list->entry(row), editorValues()};
}

void ControlPanelWindow::editorHoldsNothing()
{
    m_editorRow = -1;
    m_editorPlace = -1;
    m_editorSource.reset();
}

bool ControlPanelWindow::editorRowGone(const QString &name) const
{
    return m_editorRow < 0 && m_editorSource && m_editorSource->gone &&
           NamedRows::sameName(m_editorSource->row.name(), name);
}

bool ControlPanelWindow::meansEditorsRow(const QString &name) const
{
    const int row = entryRow(name);
    return (row >= 0 && row == m_editorRow) || editorRowGone(name);
}

int ControlPanelWindow::entryRow(const QString &name) const
{
    // Gone, the editor's row is no other row of its name.
    if (editorRowGone(name))
        return -1;
    return m_list.list->findName(name, m_editorRow);
}

int ControlPanelWindow::entryPlace(const QString &name) const
{
    return editorRowGone(name) ? std::clamp(m_editorPlace, 0, m_list.list->rowCount()) : -1;
}

std::optional<int> ControlPanelWindow::rowToDelete(const QString &name)
{
    PanelList &list = *m_list.list;
    // The editor's row, where the name is still its, followed through the
    // reading; gone before or by it, no namesake is deleted in its place.
    const bool editorsRow = meansEditorsRow(name);
    const Reading reading = editorsRow ? Reading::BeforeDeletingTheEditorsRow : Reading::BeforeChange;
    const PanelList::HeldRow held(list, editorsRow ? m_editorRow : -1);
    // Read first, so that what the user is told of the row comes before the
    // question and is known when it is answered. A Cancel then leaves the
    // list as read, with nothing written.
    if (!readListAgain(reading))
        return std::nullopt;
    if (editorsRow && held.row() < 0) {
        tellDeletedNothing(name, true);
        return std::nullopt;
    }
    // The row the user answers for, followed while the question is up.
    const PanelList::HeldRow chosen(list, editorsRow ? held.row() : list.findName(name));
    const bool any = chosen.row() >= 0;
    if (!ControlPanelQuestions::askDelete(name))
        return std::nullopt;
    // No look here: read now, the list would take in a change saved there
    // meanwhile and the deletion would then take it out untold. Another
    // window of the program tells the panel of its save at once, which may
    // have taken the row out while the question was up.
    if (any && chosen.row() < 0) {
        tellDeletedNothing(name, editorsRow);
        return std::nullopt;
    }
    return chosen.row();
}

void ControlPanelWindow::tellDeletedNothing(const QString &name, bool editorsRow)
{
    Prompts::MessageDialog gone;
    gone.icon = Prompts::Icon::Caution;
    gone.message = QStringLiteral("'%1' is no longer in the list: %2 deleted nothing.").arg(name, m_window);
    gone.explanation = QStringLiteral("The row of '%1'%2 was deleted or renamed elsewhere since. No other row of "
                                      "that name is deleted in its place.")
                           .arg(name, editorsRow ? QStringLiteral(" loaded into the editor") : QString());
    gone.owner = this;
    prompts().messageDialog(gone);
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
    if (const auto *field = qobject_cast<const TextField *>(control))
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
    if (auto *field = qobject_cast<TextField *>(control)) {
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
    const QString text = QStringLiteral("'%1' in place of '%2'").arg(shown(kept), shown(gaveWay));
    const QString caption = captionOf(control.first());
    return caption.isEmpty() ? text : caption + QLatin1Char(' ') + text;
}

QString ControlPanelWindow::followEditorRow(Reading reading, const ListMerge::Sides &sides)
{
    if (!m_editorSource)
        return {};
    if (m_editorSource->gone)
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
    const bool storing = reading == Reading::BeforeStoring || reading == Reading::BeforeLoadList;
    if (row < 0) {
        // Told once. The entry goes back as a row of its own, where its row
        // stood, never over another row of its name.
        m_editorSource->gone = true;
        // Delete of that row deletes nothing, and says so itself.
        if (reading == Reading::BeforeDeletingTheEditorsRow)
            return {};
        const QString text =
            storing ? QStringLiteral("'%1', being edited in %2, was deleted by %3: %4 puts it back into the list.")
                          .arg(source.row.name(), sides.here, sides.there,
                               reading == Reading::BeforeLoadList ? QStringLiteral("Load List")
                                                                  : QStringLiteral("this Save"))
                    : QStringLiteral("'%1', being edited in %2, was deleted by %3: the editor keeps it, not yet saved, "
                                     "and Save puts it back into the list.")
                          .arg(source.row.name(), sides.here, sides.there);
        return text;
    }
    // From here the editor holds the row as saved there.
    const QStringList now = editorValues();
    showEntry(row);
    const QStringList saved = m_editorSource->values;
    setEditorValues(ListMerge::fieldsFollowingRow(source.values, now, saved));
    markUnsaved();
    const QList<int> changedOnBothSides = ListMerge::fieldsChangedOnBothSides(source.values, now, saved);
    // Delete is about to take the row out, typed values and all: no Save
    // is coming to put what was typed into the list.
    if (changedOnBothSides.isEmpty() || reading == Reading::BeforeDeletingTheEditorsRow)
        return {};
    QStringList values;
    for (const int index : changedOnBothSides)
        values.append(valueChange(index, now.value(index), saved.value(index)));
    const QString text =
        storing ? QStringLiteral("The list takes what was typed for '%1' in %2, where %3 saved other values: %4.")
                : QStringLiteral("The editor of %2 keeps what was typed for '%1', not yet saved, where %3 saved other "
                                 "values: %4. Save puts what was typed into the list.");
    return text.arg(m_list.list->entry(row).name(), sides.here, sides.there, values.join(QStringLiteral(", ")));
}

} // namespace brevicor
