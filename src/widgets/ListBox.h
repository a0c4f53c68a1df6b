#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class QPainter;
class QTreeWidgetItem;

namespace brevicor {

class ListBoxView;
class ListBoxDelegate;

// The one list control of every page and window. Rows carry their data in
// text cells, some of them in hidden columns, in cell tags and check boxes;
// code reads and writes them by row and column number, rows counted from 0
// from the top in the order shown, columns from 0.
//
// Hierarchical lists: a folder row (addFolder) shows a disclosure arrow. Its
// child rows exist only while it is open: opening it (arrow, Right key or
// setExpanded) emits rowExpanded, and every addRow/addFolder made while that
// signal is handled adds a child at the end of the opening row. Closing it
// emits rowCollapsed while the children are still there (a handler may
// remove them itself, one removeRow(row + 1) per child); whatever children
// are left afterwards the list removes. Child rows sit directly below their
// folder row, so row numbers always follow what the user sees.
//
// Clicks. A press of the left or right button on a row that the row test
// refuses (setRowSelectable) is consumed at once, and the cell-click handler
// never sees it. Any other press goes first to the cell-click handler (row
// -1 when below the last row). When that returns true the click is
// consumed: the list neither selects the row, nor toggles a check box, nor
// starts an edit, nor reports a contextual click. Otherwise the list selects
// the clicked row (a click below the last row clears the selection), toggles
// a check-box cell on a plain left click (cellAction), opens an editable cell
// for editing, and for a contextual click (the right button, or the left one
// with Ctrl) emits contextualClick. A double click emits doubleClick after
// both its clicks went that way, consumed or not. Dragging with the button
// held never changes the selection. The keyboard moves the selection as Qt's
// lists do, without the cell-click handler, passing over the rows that the
// row test refuses (setRowSelectable).
//
// Painting. Before each visible cell is drawn, the paint hook may set the
// cell's background and text colour (and bold, alignment) for that paint
// only; a page that paints by display state needs only refresh() to show new
// colours. A hook background covers the selection highlight.
//
// Classic list-box names and ours:
//   AddRow, AddFolder, InsertRow, RemoveRow,  addRow, addFolder, insertRow,
//   DeleteAllRows, ListCount, LastIndex       removeRow, removeAllRows,
//                                              rowCount, lastIndex
//   Cell, CellTag, RowTag, CellCheck,          cell/setCell, cellTag, rowTag,
//   CellType, ColumnType, EditCell             cellCheck, cellType, columnType,
//                                              editCell
//   CellBold, CellAlignment, ColumnAlignment   cellBold, cellAlignment,
//                                              columnAlignment
//   ColumnCount, ColumnWidths, Column(i).Width columnCount, columnWidths,
//                                              setColumnWidth / columnWidth
//   HasHeading, Heading, InitialValue,         hasHeading, heading,
//   DefaultRowHeight, ScrollBarVertical        setInitialValue,
//                                              setDefaultRowHeight,
//                                              setScrollBarVertical
//   Expanded, RowIsFolder                      isExpanded/setExpanded, isFolder
//   ListIndex (-1 for none), Selected          selectedRow/setSelectedRow,
//                                              isSelected/setSelected
//   Refresh, InvalidateCell                    refresh, invalidateCell
//   Change                                     selectedRowChanged
//   CellClick (returns true to consume),       setCellClickHandler, with
//   IsContextualClick                          Click::contextual
//   ConstructContextualMenu                    contextualClick
//   DoubleClick                                doubleClick
//   ExpandRow, CollapseRow                     rowExpanded, rowCollapsed
//   CellAction, CellTextChange, LostFocus      cellAction, cellTextChanged,
//                                              focusLost
//   CellBackgroundPaint, CellTextPaint         setPaintHook (colours, bold,
//                                              alignment, no background, no
//                                              text) and setContentPainter
class ListBox : public QWidget
{
    Q_OBJECT

public:
    // What a cell shows. Default: the column's type (Normal when the column
    // has none).
    enum class CellType { Default, Normal, CheckBox, Editable };

    struct Click
    {
        int row = -1;    // -1: below the last row
        int column = -1; // -1: right of the last column
        QPoint pos;      // inside the cell; inside the list's viewport when row is -1
        bool contextual = false;
        Qt::KeyboardModifiers modifiers;
    };
    // True consumes the click.
    using CellClickHandler = std::function<bool(const Click &)>;

    struct CellPaint
    {
        bool selected = false; // read only: the row is the selected row
        std::optional<QColor> background;
        std::optional<QColor> textColor;
        bool bold = false;          // starts as the cell's own setting
        Qt::Alignment alignment;    // starts as the cell's effective alignment
        bool drawBackground = true; // false: no background at all, not even the highlight
        bool drawText = true;       // false: the list leaves out the cell's text
        // Drawn in place of the cell's own text for this paint (a shortened
        // form of it); the cell keeps its text.
        std::optional<QString> text;
    };
    using PaintHook = std::function<void(int row, int column, CellPaint &paint)>;
    // Draws over a cell after the list drew it; rect is the cell in painter
    // coordinates.
    using ContentPainter = std::function<void(QPainter &painter, int row, int column, const QRect &rect)>;

    explicit ListBox(QWidget *parent = nullptr);
    ~ListBox() override;

    // Columns. Cells written beyond columnCount() are kept with the row but
    // never shown. The widths text is a comma-separated list, one entry per
    // column: pixels ("30"), a share of the list's inner width ("100%"), or a
    // weight of what is left ("*", "2*"; an empty or missing entry counts as
    // "*"). A column of width 0 is hidden. "100%" thus shows column 0 alone.
    void setColumnCount(int count);
    int columnCount() const { return m_columnCount; }
    void setColumnWidths(const QString &widths);
    QString columnWidths() const { return m_columnWidths; }
    // Puts pixels into one entry of the widths text.
    void setColumnWidth(int column, int pixels);
    // The width the column has now, 0 while hidden.
    int columnWidth(int column) const;
    // The width a cell needs to show its text whole: the text in the list's
    // font (bold where the cell is), the cell's margins, and in column 0 the
    // indentation of a child row. 0 for a cell out of range.
    int textWidth(int row, int column) const;
    // The same for another text shown in that cell (a shortened form of
    // its own).
    int textWidth(int row, int column, const QString &text) const;
    void setColumnType(int column, CellType type);
    CellType columnType(int column) const;
    void setColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int column) const;
    void setHasHeading(bool on);
    bool hasHeading() const;
    void setHeading(int column, const QString &text);
    QString heading(int column) const;

    // Rows. Each returns the new row's number. While rowExpanded is being
    // handled, addRow/addFolder add children of the opening folder.
    int addRow(const QString &text = QString());
    int addRow(const QStringList &cells);
    int addFolder(const QString &text = QString());
    int addFolder(const QStringList &cells);
    // Before the row now at that number, with the same parent; at the end of
    // the top level when row is rowCount() or beyond, at the top when below 0.
    int insertRow(int row, const QString &text = QString());
    int insertRow(int row, const QStringList &cells);
    int insertFolder(int row, const QStringList &cells);
    // Removes the row with its child rows.
    void removeRow(int row);
    void removeAllRows();
    int rowCount() const;
    // The row added or inserted last, -1 when none.
    int lastIndex() const { return m_lastIndex; }
    // Rows separated by line ends, cells by TAB; replaces all rows.
    void setInitialValue(const QString &text);

    // Hierarchy.
    bool isFolder(int row) const;
    bool isExpanded(int row) const;
    void setExpanded(int row, bool expanded);
    int rowDepth(int row) const;  // 0 at the top level
    int parentRow(int row) const; // -1 at the top level

    // Cells. Out of range: reads give empty values, writes do nothing.
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    QStringList rowCells(int row) const; // columns 0 to the last one holding text
    QVariant cellTag(int row, int column) const;
    void setCellTag(int row, int column, const QVariant &tag);
    // Shown while the pointer rests on the cell; empty for none.
    QString cellToolTip(int row, int column) const;
    void setCellToolTip(int row, int column, const QString &text);
    QVariant rowTag(int row) const;
    void setRowTag(int row, const QVariant &tag);
    bool cellCheck(int row, int column) const;
    void setCellCheck(int row, int column, bool checked); // no cellAction
    void setCellType(int row, int column, CellType type);
    CellType cellType(int row, int column) const; // the cell's own setting
    CellType effectiveCellType(int row, int column) const;
    void setCellBold(int row, int column, bool bold);
    bool cellBold(int row, int column) const;
    // An empty alignment means the column's.
    void setCellAlignment(int row, int column, Qt::Alignment alignment);
    Qt::Alignment cellAlignment(int row, int column) const;
    // Opens the cell for editing in place, whatever its type.
    void editCell(int row, int column);

    // Selection: one row or none (-1).
    int selectedRow() const;
    void setSelectedRow(int row);
    bool isSelected(int row) const;
    void setSelected(int row, bool selected);

    // Look.
    void setDefaultRowHeight(int pixels); // 0: from the font
    int defaultRowHeight() const { return m_rowHeight; }
    void setScrollBarVertical(bool on);
    void setScrollBarHorizontal(bool on);
    // Where a text too long for its cell loses characters; the end by default.
    void setTextElideMode(Qt::TextElideMode mode);
    Qt::TextElideMode textElideMode() const;
    // The width the list shows of its rows: its own, less its frame and a
    // vertical bar that is on. Known before the list is first laid out.
    int shownWidth() const;
    void scrollToRow(int row);
    void refresh();
    // Repaints one cell; -1 as row or column means all of them.
    void invalidateCell(int row, int column);
    // The colours the list uses for the selected row.
    QColor highlightColor() const;
    QColor highlightedTextColor() const;

    void setCellClickHandler(CellClickHandler handler) { m_cellClick = std::move(handler); }
    // Why the user may not change a cell's text in place from `before` to
    // `after`; an empty text lets the edit in. However the edit is
    // committed, a refused one never reaches the cell: the cell keeps its
    // text, cellTextChanged stays silent, and the user is told why.
    using CellChangeGuard = std::function<QString(int row, int column, const QString &before, const QString &after)>;
    void setCellChangeGuard(CellChangeGuard guard) { m_cellChangeGuard = std::move(guard); }
    // For a list whose cells go into a tab-separated list file: a TAB put
    // into a cell being edited in place (pasted, dropped) becomes a blank
    // there and then, before the change guard sees it.
    void setTabsAsBlanks(bool on) { m_tabsAsBlanks = on; }
    bool tabsAsBlanks() const { return m_tabsAsBlanks; }
    // The rows the user may select, by click or by keyboard: a click on
    // another row is consumed before the cell-click handler, the arrow,
    // page, Home and End keys pass over such rows and typing a name never
    // selects one. Code may still select any row. None set: every row.
    using RowTest = std::function<bool(int row)>;
    void setRowSelectable(RowTest test) { m_rowSelectable = std::move(test); }
    void setPaintHook(PaintHook hook);
    void setContentPainter(ContentPainter painter);

    // Where a cell is drawn, in viewport coordinates (empty when not shown).
    QRect cellRect(int row, int column) const;
    QWidget *viewport() const;

signals:
    // Every change of the selected row, by click, keyboard or code, also to
    // none when the selected row is removed. Not when the selected row only
    // moves because rows above it came or went.
    void selectedRowChanged(int row);
    void contextualClick(int row, int column, const QPoint &globalPos);
    void doubleClick(int row, int column);
    void rowExpanded(int row);
    void rowCollapsed(int row);
    // The user toggled a check box.
    void cellAction(int row, int column);
    // The user changed a cell's text by editing it in place.
    void cellTextChanged(int row, int column);
    // The keyboard focus went to a control outside the list.
    void focusLost();

private:
    friend class ListBoxView;
    friend class ListBoxDelegate;

    QTreeWidgetItem *item(int row) const;
    int rowOf(const QTreeWidgetItem *item) const;
    void rebuildRows() const;
    QTreeWidgetItem *makeItem(const QStringList &cells, bool folder);
    int place(QTreeWidgetItem *added, int beforeRow);
    bool ensureColumn(int column);
    void growColumns(int count);
    void applyColumnWidths();
    void checkSelection();
    void onExpanded(QTreeWidgetItem *item);
    void onCollapsed(QTreeWidgetItem *item);
    void onFocusChanged(QWidget *old, QWidget *now);
    QTreeWidgetItem *findById(quint64 id) const;
    // What the row test says of the row; true when there is none.
    bool rowSelectable(int row) const;

    // Called by the view for every press of the left or right button.
    void handlePress(const QPoint &viewportPos, const QPoint &globalPos, Qt::MouseButton button,
                     Qt::KeyboardModifiers modifiers);
    void handleKeyboardContextMenu(const QPoint &globalPos);
    void paintCell(int row, int column, CellPaint &paint) const;
    void userEditedCell(QTreeWidgetItem *item, int column);
    QString cellChangeRefusal(const QTreeWidgetItem *item, int column, const QString &before,
                              const QString &after) const;

    ListBoxView *m_view = nullptr;
    ListBoxDelegate *m_delegate = nullptr;
    int m_columnCount = 1;
    QString m_columnWidths;
    QHash<int, CellType> m_columnTypes;
    QHash<int, Qt::Alignment> m_columnAlignments;
    int m_rowHeight = 0;
    int m_lastIndex = -1;
    quint64 m_nextId = 1;
    quint64 m_notifiedId = 0;
    QList<quint64> m_expanding; // folders whose opening is being handled
    int m_removing = 0;
    bool m_applyingWidths = false;
    bool m_tabsAsBlanks = false;
    CellClickHandler m_cellClick;
    CellChangeGuard m_cellChangeGuard;
    RowTest m_rowSelectable;
    PaintHook m_paintHook;
    ContentPainter m_contentPainter;
    mutable QList<QTreeWidgetItem *> m_rows;
    mutable QHash<const QTreeWidgetItem *, int> m_rowIndex;
    mutable QHash<quint64, QTreeWidgetItem *> m_idIndex;
    mutable bool m_rowsDirty = true;
};

} // namespace brevicor
