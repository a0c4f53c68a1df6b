#pragma once

#include "shell/ListBox.h"
#include "shell/PageContext.h"

#include <QObject>
#include <QStringList>

namespace brevicor {

struct NameMakerPageControls;

// The Name Maker page's behaviour: the kind tabs and their inner pages, the
// file lists, making names, and My List. The names themselves come from the
// generators, which know nothing of the page.
class NameMakerPage : public QObject
{
    Q_OBJECT

public:
    NameMakerPage(NameMakerPageControls &controls, PageContext context, QObject *parent = nullptr);

    // Entry points the menus and start-up call through Main.
    // Lists the category files of the data folder in the inner pages.
    void LoadNames();
    // Eight new names for the Name Maker tab in front.
    void MakeNames();

    // What the menus read and change: My List's rows (row 0 is its title
    // row), and emptying it down to the title row.
    QStringList myListRows() const;
    void emptyMyList();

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
    bool NameMakerOutput_CellClick(const ListBox::Click &click);
    bool NameMakerOutput_CellBackgroundPaint(int row, int column, ListBox::CellPaint &paint);
    void NameMakerOutput_DoubleClick();
    bool NameMakerMyList_CellClick(const ListBox::Click &click);
    bool NameMakerMyList_CellBackgroundPaint(int row, int column, ListBox::CellPaint &paint);
    void NameMakerMyList_DoubleClick();
    void NameMakerMyList_Change();

private:
    NameMakerPageControls &m_controls;
    PageContext m_context;
};

} // namespace brevicor
