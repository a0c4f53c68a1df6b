#include "dice/DiceRollerPage.h"

#include "core/FileKindTable.h"
#include "core/Prompts.h"
#include "dice/DiceRollerPageControls.h"
#include "dice/MiniDice.h"
#include "widgets/ListBox.h"
#include "widgets/PictureButton.h"
#include "widgets/Pictures.h"
#include "widgets/Placement.h"

#include <QApplication>
#include <QGroupBox>

namespace brevicor {

namespace {

QStringList firstColumn(const ListBox *list)
{
    QStringList rows;
    for (int row = 0; row < list->rowCount(); ++row)
        rows.append(list->cell(row, 0));
    return rows;
}

// Moves a control sideways, in window coordinates, keeping its top and height.
void placeAcross(QWidget *control, int left, int width)
{
    QRect rect = control->geometry().translated(windowOrigin(control->parentWidget()));
    rect.moveLeft(left);
    rect.setWidth(width);
    placeInWindow(control, rect);
}

void placeAcross(QWidget *control, int left)
{
    placeAcross(control, left, control->width());
}

// Where the output list, its header and the roll button under it stand
// across the page, beside the open settings box or over its place.
struct OutputPlace
{
    int listLeft;
    int listWidth;
    const char *columnWidth;
    int headerLeft;
    int buttonLeft;
};

const OutputPlace besideSettingsBox{205, 180, "165", 205, 255};
const OutputPlace withoutSettingsBox{165, 220, "205", 185, 235};

} // namespace

DiceRollerPage::DiceRollerPage(QWidget *pageWidget, PageContext context, QObject *parent)
    : QObject(parent), m_context(std::move(context))
{
    m_controls.build(pageWidget, this);
    m_context.refreshMenusOnSelection(m_controls.QuickRollList);
    m_context.refreshMenusOnSelection(m_controls.DiceRollOutput);
}

DiceRollerPage::~DiceRollerPage() = default;

void DiceRollerPage::connectMainWindow(const bool *hitLocations, const bool *settingsBlock,
                                       std::function<int()> windowHeight)
{
    m_hitLocations = hitLocations;
    m_settingsBlock = settingsBlock;
    m_windowHeight = std::move(windowHeight);
}

// Rolls ----------------------------------------------------------------------

void DiceRollerPage::RegularRoll()
{
    if (DamageRoll::needsDice(rollSettings()))
        ZeroDice();
    else
        DiceRoller();
}

void DiceRollerPage::ZeroDice()
{
    DamageRoll::showZeroDiceMessage();
}

void DiceRollerPage::DiceRoller()
{
    const auto rows = damageRoll(DamageRollTarget::MainWindow);
    if (!rows)
        return;
    if (m_context.files)
        m_context.files->Changed(FileKindDiceRolls) = true;
    showRows(m_controls.DiceRollOutput, *rows);
    m_context.refreshMenus();
}

std::optional<QList<DiceOutputRow>> DiceRollerPage::damageRoll(DamageRollTarget target)
{
    const DamageRollResult result = DamageRoll::roll(rollSettings(), target);
    if (result.refused()) {
        prompts().messageBox(result.refusal);
        return std::nullopt;
    }
    return result.rows;
}

void DiceRollerPage::QuickRoll()
{
    // Drawn before the list changes, so the list is never left half written.
    const QList<DiceOutputRow> rows = brevicor::QuickRoll::roll(quickRollSettings());
    showRows(m_controls.DiceRollOutput, rows);
    // A quick roll is a glance at the dice, not worth a file.
    if (m_context.files)
        m_context.files->Changed(FileKindDiceRolls) = false;
    m_context.refreshMenus();
}

// The Mini Dice window ---------------------------------------------------------

void DiceRollerPage::toggleMiniDiceWindow()
{
    // Only the window in front counts: behind the main window it is brought
    // forward, not closed.
    const QWidget *front = QApplication::activeWindow();
    if (m_miniDice && front && front->windowTitle().compare(MiniDice::Title, Qt::CaseInsensitive) == 0) {
        m_miniDice->close();
        m_miniDice = nullptr;
        return;
    }
    // A window closed by its close box waits hidden for its deletion: it
    // counts as gone, and a new one copies the presets afresh.
    if (m_miniDice && m_miniDice->isHidden())
        m_miniDice = nullptr;
    if (!m_miniDice) {
        const int height = m_windowHeight ? m_windowHeight() : MiniDice::ShortHeight;
        m_miniDice = new MiniDice(*this, height, m_context.window);
        m_miniDice->AddToMiniDice(*m_controls.QuickRollList);
    }
    m_miniDice->show();
    m_miniDice->raise();
    m_miniDice->activateWindow();
}

MiniDice *DiceRollerPage::miniDice() const
{
    return m_miniDice;
}

void DiceRollerPage::MiniDiceResize()
{
    if (m_miniDice)
        m_miniDice->Resize(MiniDice::ShortHeight, MiniDice::TallHeight);
}

void DiceRollerPage::AddToMiniDice()
{
    if (m_miniDice)
        m_miniDice->AddToMiniDice(*m_controls.QuickRollList);
}

// The settings box ---------------------------------------------------------------

// The settings box trades places with the strip that opens it; the output
// list makes room for it while it is open.
void DiceRollerPage::showSettingsBox(bool open)
{
    DiceRollerPageControls &c = m_controls;
    c.DiceGroupBox[2]->setVisible(open);
    c.DiceRollerSetting->setVisible(!open);
    c.DiceRollerHide->setVisible(open);
    const OutputPlace &place = open ? besideSettingsBox : withoutSettingsBox;
    placeAcross(c.DiceRollOutput, place.listLeft, place.listWidth);
    c.DiceRollOutput->setColumnWidths(QString::fromLatin1(place.columnWidth));
    placeAcross(c.DiceControlHeader[6], place.headerLeft);
    placeAcross(c.DiceRollButton[0], place.buttonLeft);
}

bool DiceRollerPage::DiceRollerSetting_MouseDown()
{
    return true;
}

void DiceRollerPage::DiceRollerSetting_MouseUp()
{
    showSettingsBox(true);
}

void DiceRollerPage::DiceRollerSetting_MouseEnter()
{
    m_controls.DiceRollerSetting->setPicture(Pictures::DiceRollerSettingsOver());
}

void DiceRollerPage::DiceRollerSetting_MouseExit()
{
    m_controls.DiceRollerSetting->setPicture(Pictures::DiceRollerSettingsDown());
}

bool DiceRollerPage::DiceRollerHide_MouseDown()
{
    return true;
}

void DiceRollerPage::DiceRollerHide_MouseUp()
{
    showSettingsBox(false);
}

void DiceRollerPage::DiceRollerHide_MouseEnter()
{
    m_controls.DiceRollerHide->setPicture(Pictures::DiceRollerHideOver());
}

void DiceRollerPage::DiceRollerHide_MouseExit()
{
    m_controls.DiceRollerHide->setPicture(Pictures::DiceRollerHideDown());
}

// What the menus read and change -------------------------------------------

QStringList DiceRollerPage::outputRows() const
{
    return firstColumn(m_controls.DiceRollOutput);
}

int DiceRollerPage::quickRollSelectedRow() const
{
    return m_controls.QuickRollList->selectedRow();
}

QString DiceRollerPage::quickRollName(int row) const
{
    return m_controls.QuickRollList->cell(row, 0);
}

void DiceRollerPage::removeQuickRollRow(int row)
{
    ListBox *list = m_controls.QuickRollList;
    if (row < 0 || row >= list->rowCount())
        return;
    // The Mini Dice window keeps its copy until it is filled again.
    list->removeRow(row);
    list->setSelectedRow(-1);
    m_context.refreshMenus();
}

} // namespace brevicor
