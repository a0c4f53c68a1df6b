// The importer's controls: each made, named and put at its place in window
// coordinates, tab by tab.

#include "importer/ImportWindow.h"

#include "widgets/PageBuilding.h"
#include "widgets/SystemFont.h"

#include <QFrame>
#include <QTabBar>
#include <QTabWidget>

#include <functional>

namespace brevicor {

using pagebuild::control;
using pagebuild::member;

namespace {

// A bold caption of the given point size, centred across rect.
QLabel *title(QWidget *parent, const QString &name, const QString &text, const QRect &rect, int size)
{
    auto *label = control<QLabel>(parent, name, rect);
    pagebuild::setCaption(label, text, systemFont(size, true), Qt::AlignHCenter);
    return label;
}

// Buttons do not take the focus from a click, so a list keeps its selected
// row while a button acts on it.
void setUpButton(QPushButton *button, const QString &caption)
{
    button->setText(caption);
    button->setFont(systemFont(12));
    // Focus never makes the button the default one, so Return in a field does not press it.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
}

QPushButton *pushButton(QWidget *parent, const QString &name, const QString &caption, const QRect &rect)
{
    auto *button = control<QPushButton>(parent, name, rect);
    setUpButton(button, caption);
    return button;
}

// A list that shows cell 1 alone over the whole width; the other cells of a
// row are the list file's fields.
ListBox *makeImportList(QWidget *parent, const QString &name, const QRect &rect)
{
    auto *list = control<ListBox>(parent, name, rect);
    list->setFont(systemFont(12));
    list->setColumnCount(2);
    list->setColumnWidths(QStringLiteral("0,100%"));
    list->setScrollBarVertical(true);
    list->setTabsAsBlanks(true);
    return list;
}

// Every field of the window feeds a list file.
void setUpField(ImportField *field)
{
    field->setFont(systemFont(12));
    field->setTabsAsBlanks(true);
    pagebuild::setWhiteBackground(field);
}

// Sets the title on a box that already exists and returns it, so a call can wrap
// control<QGroupBox>.
QGroupBox *groupBox(QGroupBox *box, const QString &caption)
{
    box->setTitle(caption);
    box->setFont(systemFont(12, true));
    return box;
}

// The buttons below an import list, in a column left..left + width: Add and
// Open List, Save (off: nothing to save yet) and Delete, and Make Header
// across the column, which is returned. prefix + "Button" names the array.
template <class Button>
QPushButton *listButtons(QWidget *tab, const QString &prefix, std::array<Button *, 4> &buttons, int left, int width)
{
    const char *const captions[4] = {"Add", "Open List", "Save", "Delete"};
    // Two buttons to a row with a 3-pixel gap. For width 222, buttonWidth is (222 - 3) / 2 = 109,
    // so Add sits at 254 and Open List at 254 + 222 - 109 = 367, flush with the right edge.
    const int buttonWidth = (width - 3) / 2;
    for (int i = 0; i < 4; ++i) {
        // Even i goes left and odd i goes right, while i / 2 picks the row: y 390 for Add and Open
        // List, y 418 for Save and Delete.
        const QRect rect(i % 2 == 0 ? left : left + width - buttonWidth, 390 + (i / 2) * 28, buttonWidth, 24);
        buttons[i] = member<Button>(i, tab, prefix + QStringLiteral("Button"), rect);
        setUpButton(buttons[i], QString::fromLatin1(captions[i]));
    }
    buttons[2]->setEnabled(false);
    // Make Header spans the whole column at y 446, just under the second row, which ends at 418 +
    // 24 = 442.
    return pushButton(tab, prefix + QStringLiteral("HeaderButton"), QStringLiteral("Make Header"),
                      QRect(left, 446, width, 24));
}

// Check boxes and radios take the focus only by Tab, so clicking one leaves the focus where it
// was, for example in a value field.
template <class Button> void setUpOption(Button *button, const char *caption)
{
    button->setText(QString::fromLatin1(caption));
    button->setFont(systemFont(12));
    button->setFocusPolicy(Qt::TabFocus);
}

} // namespace

void ImportWindow::CreateControls()
{
    TabPanel1 = control<QTabWidget>(this, QStringLiteral("TabPanel1"), QRect(8, 8, 485, 494));
    TabPanel1->setFont(systemFont(12));
    // The captions are in tab order; TabFileImport, TabPhaseTracker and TabDiceRoller index tabs
    // below, so their values must match this order.
    const char *const captions[3] = {"File Import", "Phase Tracker", "Dice Roller"};
    std::array<QWidget *, 3> tabs{};
    for (int i = 0; i < 3; ++i) {
        // Made without a parent; addTab reparents the page to the tab widget, which then owns it.
        tabs[i] = new QWidget;
        tabs[i]->setObjectName(QStringLiteral("ImportTab%1").arg(i));
        TabPanel1->addTab(tabs[i], QString::fromLatin1(captions[i]));
    }
    TabPanel1->setCurrentIndex(TabFileImport);
    TabPanel1->tabBar()->installEventFilter(this);
    TabPanel1->installEventFilter(this);
    connect(TabPanel1, &QTabWidget::currentChanged, this, [this] { TabPanel1_Change(); });

    createFileImportTab(tabs[TabFileImport]);
    createPhaseTrackerTab(tabs[TabPhaseTracker]);
    createDiceRollerTab(tabs[TabDiceRoller]);
    // Runs only after all three tabs are built, so every caption exists by then.
    for (QWidget *tab : tabs)
        pagebuild::fitCaptions(tab);
    // Connections come last: connectPhaseTrackerTab ends with applyNameRule, which reads PTEdit,
    // PTGroup and PTButton, so those must already exist.
    connectPhaseTrackerTab();
    connectDiceRollerTab();
}

void ImportWindow::createFileImportTab(QWidget *tab)
{
    StaticText1 =
        title(tab, QStringLiteral("StaticText1"), QStringLiteral("Import Character Files"), QRect(24, 50, 453, 24), 16);
    ExportList = control<ListBox>(tab, QStringLiteral("ExportList"), QRect(120, 84, 261, 340));
    ExportList->setFont(systemFont(12));
    // Unlike the import lists, this list has a single column that fills the width.
    ExportList->setColumnCount(1);
    ExportList->setColumnWidths(QStringLiteral("100%"));
    ExportList->setScrollBarVertical(true);
    ExportList->setCellClickHandler([this](const ListBox::Click &click) { return ExportList_CellClick(click); });
    pagebuild::setCellPaintHandlers(ExportList, std::bind_front(&ImportWindow::ExportList_CellBackgroundPaint, this));
    PushButton1 = pushButton(tab, QStringLiteral("PushButton1"), QStringLiteral("Choose Import Folder"),
                             QRect(160, 440, 181, 26));
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
}

void ImportWindow::createPhaseTrackerTab(QWidget *tab)
{
    const QString staticName = QStringLiteral("PTStatic");
    const QString editName = QStringLiteral("PTEdit");

    // The first argument is the member's index: PTEdit 6 is the name field, 7 the notes and 0..5
    // the stats, whatever order they are made in.
    PTStatic[6] = member<ImportPTStatic>(6, tab, staticName, QRect(24, 46, 210, 20));
    PTEdit[6] = member<ImportPTEdit>(6, tab, editName, QRect(24, 68, 210, 22));

    PTGroup =
        groupBox(control<QGroupBox>(tab, QStringLiteral("PTGroup"), QRect(24, 98, 210, 118)), QStringLiteral("STATS"));
    const char *const stats[6] = {"DEX:", "SPEED:", "BODY:", "STUN:", "END:", "REC:"};
    for (int i = 0; i < 6; ++i) {
        // Stats 0..2 (DEX, SPEED, BODY) form the left column at x 30 and 3..5 the right one at x
        // 128, on rows y 122, 152 and 182. For example, REC (i = 5) goes to 128,182 and its field
        // to 186,182.
        const int left = i < 3 ? 30 : 128;
        const int top = 122 + (i % 3) * 30;
        PTStatic[i] = member<ImportPTStatic>(i, PTGroup, staticName, QRect(left, top, 54, 22));
        pagebuild::setCaption(PTStatic[i], QString::fromLatin1(stats[i]), systemFont(12, true), Qt::AlignRight);
        PTEdit[i] = member<ImportPTEdit>(i, PTGroup, editName, QRect(left + 58, top, 36, 22));
        // SPEED, index 1, takes two characters; every other stat takes three.
        PTEdit[i]->setMaximumLength(i == 1 ? 2 : 3);
    }

    PTStatic[7] = member<ImportPTStatic>(7, tab, staticName, QRect(24, 224, 210, 20));
    PTEdit[7] = member<ImportPTEdit>(7, tab, editName, QRect(24, 246, 210, 224));
    PTEdit[7]->setMultiLine(true);
    // Placed after the last field is made, because the loop covers the whole array.
    for (ImportPTEdit *field : PTEdit)
        setUpField(field);

    PTStatic[8] = member<ImportPTStatic>(8, tab, staticName, QRect(254, 46, 222, 20));
    const char *const titles[3] = {"Character Name", "Notes", "Import List"};
    // titles[i - 6] gives captions 6, 7 and 8: Character Name, Notes and Import List.
    for (int i = 6; i < 9; ++i)
        pagebuild::setCaption(PTStatic[i], QString::fromLatin1(titles[i - 6]), systemFont(14, true), Qt::AlignHCenter);

    PTList = makeImportList(tab, QStringLiteral("PTList"), QRect(254, 68, 222, 314));
    // PTButton receives Add, Open List, Save and Delete at 0..3, the indexes PTButton_Action
    // switches on.
    PTHeaderButton = listButtons(tab, QStringLiteral("PT"), PTButton, 254, 222);
}

void ImportWindow::createDiceRollerTab(QWidget *tab)
{
    DRTitle = control<QLabel>(tab, QStringLiteral("DRTitle"), QRect(16, 44, 145, 34));
    DRTitle->setText(QStringLiteral("XXX's Power/Skill List"));
    DRTitle->setFont(systemFont(12, true));
    DRTitle->setAlignment(Qt::AlignCenter);
    // A long export name takes a second line rather than being cut.
    DRTitle->setWordWrap(true);
    DRList = makeImportList(tab, QStringLiteral("DRList"), QRect(16, 80, 145, 390));

    createRowEditors(tab);

    StaticText7 = title(tab, QStringLiteral("StaticText7"), QStringLiteral("Import List"), QRect(321, 44, 163, 20), 14);
    DRExport = makeImportList(tab, QStringLiteral("DRExport"), QRect(321, 66, 163, 316));
    DRHeaderButton = listButtons(tab, QStringLiteral("DR"), DRButton, 321, 163);
}

void ImportWindow::createRowEditors(QWidget *tab)
{
    const QString groupName = QStringLiteral("DRGroup");
    const QString staticName = QStringLiteral("DRStatic");
    const QString editName = QStringLiteral("DREdit");
    // Three boxes stacked at x 169: Dice Value, Extra Info and Quick Roll. The value fields and
    // options are made inside them.
    DRGroup[0] = member<ImportDRGroup>(0, tab, groupName, QRect(169, 44, 144, 50));
    DRGroup[1] = member<ImportDRGroup>(1, tab, groupName, QRect(169, 98, 144, 284));
    DRGroup[2] = member<ImportDRGroup>(2, tab, groupName, QRect(169, 388, 144, 82));
    groupBox(DRGroup[0], QStringLiteral("Dice Value"));
    groupBox(DRGroup[1], QStringLiteral("Extra Info"));
    groupBox(DRGroup[2], QStringLiteral("Quick Roll"));

    // Each value field with its caption to the left.
    const struct
    {
        int group;
        int top;
        const char *caption;
    } values[5] = {{0, 66, "Dice:"}, {1, 118, "Rolls:"}, {1, 142, "+/-"}, {1, 208, "1d6"}, {2, 438, "OCV"}};
    for (int i = 0; i < 5; ++i) {
        QWidget *group = DRGroup[values[i].group];
        DRStatic[i] = member<ImportDRStatic>(i, group, staticName, QRect(175, values[i].top, 50, 20));
        pagebuild::setCaption(DRStatic[i], QString::fromLatin1(values[i].caption), systemFont(12, true),
                              Qt::AlignRight);
        DREdit[i] = member<ImportDREdit>(i, group, editName, QRect(230, values[i].top, 50, 20));
        setUpField(DREdit[i]);
    }
    // Starts disabled; DRMoreInfo_Action enables it only while Killing is checked.
    DREdit[3]->setEnabled(false);

    const struct
    {
        int top;
        const char *caption;
    } options[7] = {{166, "Half Die"},  {186, "Killing"}, {262, "Dice Total"}, {282, "Body"},
                    {232, "Explosion"}, {302, "Label"},   {322, "Header"}};
    for (int i = 0; i < 7; ++i) {
        DRMoreInfo[i] =
            member<ImportDRMoreInfo>(i, DRGroup[1], QStringLiteral("DRMoreInfo"), QRect(177, options[i].top, 130, 18));
        setUpOption(DRMoreInfo[i], options[i].caption);
    }
    // The line at y 255 separates Half Die, Killing and Explosion from the four options below it.
    Separator1 = control<QFrame>(DRGroup[1], QStringLiteral("Separator1"), QRect(177, 255, 128, 2));
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);

    // The box gives the two size radios their own parent, so they exclude each other but not the
    // Quick Roll radios.
    GroupBox1 = control<QGroupBox>(DRGroup[1], QStringLiteral("GroupBox1"), QRect(175, 344, 132, 30));
    const char *const sizes[2] = {"Large", "Small"};
    for (int i = 0; i < 2; ++i) {
        DRHeader[i] =
            member<ImportDRHeader>(i, GroupBox1, QStringLiteral("DRHeader"), QRect(180 + i * 64, 350, 60, 18));
        setUpOption(DRHeader[i], sizes[i]);
    }
    // Large (index 0) is the default until loadPowerRow reads a row's HeaderSize.
    DRHeader[0]->setChecked(true);

    const char *const kinds[2] = {"Attack", "Skill"};
    for (int i = 0; i < 2; ++i) {
        DRQuick[i] = member<ImportDRQuick>(i, DRGroup[2], QStringLiteral("DRQuick"), QRect(177 + i * 67, 410, 62, 18));
        setUpOption(DRQuick[i], kinds[i]);
    }
    // Checked before connectDiceRollerTab runs, so no handler fires here; the value caption
    // already reads OCV from the loop above.
    DRQuick[0]->setChecked(true);
}

} // namespace brevicor
