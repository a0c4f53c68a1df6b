#pragma once

#include "panels/PanelListRow.h"
#include "widgets/ListBox.h"

#include <QList>
#include <QString>

#include <functional>

namespace brevicor {

// The list of a control panel: one PanelListRow a row, its include flag in
// the check box of column 0, its name in column 1 and its other values in
// hidden columns after it. Group titles ("Header" in column 2; for the
// painting, anywhere in it) are painted in the header colours of the
// preferences, and the row being edited in the highlight colour, both
// whatever the list's own selection is.
//
// The panel consumes every click on a row and toggles the check boxes
// itself, so the rows change only through the panel's code.
class PanelList : public ListBox
{
    Q_OBJECT

public:
    // columns: the panel list's column count, the include flag included.
    PanelList(int columns, int nameWidth, QWidget *parent = nullptr);

    QList<PanelListRow> rows() const;
    PanelListRow entry(int row) const;
    // Check box and every column of the row; columns the entry lacks are
    // emptied.
    void setEntry(int row, const PanelListRow &entry);
    // The list's rows, all of them; followed row numbers are left alone.
    void setEntries(const QList<PanelListRow> &entries);
    // Before the row now at that number (at the end past the last row).
    int insertEntry(int row, const PanelListRow &entry);
    void removeEntry(int row);
    // Exchanges two rows whole, check boxes included.
    void swapEntries(int first, int second);
    // The rows of the file read again: the selection, the row painted as
    // edited and every followed row go where placeOf (a row's number now,
    // -1 when it is gone) says their row went.
    void replaceEntries(const QList<PanelListRow> &entries, const std::function<int(int)> &placeOf);

    // A row number kept outside the list (the row the editor's entry came
    // from, the row the arrows move) follows its row through every change
    // made here: an insert or a removal above it, a swap, the rows read
    // again. It becomes -1 when its row goes, and stays -1.
    void followRow(int *row);
    void stopFollowingRow(int *row);
    // A place in the list kept outside it, followed as a row number is while
    // its row lives; when the row goes, the place stays where the row stood,
    // before the row that came after it (past the last row when none did).
    void followPlace(int *place);
    // A row number followed for as long as it lives: a clicked row across
    // the question that may save the entry before the row is loaded.
    class HeldRow
    {
    public:
        HeldRow(PanelList &list, int row) : m_list(list), m_row(row) { m_list.followRow(&m_row); }
        ~HeldRow() { m_list.stopFollowingRow(&m_row); }
        HeldRow(const HeldRow &) = delete;
        HeldRow &operator=(const HeldRow &) = delete;
        int row() const { return m_row; }

    private:
        PanelList &m_list;
        int m_row;
    };

    // The chosen row when it bears that name, else the first row of the
    // name, letter case ignored (NamedRows); -1 for none.
    int findName(const QString &name, int chosen = -1) const;
    bool isHeaderRow(int row) const;

    // The row painted as the one being edited, -1 for none.
    int editedRow() const { return m_editedRow; }
    void setEditedRow(int row);

private:
    void paint(int row, ListBox::CellPaint &paint) const;
    // Every followed row number, the painted row's too, moved as move says;
    // every followed place as place says.
    void moveFollowedRows(const std::function<int(int)> &move, const std::function<int(int)> &place);

    int m_editedRow = -1;
    QList<int *> m_followed;
    QList<int *> m_followedPlaces;
};

} // namespace brevicor
