#include "widgets/ListBox.h"

#include "core/TextFile.h"
#include "widgets/ColumnWidths.h"
#include "widgets/ListBoxDelegate.h"
#include "widgets/ListBoxView.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QVBoxLayout>

namespace brevicor {

namespace {

enum Role {
    TagRole = Qt::UserRole,
    CheckRole,
    TypeRole,
    BoldRole,
    AlignRole,
    RowTagRole,
    FolderRole,
    IdRole,
};

// More columns than any list of the program carries; a write beyond it is a
// fault in the caller, not a reason to allocate without bound.
constexpr int MaxColumns = 256;

quint64 idOf(const QTreeWidgetItem *item)
{
    return item ? item->data(0, IdRole).toULongLong() : 0;
}

bool contextualPress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button == Qt::RightButton)
        return true;
#ifdef Q_OS_MACOS
    // Qt reports the Control key of a Mac keyboard as Meta.
    return button == Qt::LeftButton && (modifiers & (Qt::ControlModifier | Qt::MetaModifier));
#else
    return button == Qt::LeftButton && (modifiers & Qt::ControlModifier);
#endif
}

} // namespace

ListBox::ListBox(QWidget *parent) : QWidget(parent)
{
    m_view = new ListBoxView(this);
    m_delegate = new ListBoxDelegate(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);

    m_view->setItemDelegate(m_delegate);
    m_view->setColumnCount(1);
    m_view->headerItem()->setText(0, QString());
    m_view->setHeaderHidden(true);
    m_view->header()->setStretchLastSection(false);
    m_view->header()->setMinimumSectionSize(1);
    m_view->header()->setSectionsMovable(false);
    m_view->setRootIsDecorated(false);
    m_view->setItemsExpandable(true);
    m_view->setExpandsOnDoubleClick(false);
    m_view->setAnimated(false);
    m_view->setIndentation(14);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setUniformRowHeights(true);
    // No focus frame: Qt's covers the row colours the paint hook gives.
    m_view->setAllColumnsShowFocus(false);
    m_view->setSortingEnabled(false);
    m_view->setDragEnabled(false);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every cell paints its own highlight (ListBoxDelegate), so that colours
    // given by the paint hook are never covered by the view's.
    QPalette palette = m_view->palette();
    palette.setColor(QPalette::Highlight, Qt::transparent);
    m_view->setPalette(palette);

    QAbstractItemModel *model = m_view->model();
    auto beginRemoval = [this] {
        m_rowsDirty = true;
        ++m_removing;
    };
    auto endRemoval = [this] {
        m_rowsDirty = true;
        --m_removing;
        checkSelection();
    };
    auto dirty = [this] { m_rowsDirty = true; };
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, beginRemoval);
    connect(model, &QAbstractItemModel::rowsRemoved, this, endRemoval);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, beginRemoval);
    connect(model, &QAbstractItemModel::modelReset, this, endRemoval);
    connect(model, &QAbstractItemModel::rowsInserted, this, dirty);
    connect(model, &QAbstractItemModel::rowsMoved, this, dirty);
    connect(model, &QAbstractItemModel::layoutChanged, this, dirty);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListBox::checkSelection);
    connect(m_view, &QTreeWidget::itemExpanded, this, &ListBox::onExpanded);
    connect(m_view, &QTreeWidget::itemCollapsed, this, &ListBox::onCollapsed);
    // The focus may leave from the view or from its in-place editor.
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        connect(app, &QApplication::focusChanged, this, &ListBox::onFocusChanged);
}

void ListBox::onFocusChanged(QWidget *old, QWidget *now)
{
    const auto inside = [this](const QWidget *w) { return w && (w == this || isAncestorOf(w)); };
    // No focus at all means another application or a menu is in front.
    if (inside(old) && now && !inside(now) && now->window()->windowType() != Qt::Popup)
        emit focusLost();
}

ListBox::~ListBox()
{
    // The view and its rows are deleted with this widget's children, after
    // this object's own members are gone: dropping its rows and selection
    // then must reach neither this object nor the handlers of its signals.
    blockSignals(true);
    if (m_view) {
        m_view->model()->disconnect(this);
        m_view->selectionModel()->disconnect(this);
        m_view->disconnect(this);
    }
    if (QCoreApplication *app = QCoreApplication::instance())
        app->disconnect(this);
}

// ---- rows and their numbers -------------------------------------------------

void ListBox::rebuildRows() const
{
    if (!m_rowsDirty)
        return;
    m_rows.clear();
    m_rowIndex.clear();
    m_idIndex.clear();
    // Pre-order: a folder's children follow it, as on screen.
    QList<QTreeWidgetItem *> stack;
    QTreeWidgetItem *root = m_view->invisibleRootItem();
    for (int i = root->childCount() - 1; i >= 0; --i)
        stack.append(root->child(i));
    while (!stack.isEmpty()) {
        QTreeWidgetItem *item = stack.takeLast();
        m_rowIndex.insert(item, int(m_rows.size()));
        m_idIndex.insert(idOf(item), item);
        m_rows.append(item);
        for (int i = item->childCount() - 1; i >= 0; --i)
            stack.append(item->child(i));
    }
    m_rowsDirty = false;
}

QTreeWidgetItem *ListBox::item(int row) const
{
    rebuildRows();
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : nullptr;
}

int ListBox::rowOf(const QTreeWidgetItem *item) const
{
    if (!item)
        return -1;
    rebuildRows();
    return m_rowIndex.value(item, -1);
}

QTreeWidgetItem *ListBox::findById(quint64 id) const
{
    if (id == 0)
        return nullptr;
    rebuildRows();
    return m_idIndex.value(id, nullptr);
}

int ListBox::rowCount() const
{
    rebuildRows();
    return int(m_rows.size());
}

QTreeWidgetItem *ListBox::makeItem(const QStringList &cells, bool folder)
{
    auto *item = new QTreeWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    item->setData(0, IdRole, m_nextId++);
    item->setData(0, FolderRole, folder);
    item->setChildIndicatorPolicy(folder ? QTreeWidgetItem::ShowIndicator : QTreeWidgetItem::DontShowIndicator);
    const int count = std::min(int(cells.size()), MaxColumns);
    if (count > 0)
        ensureColumn(count - 1);
    for (int c = 0; c < count; ++c)
        item->setText(c, cells.at(c));
    return item;
}

int ListBox::place(QTreeWidgetItem *added, int beforeRow)
{
    QTreeWidgetItem *opening = m_expanding.isEmpty() ? nullptr : findById(m_expanding.last());
    if (beforeRow < 0 && opening) {
        opening->addChild(added);
        m_rowsDirty = true;
    } else if (QTreeWidgetItem *target = item(beforeRow < 0 ? -1 : beforeRow)) {
        QTreeWidgetItem *parent = target->parent() ? target->parent() : m_view->invisibleRootItem();
        parent->insertChild(parent->indexOfChild(target), added);
        m_rowsDirty = true;
    } else {
        // Lists are filled one row at a time at the end: keep the row numbers
        // rather than recount them all for every row.
        rebuildRows();
        m_view->addTopLevelItem(added);
        m_rowIndex.insert(added, int(m_rows.size()));
        m_idIndex.insert(idOf(added), added);
        m_rows.append(added);
        m_rowsDirty = false;
    }
    if (added->data(0, FolderRole).toBool())
        m_view->setRootIsDecorated(true);
    m_lastIndex = rowOf(added);
    return m_lastIndex;
}

int ListBox::addRow(const QString &text)
{
    return addRow(QStringList{text});
}

int ListBox::addRow(const QStringList &cells)
{
    return place(makeItem(cells, false), -1);
}

int ListBox::addFolder(const QString &text)
{
    return addFolder(QStringList{text});
}

int ListBox::addFolder(const QStringList &cells)
{
    return place(makeItem(cells, true), -1);
}

int ListBox::insertRow(int row, const QString &text)
{
    return insertRow(row, QStringList{text});
}

int ListBox::insertRow(int row, const QStringList &cells)
{
    return place(makeItem(cells, false), std::max(0, row));
}

int ListBox::insertFolder(int row, const QStringList &cells)
{
    return place(makeItem(cells, true), std::max(0, row));
}

void ListBox::removeRow(int row)
{
    delete item(row);
}

void ListBox::removeAllRows()
{
    m_view->clear();
    m_rowsDirty = true;
    checkSelection();
}

void ListBox::setInitialValue(const QString &text)
{
    removeAllRows();
    QStringList lines = TextFile::normalizeLineEnds(text).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString &line : std::as_const(lines))
        addRow(line.split(QLatin1Char('\t')));
}

// ---- hierarchy --------------------------------------------------------------

bool ListBox::isFolder(int row) const
{
    const QTreeWidgetItem *it = item(row);
    return it && it->data(0, FolderRole).toBool();
}

bool ListBox::isExpanded(int row) const
{
    const QTreeWidgetItem *it = item(row);
    return it && it->isExpanded();
}

void ListBox::setExpanded(int row, bool expanded)
{
    if (isFolder(row))
        item(row)->setExpanded(expanded);
}

int ListBox::rowDepth(int row) const
{
    const QTreeWidgetItem *it = item(row);
    if (!it)
        return 0;
    int depth = 0;
    while ((it = it->parent()))
        ++depth;
    return depth;
}

int ListBox::parentRow(int row) const
{
    const QTreeWidgetItem *it = item(row);
    return it ? rowOf(it->parent()) : -1;
}

void ListBox::onExpanded(QTreeWidgetItem *opened)
{
    if (!opened->data(0, FolderRole).toBool())
        return;
    const quint64 id = idOf(opened);
    m_expanding.append(id);
    emit rowExpanded(rowOf(opened));
    m_expanding.removeOne(id);
}

void ListBox::onCollapsed(QTreeWidgetItem *closed)
{
    const quint64 id = idOf(closed);
    emit rowCollapsed(rowOf(closed));
    // Children exist only under an open folder; what the handler left goes.
    QTreeWidgetItem *still = findById(id);
    if (still && !still->isExpanded() && still->childCount() > 0)
        qDeleteAll(still->takeChildren());
}

// ---- columns ----------------------------------------------------------------

bool ListBox::ensureColumn(int column)
{
    if (column < 0 || column >= MaxColumns)
        return false;
    if (column >= m_view->columnCount())
        growColumns(column + 1);
    return true;
}

void ListBox::growColumns(int count)
{
    const int before = m_view->columnCount();
    m_view->setColumnCount(count);
    // Qt would number the headings of new columns.
    for (int c = before; c < count; ++c)
        m_view->headerItem()->setText(c, QString());
    applyColumnWidths();
}

void ListBox::setColumnCount(int count)
{
    m_columnCount = std::clamp(count, 1, MaxColumns);
    if (m_view->columnCount() < m_columnCount)
        growColumns(m_columnCount);
    else
        applyColumnWidths();
}

void ListBox::setColumnWidths(const QString &widths)
{
    m_columnWidths = widths;
    applyColumnWidths();
}

void ListBox::setColumnWidth(int column, int pixels)
{
    if (column < 0 || column >= MaxColumns)
        return;
    QStringList entries = m_columnWidths.split(QLatin1Char(','));
    while (entries.size() <= column)
        entries.append(QString());
    entries[column] = QString::number(std::max(0, pixels));
    setColumnWidths(entries.join(QLatin1Char(',')));
}

int ListBox::columnWidth(int column) const
{
    if (column < 0 || column >= m_view->columnCount() || m_view->isColumnHidden(column))
        return 0;
    return m_view->columnWidth(column);
}

void ListBox::applyColumnWidths()
{
    if (m_applyingWidths)
        return;
    m_applyingWidths = true;
    const QList<int> widths = ColumnWidths::compute(m_columnWidths, m_columnCount, m_view->viewport()->width());
    for (int c = 0; c < m_view->columnCount(); ++c) {
        const int width = c < widths.size() ? widths.at(c) : 0;
        m_view->setColumnHidden(c, width <= 0);
        if (width > 0)
            m_view->setColumnWidth(c, width);
    }
    m_applyingWidths = false;
}

void ListBox::setColumnType(int column, CellType type)
{
    if (column < 0 || column >= MaxColumns)
        return;
    m_columnTypes.insert(column, type);
    refresh();
}

ListBox::CellType ListBox::columnType(int column) const
{
    return m_columnTypes.value(column, CellType::Default);
}

void ListBox::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= MaxColumns)
        return;
    m_columnAlignments.insert(column, alignment);
    refresh();
}

Qt::Alignment ListBox::columnAlignment(int column) const
{
    return m_columnAlignments.value(column, Qt::Alignment());
}

void ListBox::setHasHeading(bool on)
{
    m_view->setHeaderHidden(!on);
}

bool ListBox::hasHeading() const
{
    return !m_view->isHeaderHidden();
}

void ListBox::setHeading(int column, const QString &text)
{
    if (ensureColumn(column))
        m_view->headerItem()->setText(column, text);
}

QString ListBox::heading(int column) const
{
    if (column < 0 || column >= m_view->columnCount())
        return QString();
    return m_view->headerItem()->text(column);
}

// ---- cells ------------------------------------------------------------------

QString ListBox::cell(int row, int column) const
{
    const QTreeWidgetItem *it = item(row);
    return it && column >= 0 ? it->text(column) : QString();
}

void ListBox::setCell(int row, int column, const QString &text)
{
    if (QTreeWidgetItem *it = item(row); it && ensureColumn(column))
        it->setText(column, text);
}

QStringList ListBox::rowCells(int row) const
{
    QStringList cells;
    const QTreeWidgetItem *it = item(row);
    if (!it)
        return cells;
    int last = -1;
    for (int c = 0; c < m_view->columnCount(); ++c)
        if (!it->text(c).isEmpty())
            last = c;
    for (int c = 0; c <= last; ++c)
        cells.append(it->text(c));
    return cells;
}

QVariant ListBox::cellTag(int row, int column) const
{
    const QTreeWidgetItem *it = item(row);
    return it && column >= 0 ? it->data(column, TagRole) : QVariant();
}

void ListBox::setCellTag(int row, int column, const QVariant &tag)
{
    if (QTreeWidgetItem *it = item(row); it && ensureColumn(column))
        it->setData(column, TagRole, tag);
}

QVariant ListBox::rowTag(int row) const
{
    const QTreeWidgetItem *it = item(row);
    return it ? it->data(0, RowTagRole) : QVariant();
}

void ListBox::setRowTag(int row, const QVariant &tag)
{
    if (QTreeWidgetItem *it = item(row))
        it->setData(0, RowTagRole, tag);
}

bool ListBox::cellCheck(int row, int column) const
{
    const QTreeWidgetItem *it = item(row);
    return it && column >= 0 && it->data(column, CheckRole).toBool();
}

void ListBox::setCellCheck(int row, int column, bool checked)
{
    if (QTreeWidgetItem *it = item(row); it && ensureColumn(column))
        it->setData(column, CheckRole, checked);
}

void ListBox::setCellType(int row, int column, CellType type)
{
    if (QTreeWidgetItem *it = item(row); it && ensureColumn(column))
        it->setData(column, TypeRole, int(type));
}

ListBox::CellType ListBox::cellType(int row, int column) const
{
    const QTreeWidgetItem *it = item(row);
    if (!it || column < 0)
        return CellType::Default;
    return CellType(it->data(column, TypeRole).toInt());
}

ListBox::CellType ListBox::effectiveCellType(int row, int column) const
{
    CellType type = cellType(row, column);
    if (type == CellType::Default)
        type = columnType(column);
    return type == CellType::Default ? CellType::Normal : type;
}

void ListBox::setCellBold(int row, int column, bool bold)
{
    if (QTreeWidgetItem *it = item(row); it && ensureColumn(column))
        it->setData(column, BoldRole, bold);
}

bool ListBox::cellBold(int row, int column) const
{
    const QTreeWidgetItem *it = item(row);
    return it && column >= 0 && it->data(column, BoldRole).toBool();
}

void ListBox::setCellAlignment(int row, int column, Qt::Alignment alignment)
{
    if (QTreeWidgetItem *it = item(row); it && ensureColumn(column))
        it->setData(column, AlignRole, int(alignment));
}

Qt::Alignment ListBox::cellAlignment(int row, int column) const
{
    const QTreeWidgetItem *it = item(row);
    if (!it || column < 0)
        return Qt::Alignment();
    return Qt::Alignment(it->data(column, AlignRole).toInt());
}

void ListBox::editCell(int row, int column)
{
    QTreeWidgetItem *it = item(row);
    if (!it || column < 0 || column >= m_view->columnCount() || m_view->isColumnHidden(column))
        return;
    m_view->scrollToItem(it);
    m_view->editItem(it, column);
}

void ListBox::userEditedCell(QTreeWidgetItem *edited, int column)
{
    const int row = rowOf(edited);
    if (row >= 0)
        emit cellTextChanged(row, column);
}

// ---- selection --------------------------------------------------------------

int ListBox::selectedRow() const
{
    const QList<QTreeWidgetItem *> selected = m_view->selectedItems();
    return selected.isEmpty() ? -1 : rowOf(selected.first());
}

void ListBox::setSelectedRow(int row)
{
    QTreeWidgetItem *it = item(row);
    if (!it) {
        m_view->selectionModel()->clearSelection();
        return;
    }
    m_view->selectionModel()->setCurrentIndex(m_view->indexOf(it, 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->scrollToItem(it);
}

bool ListBox::isSelected(int row) const
{
    return row >= 0 && selectedRow() == row;
}

void ListBox::setSelected(int row, bool selected)
{
    if (selected)
        setSelectedRow(row);
    else if (isSelected(row))
        setSelectedRow(-1);
}

void ListBox::checkSelection()
{
    // Mid-removal the tree still holds the rows that are going; the count
    // and numbers a handler would read are right only afterwards.
    if (m_removing > 0)
        return;
    const QList<QTreeWidgetItem *> selected = m_view->selectedItems();
    const QTreeWidgetItem *now = selected.isEmpty() ? nullptr : selected.first();
    const quint64 id = idOf(now);
    if (id == m_notifiedId)
        return;
    m_notifiedId = id;
    emit selectedRowChanged(rowOf(now));
}

// ---- clicks -----------------------------------------------------------------

void ListBox::handlePress(const QPoint &viewportPos, const QPoint &globalPos, Qt::MouseButton button,
                          Qt::KeyboardModifiers modifiers)
{
    // The focus moves first, so that a field being edited elsewhere commits
    // before the click is handled.
    m_view->setFocus(Qt::MouseFocusReason);

    const QModelIndex index = m_view->indexAt(viewportPos);
    QTreeWidgetItem *clicked = index.isValid() ? m_view->itemOf(index) : nullptr;
    Click click;
    click.row = rowOf(clicked);
    click.column = index.isValid() ? index.column() : m_view->columnAt(viewportPos.x());
    click.pos = clicked ? viewportPos - m_view->visualRect(index).topLeft() : viewportPos;
    click.contextual = contextualPress(button, modifiers);
    click.modifiers = modifiers;
    const quint64 id = idOf(clicked);

    QPointer<ListBox> alive(this);
    if (m_cellClick && m_cellClick(click))
        return;
    if (!alive)
        return;

    if (!clicked) {
        m_view->selectionModel()->clearSelection();
        if (alive && click.contextual)
            emit contextualClick(-1, click.column, globalPos);
        return;
    }
    // The handler may have moved or removed the clicked row.
    if (!findById(id))
        return;
    m_view->selectionModel()->setCurrentIndex(m_view->indexOf(findById(id), 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (!alive || !findById(id))
        return;
    const int row = rowOf(findById(id));
    const int column = click.column;
    if (column >= 0) {
        const CellType type = effectiveCellType(row, column);
        if (type == CellType::CheckBox && !click.contextual && button == Qt::LeftButton) {
            setCellCheck(row, column, !cellCheck(row, column));
            emit cellAction(row, column);
        } else if (type == CellType::Editable) {
            editCell(row, column);
        }
    }
    if (alive && click.contextual && findById(id))
        emit contextualClick(rowOf(findById(id)), column, globalPos);
}

void ListBox::handleKeyboardContextMenu(const QPoint &globalPos)
{
    const int row = selectedRow();
    if (row < 0) {
        emit contextualClick(-1, -1, globalPos);
        return;
    }
    const QRect rect = cellRect(row, 0);
    emit contextualClick(row, 0, rect.isValid() ? m_view->viewport()->mapToGlobal(rect.center()) : globalPos);
}

// ---- look -------------------------------------------------------------------

void ListBox::paintCell(int row, int column, CellPaint &paint) const
{
    if (m_paintHook)
        m_paintHook(row, column, paint);
}

void ListBox::setPaintHook(PaintHook hook)
{
    m_paintHook = std::move(hook);
    refresh();
}

void ListBox::setContentPainter(ContentPainter painter)
{
    m_contentPainter = std::move(painter);
    refresh();
}

void ListBox::setDefaultRowHeight(int pixels)
{
    m_rowHeight = std::max(0, pixels);
    m_view->doItemsLayout();
}

void ListBox::setScrollBarVertical(bool on)
{
    m_view->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void ListBox::setScrollBarHorizontal(bool on)
{
    m_view->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void ListBox::scrollToRow(int row)
{
    if (QTreeWidgetItem *it = item(row))
        m_view->scrollToItem(it, QAbstractItemView::PositionAtTop);
}

void ListBox::refresh()
{
    m_view->viewport()->update();
}

void ListBox::invalidateCell(int row, int column)
{
    if (row < 0 || column < 0) {
        refresh();
        return;
    }
    const QRect rect = cellRect(row, column);
    if (rect.isValid())
        m_view->viewport()->update(rect);
}

QColor ListBox::highlightColor() const
{
    return palette().color(QPalette::Highlight);
}

QColor ListBox::highlightedTextColor() const
{
    return palette().color(QPalette::HighlightedText);
}

QRect ListBox::cellRect(int row, int column) const
{
    QTreeWidgetItem *it = item(row);
    if (!it || column < 0 || column >= m_view->columnCount())
        return QRect();
    return m_view->visualRect(m_view->indexOf(it, column));
}

QWidget *ListBox::viewport() const
{
    return m_view->viewport();
}

} // namespace brevicor
