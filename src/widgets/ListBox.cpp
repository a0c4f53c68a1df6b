/*
 * Hosts the list's tree view and keeps a pre-order table of its rows (m_rows, with reverse maps
 * from item to row and from id to item), rebuilt lazily whenever model signals mark it dirty.
 * Every item gets an id from m_nextId, so a row can be found again after handlers add or remove
 * rows. All adds and inserts pass through place, which puts rows appended while rowExpanded is
 * being handled under the opening folder. Collapsing a folder deletes whatever children its
 * handler left.
 */
#include "widgets/ListBox.h"

#include "core/TextFile.h"
#include "widgets/ListBoxDelegate.h"
#include "widgets/ListBoxItemData.h"
#include "widgets/ListBoxView.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QVBoxLayout>

namespace brevicor {

using namespace listboxdata;

ListBox::ListBox(QWidget *parent) : QWidget(parent)
{
    m_view = new ListBoxView(this);
    m_delegate = new ListBoxDelegate(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // Focus given to the list goes on to the view, so keys reach it directly.
    setFocusProxy(m_view);

    m_view->setItemDelegate(m_delegate);
    m_view->setColumnCount(1);
    m_view->headerItem()->setText(0, QString());
    m_view->setHeaderHidden(true);
    m_view->header()->setStretchLastSection(false);
    m_view->header()->setMinimumSectionSize(1);
    m_view->header()->setSectionsMovable(false);
    // Off until the first folder is placed; place turns it on.
    m_view->setRootIsDecorated(false);
    m_view->setItemsExpandable(true);
    // A double click leaves folders as they are; it only reaches the double-click handling.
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

    // Removals and resets are counted in m_removing while they run, and the selection is checked
    // once each ends; other changes only mark the row table stale.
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
    // Every selection change also goes through checkSelection.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListBox::checkSelection);
    connect(m_view, &QTreeWidget::itemExpanded, this, &ListBox::onExpanded);
    connect(m_view, &QTreeWidget::itemCollapsed, this, &ListBox::onCollapsed);
    // The focus may leave from the view or from its in-place editor.
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        connect(app, &QApplication::focusChanged, this, &ListBox::onFocusChanged);
}

void ListBox::onFocusChanged(QWidget *old, QWidget *now)
{
    // True for this widget and any widget inside it, such as the view or its editor.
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
    // Disconnects each sender separately, because blockSignals only stops this object's own
    // signals, not the slots it has on others.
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
    // Only a dirty table is rebuilt, so a run of reads after one change pays for one walk.
    if (!m_rowsDirty)
        return;
    m_rows.clear();
    m_rowIndex.clear();
    m_idIndex.clear();
    // Pre-order: a folder's children follow it, as on screen.
    QList<QTreeWidgetItem *> stack;
    QTreeWidgetItem *root = m_view->invisibleRootItem();
    // Children are pushed last-first, so the first child is popped first. Top rows A and B, where
    // A holds a1, give the rows A, a1, B.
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
    // A negative row or a row past the end gives null; callers rely on this for "no such row".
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
    // Ids start at 1, so 0 means no row.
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
    // Each item gets a fresh id, never reused while the list lives.
    item->setData(0, IdRole, m_nextId++);
    item->setData(0, FolderRole, folder);
    item->setChildIndicatorPolicy(folder ? QTreeWidgetItem::ShowIndicator : QTreeWidgetItem::DontShowIndicator);
    // Cells beyond MaxColumns are dropped; columns are grown to fit the last kept cell.
    const int count = std::min(int(cells.size()), MaxColumns);
    if (count > 0)
        ensureColumn(count - 1);
    for (int c = 0; c < count; ++c)
        item->setText(c, cells.at(c));
    return item;
}

int ListBox::place(QTreeWidgetItem *added, int beforeRow)
{
    // The innermost folder whose opening is being handled; opens can nest, hence a stack.
    QTreeWidgetItem *opening = m_expanding.isEmpty() ? nullptr : findById(m_expanding.last());
    // Only appends go into the opening folder; an insert keeps the parent of the row it goes
    // before.
    if (beforeRow < 0 && opening) {
        opening->addChild(added);
        m_rowsDirty = true;
    } else if (QTreeWidgetItem *target = item(beforeRow < 0 ? -1 : beforeRow)) {
        QTreeWidgetItem *parent = target->parent() ? target->parent() : m_view->invisibleRootItem();
        // Before the target among its own siblings, so the new row takes the target's row number.
        parent->insertChild(parent->indexOfChild(target), added);
        m_rowsDirty = true;
    } else {
        // Lists are filled one row at a time at the end: keep the row numbers
        // rather than recount them all for every row.
        rebuildRows();
        // addTopLevelItem emits rowsInserted, which marks the table dirty; the entry added here
        // keeps it correct, hence the reset to clean. With 3 rows, the new row is given row 3.
        m_view->addTopLevelItem(added);
        m_rowIndex.insert(added, int(m_rows.size()));
        m_idIndex.insert(idOf(added), added);
        m_rows.append(added);
        m_rowsDirty = false;
    }
    // Once a folder exists, the root shows disclosure arrows.
    if (added->data(0, FolderRole).toBool())
        m_view->setRootIsDecorated(true);
    // rowOf may rebuild the table when a branch above left it dirty.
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
    // A negative row clamps to 0, the top of the list.
    return place(makeItem(cells, false), std::max(0, row));
}

int ListBox::insertFolder(int row, const QStringList &cells)
{
    return place(makeItem(cells, true), std::max(0, row));
}

void ListBox::removeRow(int row)
{
    // Deleting an item takes its children with it; deleting null for an out-of-range row does
    // nothing.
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
    // A trailing line end gives an empty last line, which is dropped: "a\tb\nc\n" gives two rows,
    // the first with two cells.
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
    // Only a folder can open; an out-of-range row is not a folder.
    if (isFolder(row))
        item(row)->setExpanded(expanded);
}

int ListBox::rowDepth(int row) const
{
    const QTreeWidgetItem *it = item(row);
    if (!it)
        return 0;
    int depth = 0;
    // A top-level item has no parent, so it stops at depth 0.
    while ((it = it->parent()))
        ++depth;
    return depth;
}

int ListBox::parentRow(int row) const
{
    const QTreeWidgetItem *it = item(row);
    // rowOf of a null parent is -1, the top-level answer.
    return it ? rowOf(it->parent()) : -1;
}

void ListBox::onExpanded(QTreeWidgetItem *opened)
{
    // Ignores non-folders, so only folders take added children.
    if (!opened->data(0, FolderRole).toBool())
        return;
    const quint64 id = idOf(opened);
    // The id stays on m_expanding only while handlers run, so place sends their added rows into
    // this folder.
    m_expanding.append(id);
    emit rowExpanded(rowOf(opened));
    m_expanding.removeOne(id);
}

void ListBox::onCollapsed(QTreeWidgetItem *closed)
{
    const quint64 id = idOf(closed);
    // Emitted while the children still exist, so the handler can read or remove them.
    emit rowCollapsed(rowOf(closed));
    // Children exist only under an open folder; what the handler left goes.
    QTreeWidgetItem *still = findById(id);
    if (still && !still->isExpanded() && still->childCount() > 0)
        qDeleteAll(still->takeChildren());
}

} // namespace brevicor
