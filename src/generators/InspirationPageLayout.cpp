/*
 * Lays out the Inspiration page and connects each control to its handler on the InspirationPage
 * passed in. The page gets the title picture, two headers, five category tabs, the recipe-file
 * list, the lightbulb start button and the idea sheet. The tab table gives each tab its button
 * top, caption top and caption, and the caption also names the folder the tab lists. Each tab's
 * index travels with its mouse handlers, so one set of page methods serves all five tabs.
 */
#include "generators/InspirationPageControls.h"

#include "generators/InspirationPage.h"

#include "widgets/ListBox.h"
#include "widgets/PageBuilding.h"
#include "widgets/Pictures.h"
#include "widgets/SelectAllField.h"
#include "widgets/SystemFont.h"

#include <functional>

namespace brevicor {

using namespace pagebuild;

namespace {

// A tab's caption is also the "Inspiration" subfolder the tab lists.
const Tab tabs[5] = {
    {102, 107, "Plot Seeds"}, {134, 139, "Background"}, {166, 171, "Concepts"},
    {198, 203, "NPC Aid"},    {229, 235, "Custom"},
};

} // namespace

void InspirationPageControls::build(QWidget *page, InspirationPage *ip)
{
    const QString header = QStringLiteral("InspirationHeader");

    Canvas1 = pictureCanvas(page, QStringLiteral("Canvas1"), Pictures::InspirationHead(), QRect(189, 18, 262, 45));

    // Only headers 2 and 0 are made; slot 1 of the array stays null.
    InspirationHeader[2] = member<MainInspirationHeader>(2, page, header, QRect(22, 78, 125, 20));
    setCaption(InspirationHeader[2], QStringLiteral("Inspiration"), systemFont(14, true), Qt::AlignHCenter);
    InspirationHeader[0] = member<MainInspirationHeader>(0, page, header, QRect(162, 78, 450, 20));
    setCaption(InspirationHeader[0], QStringLiteral("Inspiration Output"), systemFont(14, true), Qt::AlignHCenter);

    // The tabs; tab 0 shows as chosen.
    for (int i = 0; i < 5; ++i) {
        auto *button = member<MainInspirationButton>(i, page, QStringLiteral("InspirationButton"),
                                                     QRect(22, tabs[i].buttonTop, 120, 30));
        auto *text = member<MainInspirationButtonText>(i, button, QStringLiteral("InspirationButtonText"),
                                                       QRect(22, tabs[i].textTop, 120, 20));
        setUpTab(button, text, QString::fromLatin1(tabs[i].caption), i == 0);
        InspirationButton[i] = button;
        InspirationButtonText[i] = text;
        // Passing i binds the tab index into each handler, so a press on tab 3 reaches
        // InspirationButton_MouseDown(3).
        connectMouse(button, ip, i, &InspirationPage::InspirationButton_MouseDown,
                     &InspirationPage::InspirationButton_MouseUp, &InspirationPage::InspirationButton_MouseEnter,
                     &InspirationPage::InspirationButton_MouseExit);
    }

    // Disabled until a listing puts a file into it.
    InspirationListBox = control<ListBox>(page, QStringLiteral("InspirationListBox"), QRect(20, 263, 135, 80));
    InspirationListBox->setFont(systemFont(12));
    setUpCheckList(InspirationListBox);
    InspirationListBox->setEnabled(false);
    // The lambda keeps the page pointer, so the click reaches the page's own handler, and the
    // handler's bool result is returned unchanged.
    InspirationListBox->setCellClickHandler(
        [ip](const ListBox::Click &click) { return ip->InspirationListBox_CellClick(click); });
    // bind_front fixes the page as the object, leaving the row, column and paint arguments for the
    // list to supply.
    setCellPaintHandlers(InspirationListBox,
                         std::bind_front(&InspirationPage::InspirationListBox_CellBackgroundPaint, ip));
    // With the page as receiver, Qt drops this connection once the page object is destroyed.
    QObject::connect(InspirationListBox, &ListBox::cellAction, ip, &InspirationPage::InspirationListBox_CellAction);

    InspirationStartButton =
        control<PictureButton>(page, QStringLiteral("InspirationStartButton"), QRect(45, 348, 71, 55));
    InspirationStartButton->setPicture(Pictures::lightbulbbutton());
    connectMouse(InspirationStartButton, ip, &InspirationPage::InspirationStartButton_MouseDown,
                 &InspirationPage::InspirationStartButton_MouseUp, &InspirationPage::InspirationStartButton_MouseEnter,
                 &InspirationPage::InspirationStartButton_MouseExit);

    IdeaOutput = textArea(page, QStringLiteral("IdeaOutput"), QRect(162, 102, 450, 300));
    QObject::connect(IdeaOutput, &SelectAllField::keyPressed, ip, &InspirationPage::IdeaOutput_KeyDown);
    // Both signals go to the page: keyPressed for every key, edited for any change of text by the
    // user.
    QObject::connect(IdeaOutput, &SelectAllField::edited, ip, &InspirationPage::IdeaOutput_UserEdit);

    // Called last, once every caption above has been set.
    fitCaptions(page);
}

} // namespace brevicor
