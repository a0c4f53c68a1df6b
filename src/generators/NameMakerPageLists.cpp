// The Name Maker page's two name lists: the output of the last run, and My
// List, which keeps the names the user picked until they are saved.

#include "generators/NameMakerPage.h"

#include "core/FileKindTable.h"
#include "core/TextFile.h"
#include "generators/NameMakerPageControls.h"
#include "widgets/ListBox.h"

#include <QColor>

#include <algorithm>

namespace brevicor {

namespace {

const QColor EvenRow(232, 235, 255);
const QColor OddRow(255, 255, 255);
const QColor TitleRow(102, 204, 255);

// My List's column leaves room for its scroll bar.
constexpr int ScrollBarRoom = 15;
// Shrinking My List's column allows a little less per character than
// widening it asks.
constexpr double ShrinkWidthPerCharacter = 6.25;

double columnWidthOf(const ListBox *list)
{
    return TextFile::numericValue(list->columnWidths());
}

// What the widest row really needs, in the list's font.
int widestText(const ListBox *list)
{
    int widest = 0;
    for (int row = 0; row < list->rowCount(); ++row)
        widest = std::max(widest, list->textWidth(row, 0));
    return widest;
}

void setColumnWidth(ListBox *list, double width)
{
    // The widths the lists are given count characters; a name of wide
    // letters needs more than its count, and gets it.
    const int widest = widestText(list);
    width = std::max(width, double(widest));
    list->setColumnWidths(TextFile::decimalText(width));
    // A name wider than the list can be scrolled to. The widths a list opens
    // with (its own, less the room of My List's vertical bar) need no bar
    // unless a row's text is wider than what the list shows.
    list->setScrollBarHorizontal(width > list->width() || widest > list->shownWidth());
}

} // namespace

const QString NameMakerPage::OutputTitle = QStringLiteral("Double Click To Move To 'My List'");
const QString NameMakerPage::MyListTitle = QStringLiteral("Double Click To Remove");

void NameMakerPage::addTitleRow(ListBox *list, const QString &text)
{
    list->addRow(text);
    list->setCellAlignment(0, 0, Qt::AlignHCenter);
    list->setCellBold(0, 0, true);
    // The title takes neither a click nor a key.
    list->setRowSelectable(&NameMakerPage::isNameRow);
}

void NameMakerPage::paintNameRow(int row, ListBox::CellPaint &paint)
{
    // The selected name keeps the highlight, so the user sees what a double
    // click will move.
    if (paint.selected && isNameRow(row))
        return;
    paint.background = !isNameRow(row) ? TitleRow : row % 2 == 0 ? EvenRow : OddRow;
}

void NameMakerPage::widenFor(ListBox *list, int row)
{
    setColumnWidth(list, std::max(columnWidthOf(list), NameMakerRun::columnWidthFor(list->cell(row, 0))));
}

void NameMakerPage::NameMakerOutput_Open()
{
    ListBox *output = m_controls.NameMakerOutput;
    addTitleRow(output, OutputTitle);
    setColumnWidth(output, output->width());
}

void NameMakerPage::NameMakerMyList_Open()
{
    ListBox *myList = m_controls.NameMakerMyList;
    addTitleRow(myList, MyListTitle);
    setColumnWidth(myList, myList->width() - ScrollBarRoom);
}

QStringList NameMakerPage::myListRows() const
{
    QStringList rows;
    const ListBox *list = m_controls.NameMakerMyList;
    for (int row = 0; row < list->rowCount(); ++row)
        rows.append(list->cell(row, 0));
    return rows;
}

void NameMakerPage::emptyMyList()
{
    m_emptyingMyList = true;
    while (m_controls.NameMakerMyList->rowCount() > 1)
        m_controls.NameMakerMyList->removeRow(1);
    m_emptyingMyList = false;
    m_context.refreshMenus();
}

// The output list ------------------------------------------------------------

bool NameMakerPage::NameMakerOutput_CellBackgroundPaint(int row, int, ListBox::CellPaint &paint)
{
    paintNameRow(row, paint);
    return false;
}

void NameMakerPage::NameMakerOutput_DoubleClick(int row)
{
    ListBox *output = m_controls.NameMakerOutput;
    if (!isNameRow(row) || row != output->selectedRow())
        return;
    const QString name = output->cell(row, 0);
    ListBox *myList = m_controls.NameMakerMyList;
    m_context.files->Changed(FileKindMyNames) = true;
    widenFor(myList, myList->addRow(name));
    output->removeRow(row);
    m_context.refreshMenus();
}

// My List --------------------------------------------------------------------

bool NameMakerPage::NameMakerMyList_CellBackgroundPaint(int row, int, ListBox::CellPaint &paint)
{
    paintNameRow(row, paint);
    return false;
}

void NameMakerPage::NameMakerMyList_DoubleClick(int row)
{
    ListBox *myList = m_controls.NameMakerMyList;
    if (isNameRow(row) && row == myList->selectedRow())
        myList->removeRow(row);

    qsizetype longest = 0;
    for (int r = 0; r < myList->rowCount(); ++r)
        longest = std::max(longest, myList->cell(r, 0).size());
    setColumnWidth(myList,
                   std::max(ShrinkWidthPerCharacter * double(longest), double(myList->width() - ScrollBarRoom)));
    m_context.refreshMenus();
}

void NameMakerPage::NameMakerMyList_Change()
{
    if (!m_emptyingMyList)
        m_context.files->Changed(FileKindMyNames) = true;
}

} // namespace brevicor
