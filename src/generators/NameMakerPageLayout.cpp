/*
 * Lays out every control of the Name Maker page and wires each one to its handler on the page
 * object. build places the logo, the page headers, the eight tabs, the border frame, the stacked
 * inner-page panel, the make button and the two name lists. Partway through, it calls
 * buildInnerPages, which fills inner pages 0 to 7 with their titles, gender checks, file lists and
 * option groups. Indexed controls pass their index to a shared handler, so one handler serves a
 * whole array. The two list Open handlers run during building, once their lists exist.
 */
#include "generators/NameMakerPageControls.h"

#include "generators/NameMakerPage.h"

#include "widgets/EditField.h"
#include "widgets/ListBox.h"
#include "widgets/PageBuilding.h"
#include "widgets/Pictures.h"
#include "widgets/SystemFont.h"

#include <QGroupBox>
#include <QStackedWidget>

#include <functional>

namespace brevicor {

using namespace pagebuild;

namespace {

// Tabs 0 to 3 make names of people, 4 to 7 names of things.
const Tab tabs[8] = {
    {108, 114, "Standard"},   {140, 146, "Super Hero"}, {172, 178, "Fantasy"}, {204, 210, "Sci-Fi"},
    {260, 266, "Super Hero"}, {292, 298, "Fantasy"},    {324, 330, "Sci-Fi"},  {372, 378, "Custom Lists"},
};

// Pairs an inner page's title with the NameMakerHeader slot it takes: slots 5 to 12 follow the
// page-level headers 0 to 4 and fill the 13-slot array.
struct InnerTitle
{
    int header;
    const char *text;
};

// The title of each inner page, by page; two-line titles stand higher.
const InnerTitle innerTitles[8] = {
    {5, "Standard Names"},          {6, "Super Names"},         {7, "Fantasy Names"},       {8, "Sci-Fi Names"},
    {10, "Super Hero\nItem Namer"}, {9, "Fantasy\nItem Namer"}, {11, "Sci-Fi\nItem Namer"}, {12, "Custom Lists"},
};

// There are eight option pages plus index 8, which matches NameMakerRun::EmptyPage and gets no
// controls.
constexpr int InnerPageCount = 9;

// The bold 14-point system font shared by the option check boxes, the radio buttons and the group
// titles.
QFont optionFont()
{
    return systemFont(14, true);
}

// Stacks a group's radio buttons 24 pixels apart, each 20 high, so button 2 of a group starting at
// y 183 sits at 231. Only the button at widerIndex gets one extra pixel of width. The first button
// starts checked, so each group opens with a kind chosen.
template <class Radio, std::size_t N>
void buildRadios(std::array<Radio *, N> &radios, QWidget *group, const QString &name, QPoint topLeft,
                 const std::array<const char *, N> &captions, int width = 145, int widerIndex = -1)
{
    for (int i = 0; i < int(N); ++i) {
        const int w = i == widerIndex ? width + 1 : width;
        radios[i] = member<Radio>(i, group, name, QRect(topLeft.x(), topLeft.y() + 24 * i, w, 20));
        radios[i]->setText(QString::fromLatin1(captions[i]));
        radios[i]->setFont(optionFont());
    }
    radios[0]->setChecked(true);
}

QGroupBox *optionGroup(QWidget *page, const QString &name, const QString &title, const QRect &rect)
{
    auto *group = control<QGroupBox>(page, name, rect);
    group->setTitle(title);
    group->setFont(optionFont());
    return group;
}

} // namespace

void NameMakerPageControls::build(QWidget *page, NameMakerPage *nm)
{
    // One object name is shared by all the header labels; their index tells them apart.
    const QString header = QStringLiteral("NameMakerHeader");

    NMLogo = pictureCanvas(page, QStringLiteral("NMLogo"), Pictures::MainNameMaker(), QRect(170, 18, 300, 45));

    const struct
    {
        int index;
        QRect rect;
        const char *text;
    } headers[] = {
        {0, QRect(23, 69, 300, 15), "Name Maker Control Panel"},
        {1, QRect(337, 69, 280, 15), "Name Maker Output"},
        {2, QRect(337, 249, 280, 15), "My List"},
        {3, QRect(16, 88, 120, 20), "People"},
        {4, QRect(16, 239, 120, 20), "Items"},
    };
    for (const auto &h : headers) {
        // Headers 0 to 4 stand on the page itself; buildInnerPages adds 5 to 12 as the inner-page
        // titles.
        NameMakerHeader[h.index] = member<MainNameMakerHeader>(h.index, page, header, h.rect);
        setCaption(NameMakerHeader[h.index], QString::fromLatin1(h.text), systemFont(14, true), Qt::AlignHCenter);
    }

    // The tabs; tab 0 shows as chosen.
    for (int i = 0; i < 8; ++i) {
        // Each caption is a child of its button, and its top is six pixels below the button's top
        // (108 and 114 for tab 0).
        auto *button = member<MainNameMakerButton>(i, page, QStringLiteral("NameMakerButton"),
                                                   QRect(16, tabs[i].buttonTop, 120, 30));
        auto *text =
            member<MainNMButtonText>(i, button, QStringLiteral("NMButtonText"), QRect(16, tabs[i].textTop, 120, 20));
        setUpTab(button, text, QString::fromLatin1(tabs[i].caption), i == 0);
        NameMakerButton[i] = button;
        NMButtonText[i] = text;
        // The index i reaches every mouse handler, which is how one handler knows which tab was
        // used.
        connectMouse(button, nm, i, &NameMakerPage::NameMakerButton_MouseDown, &NameMakerPage::NameMakerButton_MouseUp,
                     &NameMakerPage::NameMakerButton_MouseEnter, &NameMakerPage::NameMakerButton_MouseExit);
    }

    // Sits between tab 6 (324 to 354) and tab 7 (from 372), setting Custom Lists apart.
    Separator1 = control<QFrame>(page, QStringLiteral("Separator1"), QRect(41, 361, 63, 4));
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);

    // A one-pixel frame around the inner page panel: top, right, bottom, left.
    const QRect edges[4] = {QRect(144, 94, 183, 1), QRect(326, 94, 1, 307), QRect(144, 400, 183, 1),
                            QRect(144, 94, 1, 307)};
    // The top edge runs from x 144 to 326 and the right edge from y 94 to 400, so both the panel
    // at (148, 98) and the make button at y 340 to 395 lie inside the frame.
    for (int i = 0; i < 4; ++i) {
        auto *line = member<MainNMBorderLine>(i, page, QStringLiteral("NMBorderLine"), edges[i]);
        line->setFrameShape(QFrame::NoFrame);
        QPalette pal = line->palette();
        pal.setColor(QPalette::Window, Qt::black);
        line->setPalette(pal);
        // Without auto-fill, the Window colour set above is not painted and the line would not
        // show.
        line->setAutoFillBackground(true);
        NMBorderLine[i] = line;
    }

    NameMakerPagePanel = control<QStackedWidget>(page, QStringLiteral("NameMakerPagePanel"), QRect(148, 98, 175, 236));
    for (int i = 0; i < InnerPageCount; ++i) {
        // Made without a parent; addWidget reparents it into the panel, which then owns it.
        auto *inner = new QWidget;
        inner->setObjectName(QStringLiteral("NameMakerPage%1").arg(i));
        NameMakerPagePanel->addWidget(inner);
    }
    // The tabs show tab 0 as chosen, so its page is the one in front.
    NameMakerPagePanel->setCurrentIndex(0);
    // Must come after the inner pages are added, since it reaches them by index through
    // NameMakerPagePanel.
    buildInnerPages(nm);

    NMMakeButton = control<PictureButton>(page, QStringLiteral("NMMakeButton"), QRect(199, 340, 71, 55));
    NMMakeButton->setPicture(Pictures::namemakerbutton());
    connectMouse(NMMakeButton, nm, &NameMakerPage::NMMakeButton_MouseDown, &NameMakerPage::NMMakeButton_MouseUp,
                 &NameMakerPage::NMMakeButton_MouseEnter, &NameMakerPage::NMMakeButton_MouseExit);

    NameMakerOutput = control<ListBox>(page, QStringLiteral("NameMakerOutput"), QRect(337, 87, 275, 155));
    NameMakerOutput->setFont(systemFont(12));
    NameMakerOutput->setColumnCount(1);
    NameMakerOutput->setScrollBarVertical(false);
    // NameMakerOutput_Open reaches the list through the page's controls and sizes the column from
    // the list's width, so it runs after the field is set and the list has its size and column
    // count.
    nm->NameMakerOutput_Open();
    setCellPaintHandlers(NameMakerOutput, std::bind_front(&NameMakerPage::NameMakerOutput_CellBackgroundPaint, nm));
    QObject::connect(NameMakerOutput, &ListBox::doubleClick, nm,
                     [nm](int row) { nm->NameMakerOutput_DoubleClick(row); });

    NameMakerMyList = control<ListBox>(page, QStringLiteral("NameMakerMyList"), QRect(337, 267, 275, 135));
    NameMakerMyList->setFont(systemFont(12));
    NameMakerMyList->setColumnCount(1);
    NameMakerMyList->setScrollBarVertical(true);
    // My List's Open also leaves room for the vertical scroll bar switched on just above.
    nm->NameMakerMyList_Open();
    setCellPaintHandlers(NameMakerMyList, std::bind_front(&NameMakerPage::NameMakerMyList_CellBackgroundPaint, nm));
    QObject::connect(NameMakerMyList, &ListBox::doubleClick, nm,
                     [nm](int row) { nm->NameMakerMyList_DoubleClick(row); });
    // Every change of selected row goes to NameMakerMyList_Change, which marks My List as changed
    // unless the page is emptying it.
    QObject::connect(NameMakerMyList, &ListBox::selectedRowChanged, nm, [nm] { nm->NameMakerMyList_Change(); });

    // Runs last, once every caption on the page and on its inner pages exists.
    fitCaptions(page);
}

void NameMakerPageControls::buildInnerPages(NameMakerPage *nm)
{
    // Inner page i of the panel, as added in build.
    auto inner = [this](int i) { return NameMakerPagePanel->widget(i); };

    for (int i = 0; i < 8; ++i) {
        const InnerTitle &t = innerTitles[i];
        // A newline in the title means two lines, which doubles the label's height from 25 to 50.
        const bool twoLines = QByteArray(t.text).contains('\n');
        // The Super Names title (header 6) sits one pixel to the right of the others.
        auto *title = member<MainNameMakerHeader>(t.header, inner(i), QStringLiteral("NameMakerHeader"),
                                                  QRect(t.header == 6 ? 152 : 151, 103, 165, twoLines ? 50 : 25));
        setCaption(title, QString::fromLatin1(t.text), systemFont(18, true), Qt::AlignHCenter, Blue);
        NameMakerHeader[t.header] = title;
    }

    // Page 0: standard names.
    const char *genders[2] = {"Male", "Female"};
    const QRect genderRects[2] = {QRect(165, 132, 60, 20), QRect(235, 132, 80, 20)};
    for (int i = 0; i < 2; ++i) {
        NMStandardCheck[i] =
            member<MainNMStandardCheck>(i, inner(0), QStringLiteral("NMStandardCheck"), genderRects[i]);
        NMStandardCheck[i]->setText(QString::fromLatin1(genders[i]));
        NMStandardCheck[i]->setFont(optionFont());
        // Both genders start checked, so a Standard run has letters to use until the user clears
        // them.
        NMStandardCheck[i]->setChecked(true);
    }

    // The file lists of pages 0, 2, 3 and 7.
    const int listPages[4] = {0, 2, 3, 7};
    for (int i = 0; i < 4; ++i) {
        // List 0 starts lower, at 156, to clear the gender checks at 132; both shapes end at y 317
        // (156 + 161 and 132 + 185).
        const QRect rect = i == 0 ? QRect(157, 156, 155, 161) : QRect(157, 132, 155, 185);
        auto *list = member<MainNMControlList>(i, inner(listPages[i]), QStringLiteral("NMControlList"), rect);
        // Only the Standard list uses 12-pixel Arial; the other three use the system font.
        if (i == 0) {
            QFont arial(QStringLiteral("Arial"));
            arial.setPixelSize(12);
            list->setFont(arial);
        } else {
            list->setFont(systemFont(12));
        }
        setUpCheckList(list);
        // Every handler receives the list index i, not the inner page: for list 2 that page is 3.
        list->setCellClickHandler(
            [nm, i](const ListBox::Click &click) { return nm->NMControlList_CellClick(i, click); });
        setCellPaintHandlers(list, std::bind_front(&NameMakerPage::NMControlList_CellBackgroundPaint, nm, i));
        QObject::connect(list, &ListBox::cellAction, nm,
                         [nm, i](int row, int column) { nm->NMControlList_CellAction(i, row, column); });
        NMControlList[i] = list;
    }

    // Page 1: super names.
    NMSuperCheck = control<QCheckBox>(inner(1), QStringLiteral("NMSuperCheck"), QRect(167, 135, 140, 20));
    NMSuperCheck->setText(QStringLiteral("Modify Names"));
    NMSuperCheck->setFont(optionFont());
    NMSuperGroup =
        optionGroup(inner(1), QStringLiteral("NMSuperGroup"), QStringLiteral("Name Type"), QRect(157, 162, 155, 100));
    buildRadios(NMHeroRadio, NMSuperGroup, QStringLiteral("NMHeroRadio"), QPoint(164, 186),
                std::array<const char *, 3>{"Super Names", "Team Names", "Occupations"});
    // Choosing a Super Names button calls NMHeroRadio_Action with the button's index.
    connectChoice(NMHeroRadio, nm, &NameMakerPage::NMHeroRadio_Action);

    // Page 4: super hero items.
    GroupBox1 = optionGroup(inner(4), QStringLiteral("GroupBox1"), QStringLiteral("Type"), QRect(157, 159, 155, 131));
    buildRadios(NMSuperThingsRadio, GroupBox1, QStringLiteral("NMSuperThingsRadio"), QPoint(162, 183),
                std::array<const char *, 3>{"Deathtraps", "Gadget Names", "Power Namer"});
    NMPowerNamerEdit = control<EditField>(GroupBox1, QStringLiteral("NMPowerNamerEdit"), QRect(165, 256, 140, 22));
    NMPowerNamerEdit->setFont(systemFont(12));
    setWhiteBackground(NMPowerNamerEdit);
    NMPowerNamerEdit->setEnabled(false);
    connectChoice(NMSuperThingsRadio, nm, &NameMakerPage::NMSuperThingsRadio_Action);
    QObject::connect(NMPowerNamerEdit, &EditField::gotFocus, nm, [nm] { nm->NMPowerNamerEdit_GotFocus(); });

    // Page 5: fantasy items.
    NMDeviceGroup =
        optionGroup(inner(5), QStringLiteral("NMDeviceGroup"), QStringLiteral("Type"), QRect(157, 159, 155, 151));
    buildRadios(NMFantasyThingsRadio, NMDeviceGroup, QStringLiteral("NMFantasyThingsRadio"), QPoint(162, 183),
                std::array<const char *, 5>{"Magic Items", "Tavern Names", "Dimensions", "Quest Items", "Town Names"});

    // Page 6: sci-fi items.
    GroupBox2 = optionGroup(inner(6), QStringLiteral("GroupBox2"), QStringLiteral("Type"), QRect(157, 159, 155, 151));
    // Button 3, Weapon Names, is 146 pixels wide instead of 145.
    buildRadios(
        NMSpaceHeroRadio, GroupBox2, QStringLiteral("NMSpaceHeroRadio"), QPoint(162, 183),
        std::array<const char *, 5>{"Space Events", "Planet Names", "Ship Names", "Weapon Names", "Alien Races"}, 145,
        3);
}

} // namespace brevicor
