#include "phasepage/PTCharacterAction.h"

#include "core/GlobalState.h"
#include "phase/Phases.h"
#include "phase/PhasesHost.h"
#include "phasepage/CharacterActionChoices.h"
#include "widgets/PageBuilding.h"
#include "widgets/SystemFont.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace brevicor {

using pagebuild::control;

namespace {

constexpr int TitlePoints = 16;
constexpr int StatusPoints = 14;
// 22 rows in the list's 345 pixels, with no scroll bar.
constexpr int RowHeight = 15;

QPointer<PTCharacterAction> &slot()
{
    static QPointer<PTCharacterAction> dialog;
    return dialog;
}

QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &place, int points,
              const QColor &color = Qt::black)
{
    auto *created = control<QLabel>(parent, name, place);
    // Names and states are shown as typed, never read as markup.
    created->setTextFormat(Qt::PlainText);
    pagebuild::setCaption(created, text, systemFont(points, true), Qt::AlignHCenter, color);
    return created;
}

} // namespace

PTCharacterAction *PTCharacterAction::openFor(const CharacterActionsView &view, QWidget *window)
{
    PTCharacterAction *dialog = existing();
    if (!dialog) {
        dialog = new PTCharacterAction(window);
        slot() = dialog;
    }
    dialog->fill(view);
    if (!dialog->isVisible())
        dialog->open();
    return dialog;
}

PTCharacterAction *PTCharacterAction::existing()
{
    PTCharacterAction *dialog = slot().data();
    return dialog && !dialog->m_closed ? dialog : nullptr;
}

PTCharacterAction::PTCharacterAction(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PTCharacterAction"));
    setWindowTitle(QStringLiteral("Character Actions"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::Sheet);
    setWindowModality(Qt::WindowModal);
    setFixedSize(Width, Height);
    setSizeGripEnabled(false);
    createControls();
}

PTCharacterAction::~PTCharacterAction() = default;

void PTCharacterAction::createControls()
{
    StaticText1 = label(this, QStringLiteral("StaticText1"), QStringLiteral("XXX\nAction For Phase YYY"),
                        QRect(20, 14, 320, 40), TitlePoints);
    StaticText1->setWordWrap(true);

    ListBox1 = control<ListBox>(this, QStringLiteral("ListBox1"), QRect(20, 65, 180, 345));
    ListBox1->setFont(systemFont(12));
    ListBox1->setColumnCount(1);
    ListBox1->setDefaultRowHeight(RowHeight);
    ListBox1->setScrollBarVertical(false);
    for (const QString &text : CharacterActionChoices::rows())
        ListBox1->addRow(text);
    // Group titles and spacers take neither a click nor a key.
    ListBox1->setRowSelectable(
        [list = ListBox1](int row) { return CharacterActionChoices::isChoiceText(list->cell(row, 0)); });
    ListBox1->setCellClickHandler([this](const ListBox::Click &click) { return ListBox1_CellClick(click); });
    pagebuild::setCellPaintHandlers(ListBox1, [this](int row, int column, ListBox::CellPaint &paint) {
        return ListBox1_CellBackgroundPaint(row, column, paint);
    });
    connect(ListBox1, &ListBox::selectedRowChanged, this, [this] { ListBox1_Change(); });

    StaticText2 = label(this, QStringLiteral("StaticText2"), QStringLiteral("Current Status"), QRect(211, 65, 130, 20),
                        StatusPoints);
    OldStatus = label(this, QStringLiteral("OldStatus"), QStringLiteral("Normal"), QRect(211, 87, 130, 60),
                      StatusPoints, OldStatusColor);
    StaticText3 = label(this, QStringLiteral("StaticText3"), QStringLiteral("Changing To"), QRect(211, 169, 130, 20),
                        StatusPoints);
    Status = label(this, QStringLiteral("Status"), QStringLiteral("Normal"), QRect(211, 191, 130, 60), StatusPoints,
                   StatusColor);
    for (QLabel *state : {OldStatus, Status}) {
        state->setWordWrap(true);
        state->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }

    PushButton2 =
        pagebuild::pushButton(this, QStringLiteral("PushButton2"), QStringLiteral("OK"), QRect(243, 358, 69, 20));
    PushButton2->setDefault(true);
    PushButton1 =
        pagebuild::pushButton(this, QStringLiteral("PushButton1"), QStringLiteral("Cancel"), QRect(243, 390, 69, 20));
    connect(PushButton2, &QPushButton::clicked, this, &PTCharacterAction::PushButton2_Action);
    connect(PushButton1, &QPushButton::clicked, this, &PTCharacterAction::PushButton1_Action);

    for (QLabel *caption : {StaticText2, StaticText3})
        pagebuild::fitText(caption);
    ListBox1->setSelectedRow(0);
}

void PTCharacterAction::fill(const CharacterActionsView &view)
{
    m_row = view.row;
    StaticText1->setText(view.title);
    pagebuild::fitWrapped(StaticText1, TitlePoints);
    showStatus(OldStatus, view.oldStatus);
    ListBox1->setSelectedRow(CharacterActionChoices::preselectedRow(view.selectedRow, view.oldStatus));
    // The current state in its own words: OK without a click applies it
    // anew with the highlighted row's number.
    showStatus(Status, view.status);
}

void PTCharacterAction::showStatus(QLabel *state, const QString &text)
{
    state->setText(text);
    pagebuild::fitWrapped(state, StatusPoints);
}

void PTCharacterAction::paintEvent(QPaintEvent *)
{
    pagebuild::paintBackdrop(this);
}

// Handlers -------------------------------------------------------------------

bool PTCharacterAction::ListBox1_CellBackgroundPaint(int row, int, ListBox::CellPaint &paint)
{
    if (CharacterActionChoices::isGroupText(ListBox1->cell(row, 0))) {
        paint.bold = true;
        paint.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
        paint.background = GroupRowColor;
    }
    return false;
}

bool PTCharacterAction::ListBox1_CellClick(const ListBox::Click &click)
{
    // Below the last row: nothing changes.
    if (click.row < 0)
        return true;
    // A second click on the chosen row takes the choice back. "Normal" is
    // shown also when it was already highlighted under another state (after
    // a reset, or on "Knocked Out: Phase"), where the highlight stays put.
    if (click.row == ListBox1->selectedRow()) {
        ListBox1->setSelectedRow(0);
        showStatus(Status, QStringLiteral("Normal"));
        return true;
    }
    // The list selects the row, and its change shows the choice.
    return false;
}

void PTCharacterAction::ListBox1_Change()
{
    // "Changing To" follows the highlight however it moved (click, arrow
    // keys, Home/End, typing), so OK applies what the list shows. Code alone
    // may leave no row or a row that is no choice highlighted: that falls
    // back to "Normal".
    const int row = ListBox1->selectedRow();
    const QString text = row < 0 ? QString() : ListBox1->cell(row, 0);
    if (!CharacterActionChoices::isChoiceText(text)) {
        ListBox1->setSelectedRow(0);
        return;
    }
    showStatus(Status, CharacterActionChoices::changingTo(text));
}

void PTCharacterAction::PushButton2_Action()
{
    if (m_closed)
        return;
    if (Phases *pt = globalModule().PT.get())
        pt->applyCharacterAction(m_row, Status->text(), std::max(0, ListBox1->selectedRow()));
    emit applied(m_row);
    accept();
}

void PTCharacterAction::PushButton1_Action()
{
    reject();
}

void PTCharacterAction::done(int result)
{
    m_closed = true;
    QDialog::done(result);
}

} // namespace brevicor
