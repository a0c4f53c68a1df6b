/*
 * Builds the Game Manager page's controls at fixed places and ties each one to its handler on the
 * page object. The logo comes first, then a group with its header over the file browser, then a
 * group with its header over the memo. Each Qt connection names the page object as its context, so
 * it ends when that object is destroyed.
 */
#include "generators/GameManagerPageControls.h"

#include "generators/GameManagerPage.h"

#include "widgets/ListBox.h"
#include "widgets/PageBuilding.h"
#include "widgets/Pictures.h"
#include "widgets/SelectAllField.h"
#include "widgets/SystemFont.h"

namespace brevicor {

using namespace pagebuild;

void GameManagerPageControls::build(QWidget *page, GameManagerPage *gm)
{
    const QString gmGroup = QStringLiteral("GMGroup");
    const QString gmHeader = QStringLiteral("GMHeader");

    GMLogo = pictureCanvas(page, QStringLiteral("GMLogo"), Pictures::GameManager(), QRect(145, 18, 350, 45));

    // The browser.
    GMGroup[0] = member<MainGMGroup>(0, page, gmGroup, QRect(22, 82, 215, 320));
    // Only members 2 and 1 of the header array are made, so member 0 keeps the null it was
    // initialised with.
    GMHeader[2] = member<MainGMHeader>(2, GMGroup[0], gmHeader, QRect(31, 88, 200, 20));
    setCaption(GMHeader[2], QStringLiteral("Data Files List Directory"), systemFont(14, true), Qt::AlignHCenter);

    GMFileList = control<ListBox>(GMGroup[0], QStringLiteral("GMFileList"), QRect(30, 110, 200, 285));
    GMFileList->setFont(systemFont(12));
    // The four columns hold the name, path, kind and depth, and the single width "100%" goes with
    // only column 0 showing.
    GMFileList->setColumnCount(4);
    GMFileList->setColumnWidths(QStringLiteral("100%"));
    GMFileList->setScrollBarVertical(true);
    // The handler's bool goes back to the list, and GMFileList_CellClick answers true when the
    // user chose to stay with the unsaved memo.
    GMFileList->setCellClickHandler([gm](const ListBox::Click &click) { return gm->GMFileList_CellClick(click); });
    QObject::connect(GMFileList, &ListBox::rowCollapsed, gm, &GameManagerPage::GMFileList_CollapseRow);
    QObject::connect(GMFileList, &ListBox::rowExpanded, gm, &GameManagerPage::GMFileList_ExpandRow);
    QObject::connect(GMFileList, &ListBox::doubleClick, gm, [gm] { gm->GMFileList_DoubleClick(); });
    QObject::connect(GMFileList, &ListBox::selectedRowChanged, gm, [gm] { gm->GMFileList_Change(); });
    // The two painters work as a pair. The hook turns off the list's own text for the names of
    // rows below the top level, and the content painter draws those names moved right by
    // textOffset.
    GMFileList->setPaintHook(
        [gm](int row, int column, ListBox::CellPaint &paint) { gm->GMFileList_CellPaint(row, column, paint); });
    GMFileList->setContentPainter([gm](QPainter &painter, int row, int column, const QRect &rect) {
        gm->GMFileList_CellTextPaint(painter, row, column, rect);
    });

    // The memo.
    GMGroup[1] = member<MainGMGroup>(1, page, gmGroup, QRect(245, 82, 360, 320));
    GMHeader[1] = member<MainGMHeader>(1, GMGroup[1], gmHeader, QRect(252, 88, 345, 20));
    setCaption(GMHeader[1], QStringLiteral("Information Display"), systemFont(14, true), Qt::AlignHCenter);

    GMDisplay = textArea(GMGroup[1], QStringLiteral("GMDisplay"), QRect(252, 110, 345, 285));
    QObject::connect(GMDisplay, &SelectAllField::keyPressed, gm, &GameManagerPage::GMDisplay_KeyDown);
    QObject::connect(GMDisplay, &SelectAllField::edited, gm, &GameManagerPage::GMDisplay_Edited);

    fitCaptions(page);
}

} // namespace brevicor
