/*
 * The Timed Reminder sheet: a window-modal dialog that takes a reason and a frequency for one
 * tracker row and, on Save, hands them to the engine's saveTimedReminder. openFor reuses the live
 * dialog kept in a static QPointer and fills it with the row, title, segment and turn; done sets
 * m_closed, after which existing() no longer returns it. Choosing "Other..." grows the dialog to
 * show phase and turn pickers started from the current clock, and any other frequency shrinks it
 * back. The height changes step by step on a 1 ms timer through the modes "start", "resize" and
 * "end". Save closes the sheet before the engine stores the reminder.
 */
#include "phasepage/PTReminder.h"

#include "core/GlobalState.h"
#include "phase/Phases.h"
#include "phase/PhasesHost.h"
#include "phasepage/SeparatorGuard.h"
#include "widgets/PageBuilding.h"
#include "widgets/SelectAllField.h"
#include "widgets/SystemFont.h"
#include "widgets/UpDownArrows.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace brevicor {

using pagebuild::control;

namespace {

constexpr int TitlePoints = 16;
constexpr int NotePoints = 12;
// The placeholder in StaticText3's caption that Open replaces with the chosen item's text.
const QString FrequencyMarker = QStringLiteral("XXX");

// QPointer turns null by itself once the dialog deletes itself on close, so existing() never
// returns a freed dialog.
QPointer<PTReminder> &slot()
{
    static QPointer<PTReminder> dialog;
    return dialog;
}

// The size is set in pixels, not points, so the same number gives the same height at any screen
// resolution.
QFont arial(int points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(points);
    font.setBold(bold);
    return font;
}

QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &place, const QFont &font,
              Qt::Alignment alignment, const QColor &color = Qt::black)
{
    auto *created = control<QLabel>(parent, name, place);
    // A name is shown as typed, never read as markup.
    created->setTextFormat(Qt::PlainText);
    pagebuild::setCaption(created, text, font, alignment, color);
    return created;
}

// One line, squeezed to fit when the text is wider than the label.
void setFitted(QLabel *caption, const QString &text)
{
    caption->setText(text);
    pagebuild::fitText(caption);
}

} // namespace

// PopupMenu1_Change tells "------" and "Other..." apart by their index, compared with
// SeparatorItem and OtherItem, so the order here must stay in step with those values.
const QStringList &PTReminder::frequencies()
{
    static const QStringList items = {
        QStringLiteral("Phase"),     QStringLiteral("Phase 12"), QStringLiteral("Turn"),    QStringLiteral("Minute"),
        QStringLiteral("5 Minutes"), QStringLiteral("------"),   QStringLiteral("Segment"), QStringLiteral("Segment 1"),
        QStringLiteral("Bleeding"),  QStringLiteral("Other..."),
    };
    return items;
}

PTReminder *PTReminder::openFor(const TimedReminderView &view, QWidget *window)
{
    PTReminder *dialog = existing();
    if (!dialog) {
        dialog = new PTReminder(window);
        slot() = dialog;
        // Open runs only for a new dialog, so the caption's marker is filled once; a reused dialog
        // keeps its reason and frequency and takes only the new row, title and clock.
        dialog->Open();
    }
    dialog->fill(view);
    if (!dialog->isVisible())
        dialog->open();
    return dialog;
}

PTReminder *PTReminder::existing()
{
    PTReminder *dialog = slot().data();
    // Between done and its deletion the dialog is still in the slot; m_closed keeps it from being
    // refilled or reopened then.
    return dialog && !dialog->m_closed ? dialog : nullptr;
}

void PTReminder::closeOpen()
{
    // reject goes through done, which stops the height timer before the dialog closes.
    if (PTReminder *dialog = existing())
        dialog->reject();
}

PTReminder::PTReminder(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PTReminder"));
    setWindowTitle(QStringLiteral("Timed Reminder"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::Sheet);
    setWindowModality(Qt::WindowModal);
    // Starts at the usual height; the pickers built below it stay out of sight until "Other..." is
    // chosen.
    setHeight(Height);
    setSizeGripEnabled(false);
    createControls();
}

PTReminder::~PTReminder() = default;

void PTReminder::createControls()
{
    StaticText1 = label(this, QStringLiteral("StaticText1"), QStringLiteral("Timed Reminder For\nXXX"),
                        QRect(20, 7, 300, 40), systemFont(TitlePoints, true), Qt::AlignHCenter);
    StaticText1->setWordWrap(true);
    StaticText2 = label(this, QStringLiteral("StaticText2"), QStringLiteral("Reason"), QRect(20, 52, 300, 20),
                        systemFont(14, true), Qt::AlignHCenter);
    TimedNotes = pagebuild::textArea(this, QStringLiteral("TimedNotes"), QRect(20, 77, 300, 70));
    // The combat record keeps the reason's line ends as "<<ENDOFLINE>>".
    SeparatorGuard::refuseMarkers(TimedNotes, TypedMarkers::Field::ReminderText);

    StaticText3 = label(this, QStringLiteral("StaticText3"), QStringLiteral("Frequency (Every XXX)"),
                        QRect(10, 164, 220, 20), systemFont(14, true), Qt::AlignHCenter);
    PopupMenu1 = control<QComboBox>(this, QStringLiteral("PopupMenu1"), QRect(70, 189, 100, 20));
    PopupMenu1->setFont(systemFont(12));
    PopupMenu1->addItems(frequencies());
    // Every item shows at once, with no scrolling in the open list.
    PopupMenu1->setMaxVisibleItems(int(frequencies().size()));
    // Set before the change signal is connected, so building the dialog runs no handler.
    PopupMenu1->setCurrentIndex(0);
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, [this] { PopupMenu1_Change(); });

    PushButton2 =
        pagebuild::pushButton(this, QStringLiteral("PushButton2"), QStringLiteral("Save"), QRect(248, 160, 69, 20));
    PushButton2->setDefault(true);
    PushButton1 =
        pagebuild::pushButton(this, QStringLiteral("PushButton1"), QStringLiteral("Cancel"), QRect(248, 189, 69, 20));
    connect(PushButton2, &QPushButton::clicked, this, &PTReminder::PushButton2_Action);
    connect(PushButton1, &QPushButton::clicked, this, &PTReminder::PushButton1_Action);

    createPickers();

    ResizeTimer = new QTimer(this);
    ResizeTimer->setObjectName(QStringLiteral("ResizeTimer"));
    // Each tick moves the height by the time that has passed, not by a fixed amount, so the speed
    // holds whatever the tick rate.
    ResizeTimer->setInterval(1);
    connect(ResizeTimer, &QTimer::timeout, this, &PTReminder::ResizeTimer_Action);

    TimedNotes->setFocus();
}

// The part below the dialog's usual height, seen while "Other..." is chosen.
void PTReminder::createPickers()
{
    StaticText5 = label(this, QStringLiteral("StaticText5"), QStringLiteral("Current: Phase AA Turn BB"),
                        QRect(9, 228, 185, 20), arial(14, true), Qt::AlignHCenter);
    pagebuild::fitText(StaticText5);

    // The numbers are wider than their designed 15 pixels, so that a turn of
    // three digits shows whole; their captions move left to make room.
    StaticText4 = label(this, QStringLiteral("StaticText4"), QStringLiteral("Phase:"), QRect(37, 255, 58, 20),
                        arial(14, true), Qt::AlignRight);
    PhaseStatic = label(this, QStringLiteral("PhaseStatic"), QStringLiteral("12"), QRect(97, 255, 30, 20),
                        arial(14, true), Qt::AlignRight, pagebuild::Blue);
    PhaseArrows = control<UpDownArrows>(this, QStringLiteral("PhaseArrows"), QRect(133, 255, 13, 23));
    StaticText6 = label(this, QStringLiteral("StaticText6"), QStringLiteral("Turn:"), QRect(37, 282, 58, 20),
                        arial(14, true), Qt::AlignRight);
    TurnStatic = label(this, QStringLiteral("TurnStatic"), QStringLiteral("1"), QRect(97, 282, 30, 20), arial(14, true),
                       Qt::AlignRight, pagebuild::Blue);
    TurnArrows = control<UpDownArrows>(this, QStringLiteral("TurnArrows"), QRect(133, 282, 13, 23));
    // The pickers take clicks only while "Other..." is chosen.
    for (UpDownArrows *arrows : {PhaseArrows, TurnArrows})
        arrows->setEnabled(false);
    connect(PhaseArrows, &UpDownArrows::up, this, &PTReminder::PhaseArrows_Up);
    connect(PhaseArrows, &UpDownArrows::down, this, &PTReminder::PhaseArrows_Down);
    connect(TurnArrows, &UpDownArrows::up, this, &PTReminder::TurnArrows_Up);
    connect(TurnArrows, &UpDownArrows::down, this, &PTReminder::TurnArrows_Down);

    GroupBox1 = control<QGroupBox>(this, QStringLiteral("GroupBox1"), QRect(201, 228, 120, 77));
    GroupBox1->setFont(arial(12, false));
    StaticText7 = label(GroupBox1, QStringLiteral("StaticText7"),
                        QStringLiteral("Set when you want the Reminder to appear. It will only appear once."),
                        QRect(207, 234, 110, 60), arial(NotePoints, false), Qt::AlignLeft);
    StaticText7->setWordWrap(true);
    StaticText7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pagebuild::fitWrapped(StaticText7, NotePoints);
}

void PTReminder::fill(const TimedReminderView &view)
{
    m_row = view.row;
    // The clock is only stored here; it seeds m_pick when "Other..." is chosen, so a reused
    // dialog's pick is left as it was.
    m_segment = view.segment;
    m_turn = view.turn;
    StaticText1->setText(view.title);
    pagebuild::fitWrapped(StaticText1, TitlePoints);
}

void PTReminder::paintEvent(QPaintEvent *)
{
    pagebuild::paintBackdrop(this);
}

void PTReminder::showFrequency(const QString &text)
{
    setFitted(StaticText3, text);
}

void PTReminder::showPick()
{
    setFitted(PhaseStatic, QString::number(m_pick.segment));
    setFitted(TurnStatic, QString::number(m_pick.turn));
}

void PTReminder::setHeight(int height)
{
    // Fixing both the minimum and the maximum is why ResizeWindow has to loosen them before
    // animating.
    setFixedSize(Width, height);
}

// Handlers -------------------------------------------------------------------

void PTReminder::Open()
{
    QString text = StaticText3->text();
    // Only the first marker is replaced, and a caption without one stays as it is: "Frequency
    // (Every XXX)" with "Phase" chosen becomes "Frequency (Every Phase)".
    if (const qsizetype at = text.indexOf(FrequencyMarker); at >= 0)
        text.replace(at, FrequencyMarker.size(), PopupMenu1->currentText());
    showFrequency(text);
}

void PTReminder::PopupMenu1_Change()
{
    const int item = PopupMenu1->currentIndex();
    const QString text = PopupMenu1->currentText();
    if (item == OtherItem) {
        showFrequency(QStringLiteral("Frequency (Other...)"));
        ResizeWindow(OtherHeight);
        // The pick restarts from the current clock each time "Other..." is chosen, so choosing it
        // again drops an earlier pick.
        m_pick.start(m_segment, m_turn);
        PhaseArrows->setEnabled(true);
        TurnArrows->setEnabled(true);
        showPick();
        // With segment 7 of turn 3 this shows "Current: Phase 7 Turn 3".
        setFitted(StaticText5, QLatin1String("Current: Phase ") + QString::number(m_segment) + QLatin1String(" Turn ") +
                                   QString::number(m_turn));
        return;
    }
    if (item == SeparatorItem) {
        // The separator cannot stay chosen; choosing "Phase" names it and
        // shrinks the dialog.
        PopupMenu1->setCurrentIndex(0);
        return;
    }
    // "Bleeding" is shown on its own; "Turn", for one, shows as "Frequency (Every Turn)".
    if (text == QLatin1String("Bleeding"))
        showFrequency(text);
    else
        showFrequency(QLatin1String("Frequency (Every ") + text + QLatin1Char(')'));
    ResizeWindow(Height);
    // The pick stays in the hidden labels.
    PhaseArrows->setEnabled(false);
    TurnArrows->setEnabled(false);
}

void PTReminder::PhaseArrows_Up()
{
    // The limits of the segment and turn are kept by m_pick itself; the handlers only redraw its
    // numbers.
    m_pick.segmentUp();
    showPick();
}

void PTReminder::PhaseArrows_Down()
{
    m_pick.segmentDown();
    showPick();
}

void PTReminder::TurnArrows_Up()
{
    m_pick.turnUp();
    showPick();
}

void PTReminder::TurnArrows_Down()
{
    m_pick.turnDown();
    showPick();
}

void PTReminder::PushButton2_Action()
{
    // A second Save that reaches here after the sheet has closed stores nothing.
    if (m_closed)
        return;
    TimedReminderEntry entry;
    entry.frequency = PopupMenu1->currentText();
    entry.reason = TimedNotes->text();
    // The pick is sent whichever frequency is chosen.
    entry.pickedSegment = m_pick.segment;
    entry.pickedTurn = m_pick.turn;
    // Copied before accept, so the store that follows reads nothing from the closing dialog.
    const int row = m_row;
    accept();
    // Stored after the sheet is gone, as its refresh may show a reminder
    // that falls due at once.
    QString id;
    // With no engine the id stays empty, and saved still reports the row.
    if (Phases *pt = globalModule().PT.get())
        id = pt->saveTimedReminder(row, entry);
    emit saved(row, id);
}

void PTReminder::PushButton1_Action()
{
    reject();
}

void PTReminder::done(int result)
{
    m_closed = true;
    // A closing dialog takes no further resize steps.
    ResizeTimer->stop();
    if (QWidget *window = parentWidget())
        window->update();
    QDialog::done(result);
}

// The height animation --------------------------------------------------------

void PTReminder::ResizeWindow(int goal)
{
    // The first tick in "start" only records where the height begins; the moving starts on the
    // tick after.
    ResizeMode = QStringLiteral("start");
    NewHeight = goal;
    // The user cannot resize the dialog; only the animation moves its
    // height, between where it starts and where it goes.
    setMinimumSize(Width, std::min(height(), goal));
    setMaximumSize(Width, std::max(height(), goal));
    ResizeTimer->start();
}

void PTReminder::ResizeTimer_Action()
{
    // A timeout already queued when the timer was stopped is ignored.
    if (!ResizeTimer->isActive())
        return;
    const double now = globalModule().ticks.seconds();
    if (ResizeMode == QLatin1String("start")) {
        // The direction is fixed once here, so the end test below knows which side of the goal
        // counts as arrival.
        MoveDirection = height() < NewHeight ? QStringLiteral("down") : QStringLiteral("up");
        WinHeight = height();
        ResizeMode = QStringLiteral("resize");
        startTime = now;
    } else if (ResizeMode == QLatin1String("resize")) {
        double h = WinHeight;
        // The step is the time since the last tick times the rate: a tick 0.02 s after the last
        // moves PixelsPerSecond × 0.02 pixels.
        const double step = PixelsPerSecond * (now - startTime);
        if (h > NewHeight)
            h -= step;
        else if (h < NewHeight)
            h += step;
        WinHeight = h;
        const bool up = MoveDirection == QLatin1String("up");
        // A step that overshoots the goal is clamped to it and the animation moves to "end".
        if ((up && h <= NewHeight) || (!up && h >= NewHeight)) {
            WinHeight = NewHeight;
            ResizeMode = QStringLiteral("end");
        }
        // The fraction is dropped for the window; WinHeight keeps it, so small steps still add up.
        resize(Width, int(WinHeight));
        // The next step is measured from this tick, not from the start.
        startTime = now;
    } else if (ResizeMode == QLatin1String("end")) {
        ResizeTimer->stop();
        // The tick after arrival stops the timer and fixes the size at the goal, closing the
        // bounds that ResizeWindow opened.
        setHeight(NewHeight);
    }
}

} // namespace brevicor
