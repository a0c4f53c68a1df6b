#include "dice/MiniDice.h"

#include "core/WindowPositions.h"
#include "dice/DiceRollerPage.h"
#include "widgets/PageBuilding.h"
#include "widgets/Pictures.h"
#include "widgets/SystemFont.h"

#include <QLabel>
#include <QPainter>

namespace brevicor {

const QString MiniDice::Title = QStringLiteral("Mini Dice");

namespace {

QLabel *label(QWidget *window, const char *name, const char *text, const QRect &rect, int size,
              const QColor &color = Qt::black)
{
    auto *created = new QLabel(window);
    created->setObjectName(QString::fromLatin1(name));
    created->setGeometry(rect);
    pagebuild::setCaption(created, QString::fromLatin1(text), systemFont(size, true), Qt::AlignHCenter, color);
    return created;
}

ListBox *list(QWidget *window, const char *name, const QRect &rect, int columns)
{
    auto *created = new ListBox(window);
    created->setObjectName(QString::fromLatin1(name));
    created->setGeometry(rect);
    created->setFont(systemFont(12));
    created->setColumnCount(columns);
    created->setColumnWidths(QStringLiteral("100%"));
    return created;
}

// Where the lower half of the window goes in each of its two heights.
struct ListsLayout
{
    int presetsHeight;
    int outputLabelTop;
    int outputTop;
    int outputHeight;
};

constexpr ListsLayout ShortLayout{165, 235, 260, 140};
constexpr ListsLayout TallLayout{225, 295, 320, 180};

} // namespace

MiniDice::MiniDice(DiceRollerPage &page, int height, QWidget *parent) : QWidget(parent, Qt::Window), m_page(page)
{
    setObjectName(QStringLiteral("MiniDice"));
    setWindowTitle(Title);
    setAttribute(Qt::WA_DeleteOnClose);

    StaticText3 = label(this, "StaticText3", "Mini Dice Roller", QRect(25, 10, 150, 20), 16, pagebuild::Blue);
    StaticText2 = label(this, "StaticText2", "Character Presets", QRect(20, 36, 160, 20), 14);
    QuickRollList = list(this, "QuickRollList", QRect(20, 60, 160, 165), 16);
    StaticText1 = label(this, "StaticText1", "Dice Roll Output", QRect(20, 235, 160, 20), 14);
    DiceRollOutput = list(this, "DiceRollOutput", QRect(20, 260, 160, 140), 1);
    pagebuild::fitCaptions(this);

    QuickRollList->setPaintHook([this](int row, int, ListBox::CellPaint &paint) {
        DiceRollerPage::paintPresetHeader(QuickRollList, row, paint);
    });
    QuickRollList->setCellClickHandler([this](const ListBox::Click &click) { return QuickRollList_CellClick(click); });
    DiceRollerPage::selectPresetsOnly(QuickRollList);
    // The keys load the highlighted preset as a click does.
    connect(QuickRollList, &ListBox::selectedRowChanged, this, [this](int row) {
        if (row >= 0)
            m_page.loadPreset(QuickRollList->rowCells(row));
    });
    connect(QuickRollList, &ListBox::doubleClick, this, [this] { QuickRollList_DoubleClick(); });

    // A stored place off every screen gives way to the default one.
    move(WindowPositions::startPlacement(WindowPositions::Window::Mini, Width));
    setFixedSize(Width, height);
    Resize(0, 0);
}

void MiniDice::AddToMiniDice(const ListBox &presets)
{
    QuickRollList->removeAllRows();
    for (int row = 0; row < presets.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < QuickRollList->columnCount(); ++column)
            cells.append(presets.cell(row, column));
        QuickRollList->addRow(cells);
    }
}

void MiniDice::DiceRoller()
{
    if (const auto rows = m_page.damageRoll(DamageRollTarget::MiniDice))
        DiceRollerPage::showRows(DiceRollOutput, *rows);
}

void MiniDice::Resize(int a, int b)
{
    int h = height();
    if (h == a)
        h = b;
    else if (h == b)
        h = a;
    setFixedSize(Width, h);
    layOutLists();
}

void MiniDice::layOutLists()
{
    const ListsLayout &layout = height() > TallLayoutAbove ? TallLayout : ShortLayout;
    QuickRollList->setGeometry(20, 60, 160, layout.presetsHeight);
    StaticText1->setGeometry(20, layout.outputLabelTop, 160, 20);
    DiceRollOutput->setGeometry(20, layout.outputTop, 160, layout.outputHeight);
}

bool MiniDice::QuickRollList_CellClick(const ListBox::Click &click)
{
    // The preset goes into the main window's controls; this window shows none.
    return !m_page.loadPreset(QuickRollList->rowCells(click.row));
}

void MiniDice::QuickRollList_DoubleClick()
{
    // A damage roll whatever the preset's quick-roll kind, as on the page:
    // a skill preset rolls its dice.
    DiceRoller();
}

void MiniDice::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The place it opens at is the stored one; only a move once it shows
    // is worth writing down.
    if (isVisible())
        WindowPositions().WriteWindowLocations(QStringLiteral("Mini"), pos());
}

void MiniDice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawTiledPixmap(rect(), Pictures::hexbackground());
}

} // namespace brevicor
