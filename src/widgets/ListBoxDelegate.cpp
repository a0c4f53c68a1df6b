/*
 * Paints each ListBox cell, sizes its rows, and creates and commits in-place editors, reading all
 * per-cell state back from the owning ListBox. paint resolves the cell's row, gathers its bold and
 * alignment, and lets the list's paint hook adjust them. It then fills the background itself,
 * removes the selected and focus states so the style adds no highlight of its own, and draws
 * through the style, adding a check indicator for check-box cells. The optional content painter
 * draws last, on top. setModelData passes each changed text through the list's change guard before
 * committing it and reports only commits that really changed the model's text.
 */
#include "widgets/ListBoxDelegate.h"

#include "core/ListField.h"
#include "core/Prompts.h"
#include "widgets/ListBox.h"
#include "widgets/ListBoxView.h"

#include <QApplication>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPainter>
#include <QValidator>

namespace brevicor {

namespace {

// Rewrites the editor's text as it changes: the line edit takes what its
// validator makes of each change, however it came in.
class TabsAsBlanksValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        // Every change, typed or pasted, is rewritten, and Acceptable is always returned, so the
        // editor never blocks input.
        input = ListField::tabsAsBlanks(input);
        return Acceptable;
    }
};

} // namespace

ListBoxDelegate::ListBoxDelegate(ListBox *owner) : QStyledItemDelegate(owner), m_owner(owner) {}

void ListBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The row is looked up at each paint, so the hook sees current row numbers after rows move.
    const int row = m_owner->rowOf(m_owner->m_view->itemOf(index));
    const int column = index.column();

    ListBox::CellPaint cell;
    cell.selected = option.state.testFlag(QStyle::State_Selected);
    cell.bold = m_owner->cellBold(row, column);
    cell.alignment = m_owner->cellAlignment(row, column);
    // The cell's horizontal alignment wins, and the column's fills in only when the cell has none.
    // A cell stored as AlignTop in a column set to AlignRight paints as AlignTop | AlignRight.
    if (!(cell.alignment & Qt::AlignHorizontal_Mask))
        cell.alignment |= m_owner->columnAlignment(column);
    // The hook may change the selected state, bold, alignment, colours, text and the drawing flags
    // before anything is drawn.
    m_owner->paintCell(row, column, cell);

    // The view itself paints no highlight (its palette has none): the cell
    // decides, so a colour given by the hook is never hidden by it.
    if (cell.drawBackground) {
        if (cell.background)
            painter->fillRect(opt.rect, *cell.background);
        else if (cell.selected)
            painter->fillRect(opt.rect, m_owner->highlightColor());
    }
    std::optional<QColor> text = cell.textColor;
    // The highlighted text colour is used only when this delegate painted the highlight itself. If
    // the hook supplied its own background, the default text colour stays.
    if (!text && cell.selected && cell.drawBackground && !cell.background)
        text = m_owner->highlightedTextColor();
    if (text) {
        opt.palette.setColor(QPalette::Text, *text);
        opt.palette.setColor(QPalette::HighlightedText, *text);
    }
    // Removing these states keeps the style from drawing its own highlight or focus frame over the
    // fill made above.
    opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    opt.backgroundBrush = Qt::NoBrush;
    opt.font.setBold(cell.bold);
    Qt::Alignment alignment = cell.alignment;
    // Missing directions default to left and vertically centred. For example, AlignRight becomes
    // AlignRight | AlignVCenter.
    if (!(alignment & Qt::AlignHorizontal_Mask))
        alignment |= Qt::AlignLeft;
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignVCenter;
    opt.displayAlignment = alignment;
    if (m_owner->effectiveCellType(row, column) == ListBox::CellType::CheckBox) {
        opt.features |= QStyleOptionViewItem::HasCheckIndicator;
        opt.checkState = m_owner->cellCheck(row, column) ? Qt::Checked : Qt::Unchecked;
    } else {
        // The indicator follows the list's effective cell type alone, so any check feature set up
        // by initStyleOption is cleared for other types.
        opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    }
    if (cell.text)
        opt.text = *cell.text;
    // When drawText is false, the text is cleared even if the hook supplied replacement text.
    if (!cell.drawText)
        opt.text.clear();

    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    // The content painter draws over the finished cell. The painter state is saved and restored
    // around it, so its changes do not leak into the next cells.
    if (m_owner->m_contentPainter) {
        painter->save();
        m_owner->m_contentPainter(*painter, row, column, option.rect);
        painter->restore();
    }
}

QSize ListBoxDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // A positive default row height replaces the style's height. A height of 0 keeps the style's
    // own hint.
    if (m_owner->defaultRowHeight() > 0)
        size.setHeight(m_owner->defaultRowHeight());
    return size;
}

QWidget *ListBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor) {
        // The view's own palette hides the highlight; the editor's selection
        // must show.
        QPalette palette = editor->palette();
        palette.setColor(QPalette::Highlight, m_owner->highlightColor());
        palette.setColor(QPalette::HighlightedText, m_owner->highlightedTextColor());
        editor->setPalette(palette);
        // The validator is added only to line-edit editors, and only while the list's tabsAsBlanks
        // setting is on.
        if (auto *line = qobject_cast<QLineEdit *>(editor); line && m_owner->tabsAsBlanks())
            line->setValidator(new TabsAsBlanksValidator(line));
    }
    return editor;
}

void ListBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const QString before = index.data(Qt::DisplayRole).toString();
    // The editor's user property is read without committing anything, so the text can be checked
    // against the guard first.
    const QString after = editor->property(editor->metaObject()->userProperty().name()).toString();
    if (after != before) {
        const QString refusal =
            m_owner->cellChangeRefusal(m_owner->m_view->itemOf(index), index.column(), before, after);
        if (!refusal.isEmpty()) {
            // The view commits an editor once at a time and closes it
            // afterwards: the cell keeps its text, and the user is told once.
            prompts().messageBox(refusal);
            return;
        }
    }
    QStyledItemDelegate::setModelData(editor, model, index);
    // The text is compared again after the commit, and only a change the model really took is
    // reported.
    if (index.data(Qt::DisplayRole).toString() != before)
        m_owner->userEditedCell(m_owner->m_view->itemOf(index), index.column());
}

bool ListBoxDelegate::editorEvent(QEvent *, QAbstractItemModel *, const QStyleOptionViewItem &, const QModelIndex &)
{
    // Check boxes toggle through the list's click handling only.
    return false;
}

} // namespace brevicor
