#pragma once

#include "panels/PanelListRow.h"
#include "widgets/ListBox.h"

#include <QList>
#include <QString>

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
    void setEntries(const QList<PanelListRow> &entries);
    // Before the row now at that number (at the end past the last row).
    int insertEntry(int row, const PanelListRow &entry);
    // Exchanges two rows whole, check boxes included.
    void swapEntries(int first, int second);
    // The rows of the file read again: the selection and the row painted as
    // edited follow their entries by name, and go when their entry is gone.
    // Where the entry of row now stands, -1 when it is gone.
    int replaceEntries(const QList<PanelListRow> &entries, int row);

    // The first row whose name is that name, letter case ignored; -1.
    int findName(const QString &name) const;
    // Where a clicked row stands once the entry being edited was saved:
    // found again by its name when the save read the list again (-1 when it
    // is gone), else one lower when the save put a new row (at newRow) at or
    // above it.
    int clickedRowAfterSave(int row, const QString &clickedName, bool readAgain, int rowsBefore, int newRow) const;
    bool isHeaderRow(int row) const;

    // The row painted as the one being edited, -1 for none.
    int editedRow() const { return m_editedRow; }
    void setEditedRow(int row);

private:
    void paint(int row, ListBox::CellPaint &paint) const;

    int m_editedRow = -1;
};

} // namespace brevicor
