/*
 * Builds and runs the Preferences dialog: a list of page pictures on the left picks one of the
 * stacked pages on the right, with Revert To Default, Cancel and Save in a column beside them.
 * instance() hands out one open window at a time through a guarded pointer; the constructor builds
 * every control, then instance() fills the page list and only after that loads the values from
 * globalModule(). Each page's controls come from one create function called by CreateControls, and
 * loadValues writes the controls and the window's own colour copies from a GlobalState.
 */
#include "preferences/PreferenceWindow.h"

#include "core/PreferencesFile.h"
#include "preferences/PreferenceWindowControls.h"
#include "widgets/ListBox.h"
#include "widgets/Menu.h"
#include "widgets/PageBuilding.h"
#include "widgets/Pictures.h"
#include "widgets/SideWindowHost.h"
#include "widgets/SystemFont.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStackedWidget>

namespace brevicor {

const QString PreferenceWindow::ColorPrompt = QStringLiteral("Select A Color");
const QString PreferenceWindow::FolderTitle = QStringLiteral("Select Data Files Folder");
const QString PreferenceWindow::FolderPrompt = QStringLiteral("Select a Data Files folder");
const QString PreferenceWindow::FolderAction = QStringLiteral("Select");

using pagebuild::control;
using pagebuild::member;
using pagebuild::pictureCanvas;

namespace {

// QPointer turns null by itself once the window is deleted, so a destroyed window is never
// returned from here.
QPointer<PreferenceWindow> &slot()
{
    static QPointer<PreferenceWindow> window;
    return window;
}

// Rows of the two colour pages, display states 0 to 10: the header states
// stand apart from the others.
constexpr std::array<int, DisplayStateCount> colorRowTops = {49, 73, 97, 121, 145, 169, 193, 217, 241, 281, 305};

// Colour of the double-click caption, the red words the General page's note tells the user to
// double-click.
const QColor StaticText6Red(0xFF, 0x00, 0x00);

// Only a one-line label goes through fitCaption at its size and weight; a wrapping label keeps its
// geometry and breaks its text over lines instead.
QLabel *staticText(QWidget *parent, const QString &name, const QString &text, const QRect &geometry, int size,
                   bool bold, Qt::Alignment alignment, bool wraps = false)
{
    auto *label = control<QLabel>(parent, name, geometry, text);
    label->setFont(systemFont(size, bold));
    label->setAlignment(alignment);
    label->setWordWrap(wraps);
    if (!wraps)
        fitCaption(label, size, bold);
    return label;
}

// Notes and description labels: System 10, centred.
QLabel *note(QWidget *parent, const QString &name, const QString &text, const QRect &geometry, bool wraps = false)
{
    return staticText(parent, name, text, geometry, 10, false, Qt::AlignHCenter | Qt::AlignTop, wraps);
}

QPushButton *pushButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry)
{
    auto *button = control<QPushButton>(parent, name, geometry, caption);
    button->setFont(systemFont(12));
    // Return presses the window's default button whichever button has the focus.
    button->setAutoDefault(false);
    fitCaption(button, 12);
    return button;
}

} // namespace

// Hands back the open window if there is one; otherwise builds a new one, records it in the slot,
// fills the page list and only then runs Open, whose selection of row 0 needs the list's rows in
// place.
PreferenceWindow *PreferenceWindow::instance()
{
    if (PreferenceWindow *open = existing())
        return open;
    // The main window, when there is one, owns it so that it stays in front
    // of it and goes with it.
    auto *window = new PreferenceWindow(SideWindowHost::existingWindow());
    slot() = window;
    window->ListBox1_Open();
    window->Open();
    return window;
}

// A window that done() has marked closed counts as gone even while the object still exists, so
// instance() then builds a fresh one instead of reusing it.
PreferenceWindow *PreferenceWindow::existing()
{
    PreferenceWindow *window = slot().data();
    return window && !window->m_closed ? window : nullptr;
}

// Whether the window is new must be known before instance() runs, since instance() creates it;
// only a new window is placed over the front window, so an open one stays where the user left it,
// and either way it is shown, raised and given the focus.
void PreferenceWindow::showWindow()
{
    const bool fresh = !existing();
    PreferenceWindow *window = instance();
    if (fresh)
        window->placeOverFrontWindow();
    window->show();
    window->raise();
    window->activateWindow();
}

// Deleted when closed; the fixed size and title come first, then every control, then the shared
// menu shortcuts.
PreferenceWindow::PreferenceWindow(QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    // Edit > Select All and the other shortcuts work here too.
    Menu::instance().addShortcutsTo(this);
}

// Runs while the object is still a PreferenceWindow, before the QWidget base deletes the child
// controls.
PreferenceWindow::~PreferenceWindow()
{
    pagebuild::disconnectControls(this);
}

// Sets the closed mark and clears m_calibrating whatever the result, before QDialog::done hides
// the window; from then on existing() no longer returns it.
void PreferenceWindow::done(int result)
{
    m_closed = true;
    m_calibrating = false;
    QDialog::done(result);
}

// Fixed at Width by Height with no size grip, and non-modal so the other windows stay usable while
// it is open.
void PreferenceWindow::Layout()
{
    setObjectName(QStringLiteral("PreferenceWindow"));
    setWindowTitle(QStringLiteral("Preferences"));
    setFixedSize(Width, Height);
    setModal(false);
    setSizeGripEnabled(false);
}

// White goes down first so any transparent parts of the tiled hex picture show white rather than
// what was painted before.
void PreferenceWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawTiledPixmap(rect(), Pictures::hexbackground());
}

// Centres the window over the active window, or over SideWindowHost's window when the active one
// is missing or is this window, or over the primary screen's free area when that window is missing
// or hidden; with no screen either, the position is left alone. Example: a front frame at (100,
// 100) sized 800 by 600 has its centre at (499, 399), so the window's top left goes to (499 -
// Width / 2, 399 - Height / 2).
void PreferenceWindow::placeOverFrontWindow()
{
    QWidget *front = QApplication::activeWindow();
    if (!front || front == this)
        front = SideWindowHost::existingWindow();
    QRect over;
    if (front && front->isVisible())
        over = front->frameGeometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        over = screen->availableGeometry();
    if (over.isValid())
        move(over.center() - QPoint(Width / 2, Height / 2));
}

void PreferenceWindow::CreateControls()
{
    // The stacked pages come first so the page functions below have parents; each page is made
    // without a parent and handed to the stacked widget, which then owns it.
    PagePanel1 = control<QStackedWidget>(this, QStringLiteral("PagePanel1"), QRect(217, 14, 220, 330));
    std::array<QWidget *, PageCount> pages{};
    for (int i = 0; i < PageCount; ++i) {
        pages[i] = new QWidget;
        pages[i]->setObjectName(QStringLiteral("PreferencePage%1").arg(i));
        PagePanel1->addWidget(pages[i]);
    }

    ListBox1 = control<ListBox>(this, QStringLiteral("ListBox1"), QRect(25, 14, 180, 330));
    ListBox1->setFont(systemFont(12));
    ListBox1->setColumnCount(1);
    // A cell click goes to ListBox1_CellClick with its row, while a selection moved by the keys
    // arrives through selectedRowChanged at ListBox1_Change.
    ListBox1->setCellClickHandler([this](const ListBox::Click &click) { return ListBox1_CellClick(click.row); });
    connect(ListBox1, &ListBox::selectedRowChanged, this, &PreferenceWindow::ListBox1_Change);
    // SelectedCell is one more than the row it marks, so row 2 is drawn highlighted only while
    // SelectedCell is 3, and a SelectedCell of 0 marks no row.
    ListBox1->setPaintHook([this](int row, int, ListBox::CellPaint &paint) {
        if (SelectedCell == row + 1)
            paint.background = ListBox1->highlightColor();
    });
    ListBox1->setContentPainter(
        [this](QPainter &painter, int row, int, const QRect &cell) { paintPageListCell(painter, row, cell); });

    Canvas1 = pictureCanvas(this, QStringLiteral("Canvas1"), Pictures::preferenceheader(), QRect(458, 14, 132, 175));

    PushButton4 =
        pushButton(this, QStringLiteral("PushButton4"), QStringLiteral("Revert To Default"), QRect(460, 226, 130, 20));
    PushButton3 = pushButton(this, QStringLiteral("PushButton3"), QStringLiteral("Cancel"), QRect(460, 258, 130, 20));
    PushButton2 = pushButton(this, QStringLiteral("PushButton2"), QStringLiteral("Save"), QRect(460, 324, 130, 20));
    // Save is the only default button, and every button made by pushButton has auto-default off,
    // so Return presses Save whichever button has the focus.
    PushButton2->setDefault(true);
    connect(PushButton4, &QPushButton::clicked, this, &PreferenceWindow::PushButton4_Action);
    connect(PushButton3, &QPushButton::clicked, this, &PreferenceWindow::PushButton3_Action);
    connect(PushButton2, &QPushButton::clicked, this, &PreferenceWindow::PushButton2_Action);

    // Listed in page order, so titles[i] sits on page i and shows the i-th entry of
    // pageTitleTexts; the assignments below then give each title its member.
    static const std::array<const char *, PageCount> titleNames = {
        "StaticText4", "StaticText7", "StaticText8", "StaticText3", "StaticText9", "StaticText10", "StaticText11"};
    std::array<QLabel *, PageCount> titles{};
    for (int i = 0; i < PageCount; ++i)
        titles[i] = staticText(pages[i], QString::fromLatin1(titleNames[i]), pageTitleTexts().at(i),
                               QRect(219, 17, 215, 20), 14, true, Qt::AlignHCenter | Qt::AlignTop);
    StaticText4 = titles[0];
    StaticText7 = titles[1];
    StaticText8 = titles[2];
    StaticText3 = titles[3];
    StaticText9 = titles[4];
    StaticText10 = titles[5];
    StaticText11 = titles[6];

    createGeneralPage(pages[PageGeneral]);
    createPhaseTrackerPage(pages[PagePhaseTracker]);
    createColorPages(pages[PageHighlightColors], pages[PageTextColor]);
    createKnockoutPage(pages[PageKnockout]);
    // The Dice Roller and Inspiration pages hold one box each, built here with no toggle handler.
    HitLocationsDefaultCheck =
        optionBox(pages[PageDiceRoller], "HitLocationsDefaultCheck", QStringLiteral("Hit Locations On By Default"),
                  QRect(228, 49, 193, 20), nullptr);
    OverwriteDefaultCheck = optionBox(pages[PageInspiration], "OverwriteDefaultCheck",
                                      QStringLiteral("Overwrite On By Default"), QRect(228, 49, 193, 20), nullptr);
}

// Every option box starts checked at System 12, and only a box given an action has its toggled
// signal connected to that member function.
QCheckBox *PreferenceWindow::optionBox(QWidget *page, const char *name, const QString &caption, const QRect &geometry,
                                       void (PreferenceWindow::*action)())
{
    auto *box = control<QCheckBox>(page, QString::fromLatin1(name), geometry, caption);
    box->setFont(systemFont(12));
    // The designed value, the default preference; loading replaces it.
    box->setChecked(true);
    fitCaption(box, 12);
    if (action)
        connect(box, &QCheckBox::toggled, this, action);
    return box;
}

void PreferenceWindow::createGeneralPage(QWidget *page)
{
    DisplayMenuGraphicsCheck = optionBox(page, "DisplayMenuGraphicsCheck", QStringLiteral("Display Menu Graphics"),
                                         QRect(228, 49, 200, 20), nullptr);
    OpenToLastLocationCheck = optionBox(page, "OpenToLastLocationCheck", QStringLiteral("Open To Last Location"),
                                        QRect(228, 73, 200, 20), nullptr);
    WarnIfChangesMadeCheck = optionBox(page, "WarnIfChangesMadeCheck", QStringLiteral("Warn If Changes Made"),
                                       QRect(228, 97, 200, 20), nullptr);
    StaticText5 = note(page, QStringLiteral("StaticText5"), QStringLiteral("Keep Option Checked is Recommended"),
                       QRect(223, 118, 210, 13));

    PushButton1 = pushButton(page, QStringLiteral("PushButton1"), QStringLiteral("Path To Data Files Folder"),
                             QRect(233, 147, 185, 23));
    connect(PushButton1, &QPushButton::clicked, this, &PreferenceWindow::PushButton1_Action);

    // The path wraps within 200 by 50 so a long folder path breaks over lines; loadValues replaces
    // the placeholder text.
    PathToDataText = control<PreferenceWindowPathText>(page, QStringLiteral("PathToDataText"), QRect(228, 182, 200, 50),
                                                       QStringLiteral("Data Files"));
    PathToDataText->setFont(systemFont(10));
    PathToDataText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PathToDataText->setWordWrap(true);

    // Runs 0 to 30 in steps of 1 with a page step of 20, and starts at 15 until loadValues sets
    // the saved speed.
    DoubleClickSpeedSlider =
        control<QSlider>(page, QStringLiteral("DoubleClickSpeedSlider"), QRect(228, 244, 200, 16), Qt::Horizontal);
    DoubleClickSpeedSlider->setRange(0, 30);
    DoubleClickSpeedSlider->setSingleStep(1);
    DoubleClickSpeedSlider->setPageStep(20);
    DoubleClickSpeedSlider->setValue(15);

    StaticText6 = control<ClickableCaption>(page, QStringLiteral("StaticText6"), QRect(228, 268, 200, 20));
    StaticText6->setText(QStringLiteral("Set Double-Click Speed Here"));
    StaticText6->setFont(systemFont(12, true));
    StaticText6->setAlignment(Qt::AlignCenter);
    StaticText6->setTextColor(StaticText6Red);
    fitCaption(StaticText6, 12, true);
    connect(StaticText6, &ClickableCaption::mouseDown, this, [this] { StaticText6_MouseDown(); });
    connect(StaticText6, &ClickableCaption::mouseUp, this, [this] { StaticText6_MouseUp(); });

    StaticText2 = note(page, QStringLiteral("StaticText2"),
                       QStringLiteral("Set Double-Click Speed by using the slider or by double-clicking on the red "
                                      "words"),
                       QRect(223, 296, 210, 35), true);
}

void PreferenceWindow::createPhaseTrackerPage(QWidget *page)
{
    // Each box is followed by an empty note beneath it that showCheckDescriptions fills, and each
    // has its own toggled handler.
    ShowOnlyActionPhasesCheck = optionBox(page, "ShowOnlyActionPhasesCheck", QStringLiteral("Show Only Action Phases"),
                                          QRect(228, 49, 193, 20), &PreferenceWindow::ShowOnlyActionPhasesCheck_Action);
    StaticText1 = note(page, QStringLiteral("StaticText1"), QString(), QRect(228, 70, 200, 13));
    AutomaticPost12Check = optionBox(page, "AutomaticPost12Check", QStringLiteral("Automatic Post 12 Update"),
                                     QRect(228, 97, 193, 20), &PreferenceWindow::AutomaticPost12Check_Action);
    StaticText12 = note(page, QStringLiteral("StaticText12"), QString(), QRect(228, 118, 200, 13));
    AutomaticRecoveryCheck = optionBox(page, "AutomaticRecoveryCheck", QStringLiteral("Automatic Recovery Update"),
                                       QRect(228, 137, 193, 20), &PreferenceWindow::AutomaticRecoveryCheck_Action);
    StaticText13 = note(page, QStringLiteral("StaticText13"), QString(), QRect(228, 158, 200, 13));
    CalculateBleedingCheck = optionBox(page, "CalculateBleedingCheck", QStringLiteral("Display Bleeding Damage"),
                                       QRect(228, 178, 193, 20), &PreferenceWindow::CalculateBleedingCheck_Action);
    StaticText14 = note(page, QStringLiteral("StaticText14"), QString(), QRect(228, 198, 200, 13));
    AutomaticKnockoutCheck = optionBox(page, "AutomaticKnockoutCheck", QStringLiteral("Automatic 'Knockout'"),
                                       QRect(228, 218, 193, 20), &PreferenceWindow::AutomaticKnockoutCheck_Action);
    StaticText15 = note(page, QStringLiteral("StaticText15"), QString(), QRect(228, 238, 200, 13));
    ShowPost12Check = optionBox(page, "ShowPost12Check", QStringLiteral("Show 'Post 12' Message"),
                                QRect(228, 258, 193, 20), &PreferenceWindow::ShowPost12Check_Action);
    StaticText16 = note(page, QStringLiteral("StaticText16"), QString(), QRect(228, 278, 200, 13));
    // Each description says what its box's state does.
    showCheckDescriptions();
}

void PreferenceWindow::createColorPages(QWidget *highlightPage, QWidget *textPage)
{
    // index is the label's slot in ColorName and state picks its row and name: the highlight page
    // uses slots 0 to DisplayStateCount - 1, the text page the slots after them, so state 3 on the
    // text page is ColorName[DisplayStateCount + 3], drawn at row top 121 as "No Recovery".
    auto makeLabel = [this](QWidget *page, int index, int state) {
        auto *label = member<PreferenceWindowColorName>(index, page, QStringLiteral("ColorName"),
                                                        QRect(222, colorRowTops[state], 210, 20));
        label->setText(stateNames().at(state));
        label->setFont(systemFont(12, true));
        label->setAlignment(Qt::AlignCenter);
        fitCaption(label, 12, true);
        connect(label, &ClickableCaption::mouseDown, this, [this, index] { ColorName_MouseDown(index); });
        connect(label, &ClickableCaption::mouseUp, this, [this, index] { ColorName_MouseUp(index); });
        return label;
    };
    for (int i = 0; i < DisplayStateCount; ++i) {
        // The swatch is made before its label, so the label, a later sibling, is stacked above it
        // and draws over it.
        auto *swatch = member<PreferenceWindowColors>(i, highlightPage, QStringLiteral("Colors"),
                                                      QRect(227, colorRowTops[i], 200, 20));
        swatch->setPainter([this](int index, QPainter &painter) { Colors_Paint(index, painter); });
        connect(swatch, &PreferenceWindowColors::mouseDown, this, [this, i] { Colors_MouseDown(i); });
        connect(swatch, &PreferenceWindowColors::mouseUp, this, [this, i] { Colors_MouseUp(i); });
        Colors[i] = swatch;
        ColorName[i] = makeLabel(highlightPage, i, i);
        // Its clicks belong to the swatch beneath it.
        ColorName[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (int i = 0; i < DisplayStateCount; ++i) {
        auto *sample = member<PreferenceWindowTextBackground>(i, textPage, QStringLiteral("TextBackground"),
                                                              QRect(227, colorRowTops[i], 200, 20));
        // Text-page samples get a painter but no mouse handlers; the name labels above them
        // receive the clicks.
        sample->setPainter([this](int index, QPainter &painter) { TextBackground_Paint(index, painter); });
        TextBackground[i] = sample;
        ColorName[DisplayStateCount + i] = makeLabel(textPage, DisplayStateCount + i, i);
    }
}

void PreferenceWindow::createKnockoutPage(QWidget *page)
{
    StaticText18 = note(page, QStringLiteral("StaticText18"),
                        QStringLiteral("Enter the minimum amount of STUN lost to reach the listed level."),
                        QRect(227, 40, 200, 35), true);
    static const std::array<const char *, KnockoutLevelCount> levelNames = {"StaticText17", "StaticText19",
                                                                            "StaticText20", "StaticText21"};
    static const std::array<const char *, KnockoutLevelCount> levelTexts = {
        "Recover Every Phase", "Recover Every Post 12", "Recover Every Minute", "Never Recover"};
    std::array<QLabel *, KnockoutLevelCount> names{};
    for (int i = 0; i < KnockoutLevelCount; ++i) {
        // Rows are 27 pixels apart from 79, so for i from 0 to 3 the fields sit at tops 79, 106,
        // 133 and 160, each level's name to its right at the same top.
        const int top = 79 + 27 * i;
        auto *field = member<PreferenceWindowKnockoutSettings>(i, page, QStringLiteral("KnockoutSettings"),
                                                               QRect(227, top, 50, 22));
        field->setFont(systemFont(12));
        QPalette pal = field->palette();
        pal.setColor(QPalette::Base, Qt::white);
        field->setPalette(pal);
        // Three characters at most on a white base; the text starts at PreferencesFile's default
        // for that level until loadValues replaces it.
        field->setMaximumLength(3);
        field->setText(PreferencesFile::defaultKnockoutSettings()[i]);
        field->setKeyDownHook([this, i](QKeyEvent *key) { return KnockoutSettings_KeyDown(i, key); });
        connect(field, &SelectAllField::lostFocus, this, [this, i] { KnockoutSettings_LostFocus(i); });
        KnockoutSettings[i] = field;
        names[i] = staticText(page, QString::fromLatin1(levelNames[i]), QString::fromLatin1(levelTexts[i]),
                              QRect(286, top, 145, 22), 12, true, Qt::AlignLeft | Qt::AlignVCenter);
    }
    StaticText17 = names[0];
    StaticText19 = names[1];
    StaticText20 = names[2];
    StaticText21 = names[3];
    // Four steps of one scale: one size, or two of them look lesser.
    fitCaptionsAlike({StaticText17, StaticText19, StaticText20, StaticText21}, 12, true);
}

// The rows and both lists are cleared first so a second call does not add a second set; the lists
// are filled in page order so row i shows page i's picture and name, with one empty-text row per
// picture for paintPageListCell to draw.
void PreferenceWindow::ListBox1_Open()
{
    ListBox1->removeAllRows();
    PictureHolder.clear();
    PictureName.clear();
    const std::array<QPixmap, PageCount> pictures = {
        Pictures::generalpreference(),     Pictures::phasetrackerpreference(), Pictures::colorwheel(),
        Pictures::TextHighlight(),         Pictures::knockedoutpreference(),   Pictures::dicepreference(),
        Pictures::inspirationpreference(),
    };
    for (int i = 0; i < PageCount; ++i) {
        PictureHolder.append(pictures[i]);
        PictureName.append(pageNames().at(i));
    }
    ListBox1->setDefaultRowHeight(65);
    for (int i = 0; i < PictureHolder.size(); ++i)
        ListBox1->addRow(QString());
}

// Rows outside the picture list draw nothing. Picture and name share one centre line: with a
// 180-wide list it is (180 - 15) / 2 = 82.5, so a 64-wide picture starts 50 pixels into the cell,
// and the name's baseline sits 10 pixels below the picture's height.
void PreferenceWindow::paintPageListCell(QPainter &painter, int row, const QRect &cell) const
{
    if (row < 0 || row >= PictureHolder.size())
        return;
    // The centre line leaves room for the scroll bar.
    const double centre = (ListBox1->width() - 15) / 2.0;
    const QPixmap &picture = PictureHolder.at(row);
    const QSizeF size = picture.deviceIndependentSize();
    painter.drawPixmap(cell.left() + int(centre - size.width() / 2), cell.top(), picture);

    QFont bold = ListBox1->font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(ListBox1->palette().color(QPalette::Text));
    const QString &name = PictureName.at(row);
    const int textWidth = QFontMetrics(bold).horizontalAdvance(name);
    painter.drawText(cell.left() + int(centre - textWidth / 2.0), cell.top() + int(size.height()) + 10, name);
}

// Rows outside the pages are ignored, yet the result is true either way. The page changes before
// setSelectedRow so that, should that send selectedRowChanged, ListBox1_Change finds the row
// already current and does not call back here.
bool PreferenceWindow::ListBox1_CellClick(int row)
{
    if (row < 0 || row >= PageCount)
        return true;
    PagePanel1->setCurrentIndex(row);
    SelectedCell = row + 1;
    ListBox1->invalidateCell(row, -1);
    ListBox1->setSelectedRow(row);
    return true;
}

// Checking against currentPage() keeps a selection made by ListBox1_CellClick itself, or by Open,
// from running the click a second time.
void PreferenceWindow::ListBox1_Change(int row)
{
    // The keys move the highlight as a click does, and the page follows it.
    if (row >= 0 && row < PageCount && row != currentPage())
        ListBox1_CellClick(row);
}

int PreferenceWindow::currentPage() const
{
    return PagePanel1->currentIndex();
}

// The values are loaded before the General page and row 0 are chosen, so the window opens on
// General showing the loaded settings.
void PreferenceWindow::Open()
{
    loadValues(globalModule());
    PagePanel1->setCurrentIndex(PageGeneral);
    ListBox1->setSelectedRow(0);
    update();
}

// Copies the preferences in g into the controls and into the window's working copies; the colours
// are held in ColorHolder and TextColorHolder rather than in controls, and each text colour is
// also shown on its state's labels.
void PreferenceWindow::loadValues(const GlobalState &g)
{
    DisplayMenuGraphicsCheck->setChecked(g.prefDisplayMenuGraphics);
    OpenToLastLocationCheck->setChecked(g.prefOpenToLastLocation);
    WarnIfChangesMadeCheck->setChecked(g.prefWarnIfChangesMade);
    PathToDataText->setText(g.prefPathToDataFiles);
    DoubleClickSpeedSlider->setValue(g.prefDoubleClickSpeed);

    ShowOnlyActionPhasesCheck->setChecked(g.prefShowOnlyActionPhases);
    AutomaticPost12Check->setChecked(g.prefAutomaticPost12);
    AutomaticRecoveryCheck->setChecked(g.prefAutomaticRecovery);
    CalculateBleedingCheck->setChecked(g.prefCalculateBleedingDamage);
    AutomaticKnockoutCheck->setChecked(g.prefAutomaticKnockout);
    ShowPost12Check->setChecked(g.prefShowPost12Message);
    // A box set to the value it already had sends no change; its label must
    // follow the loaded value all the same.
    showCheckDescriptions();

    ColorHolder = g.prefColors;
    for (int i = 0; i < DisplayStateCount; ++i) {
        TextColorHolder[i] = g.prefTextColor[i];
        showTextColor(i, g.prefTextColor[i]);
    }
    for (int i = 0; i < KnockoutLevelCount; ++i)
        KnockoutSettings[i]->setText(g.prefKnockoutSettings[i]);
    HitLocationsDefaultCheck->setChecked(g.prefHitLocationDefault);
    OverwriteDefaultCheck->setChecked(g.prefOverwriteDefault);
}

// A state's text colour tints two labels, one on each colour page: state 2 colours ColorName[2]
// and ColorName[DisplayStateCount + 2].
void PreferenceWindow::showTextColor(int state, const QColor &color)
{
    ColorName[state]->setTextColor(color);
    ColorName[DisplayStateCount + state]->setTextColor(color);
}

// Row names of the page list in page-index order; two differ from the page titles: "Phase Tracker"
// and "Text Color" against "Phase Tracker Settings" and "Text Colors".
const QStringList &PreferenceWindow::pageNames()
{
    static const QStringList names = {
        QStringLiteral("General Settings"),     QStringLiteral("Phase Tracker"),
        QStringLiteral("Highlight Colors"),     QStringLiteral("Text Color"),
        QStringLiteral("Knockout Settings"),    QStringLiteral("Dice Roller Settings"),
        QStringLiteral("Inspiration Settings"),
    };
    return names;
}

// Titles shown at the top of each page, in the same order as pageNames.
const QStringList &PreferenceWindow::pageTitleTexts()
{
    static const QStringList titles = {
        QStringLiteral("General Settings"),     QStringLiteral("Phase Tracker Settings"),
        QStringLiteral("Highlight Colors"),     QStringLiteral("Text Colors"),
        QStringLiteral("Knockout Settings"),    QStringLiteral("Dice Roller Settings"),
        QStringLiteral("Inspiration Settings"),
    };
    return titles;
}

// Display state names in state order, the order of colorRowTops, so stateNames().at(i) labels the
// row at colorRowTops[i] on both colour pages.
const QStringList &PreferenceWindow::stateNames()
{
    static const QStringList names = {
        QStringLiteral("Normal"),      QStringLiteral("Normal -- Already Moved"),
        QStringLiteral("Recovering"),  QStringLiteral("No Recovery"),
        QStringLiteral("Stunned"),     QStringLiteral("Knocked Out"),
        QStringLiteral("Abort Phase"), QStringLiteral("Hold Action"),
        QStringLiteral("Haymaker"),    QStringLiteral("Control Panel Headers"),
        QStringLiteral("Dex Header"),
    };
    return names;
}

} // namespace brevicor
