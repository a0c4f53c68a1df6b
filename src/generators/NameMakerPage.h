#pragma once

#include "generators/NameMakerPageControls.h"
#include "generators/NameMakerRun.h"
#include "widgets/ListBox.h"
#include "widgets/PageContext.h"

#include <QObject>
#include <QStringList>

namespace brevicor {

// The Name Maker page's behaviour: the kind tabs and their inner pages, the
// file lists, making names, and My List. The names themselves come from the
// generators, which know nothing of the page: the page reads its controls
// into a run request and shows the run's names.
//
// Tabs, options and runs are in NameMakerPage.cpp; the output list and My
// List in NameMakerPageLists.cpp.
class NameMakerPage : public QObject
{
    Q_OBJECT

public:
    // Builds the page's controls on `pageWidget`.
    NameMakerPage(QWidget *pageWidget, PageContext context, QObject *parent = nullptr);

    // The page's controls: code outside the page reaches them only here.
    NameMakerPageControls &controls() { return m_controls; }
    const NameMakerPageControls &controls() const { return m_controls; }

    // Entry points the menus and start-up call through Main.
    // Lists the category files of the data folder in the inner pages.
    void LoadNames();
    // Eight new names for the Name Maker tab in front.
    void MakeNames();

    // What the menus read and change: My List's rows (row 0 is its title
    // row), and emptying it down to the title row.
    QStringList myListRows() const;
    void emptyMyList();

    // The run request the controls describe now.
    NameMakerRun::Request request() const;

    // The two name lists' title rows, added when the lists are built.
    void NameMakerOutput_Open();
    void NameMakerMyList_Open();

    // Control handlers.
    bool NameMakerButton_MouseDown(int index);
    void NameMakerButton_MouseUp(int index);
    void NameMakerButton_MouseEnter(int index);
    void NameMakerButton_MouseExit(int index);
    bool NMMakeButton_MouseDown();
    void NMMakeButton_MouseUp();
    void NMMakeButton_MouseEnter();
    void NMMakeButton_MouseExit();
    bool NMControlList_CellClick(int index, const ListBox::Click &click);
    void NMControlList_CellAction(int index, int row, int column);
    bool NMControlList_CellBackgroundPaint(int index, int row, int column, ListBox::CellPaint &paint);
    void NMHeroRadio_Action(int index);
    void NMSuperThingsRadio_Action(int index);
    void NMPowerNamerEdit_GotFocus();
    bool NameMakerOutput_CellBackgroundPaint(int row, int column, ListBox::CellPaint &paint);
    // `row` is the row under the pointer: a double click acts only on the
    // selected row it was made on, never on the title row.
    void NameMakerOutput_DoubleClick(int row);
    bool NameMakerMyList_CellBackgroundPaint(int row, int column, ListBox::CellPaint &paint);
    void NameMakerMyList_DoubleClick(int row);
    void NameMakerMyList_Change();

    static const QString OutputTitle;
    static const QString MyListTitle;

private:
    // Both name lists: the title row, and the row colours.
    static void addTitleRow(ListBox *list, const QString &text);
    // Row 0 is the title; every row below it is a name.
    static bool isNameRow(int row) { return row > 0; }
    static void paintNameRow(int row, ListBox::CellPaint &paint);
    // Widens the list's one column to what the name in the row needs, never
    // narrows it.
    static void widenFor(ListBox *list, int row);
    QStringList checkedFiles(int list) const;
    QString checkedKind(int page) const;
    void fillFileList(int list);

    NameMakerPageControls m_controls;
    PageContext m_context;
    // Emptying My List from the menu leaves its unsaved-changes flag alone.
    bool m_emptyingMyList = false;
};

} // namespace brevicor
