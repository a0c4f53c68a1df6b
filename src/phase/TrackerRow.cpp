/*
 * Holds the 24 text cells of a character-list row, and guards every index so a cell out of range
 * reads empty and a write to it is dropped. Stat cells are read as text or as the leading number
 * of their "start:current" parts. The notes cell joins the starting notes, a separator and current
 * notes with encoded line ends. Cells 9 to 20 are segment flags, filled from the speed chart by
 * SPD and searched by nextActingSegment.
 */
#include "phase/TrackerRow.h"

#include "core/GlobalState.h"
#include "core/TextFile.h"

#include <algorithm>
#include <cmath>

namespace brevicor {

TrackerRow::TrackerRow(const QStringList &cells)
{
    for (int i = 0; i < CellCount && i < cells.size(); ++i)
        m_cells[i] = cells.at(i);
}

QString TrackerRow::cell(int index) const
{
    if (index < 0 || index >= CellCount)
        return {};
    return m_cells[index];
}

void TrackerRow::setCell(int index, const QString &text)
{
    if (index < 0 || index >= CellCount)
        return;
    m_cells[index] = text;
}

QStringList TrackerRow::cells() const
{
    return QStringList(m_cells.begin(), m_cells.end());
}

bool TrackerRow::hasNormalState() const
{
    return state().compare(NormalState, Qt::CaseInsensitive) == 0;
}

bool TrackerRow::isHeaderRow() const
{
    return GroupTitle::paintsAsTitle(m_cells[Dex]);
}

bool TrackerRow::markerEqualsHeader() const
{
    return GroupTitle::isMarker(m_cells[Dex]);
}

bool TrackerRow::isCharacterRow() const
{
    return !name().isEmpty() && !isHeaderRow();
}

bool TrackerRow::isSpacerRow() const
{
    for (const QString &text : m_cells)
        if (!text.isEmpty())
            return false;
    return true;
}

QString TrackerRow::startText(int index) const
{
    return cell(index).section(QLatin1Char(':'), 0, 0);
}

QString TrackerRow::currentText(int index) const
{
    return cell(index).section(QLatin1Char(':'), 1, 1);
}

double TrackerRow::startValue(int index) const
{
    return TextFile::numericValue(startText(index));
}

double TrackerRow::currentValue(int index) const
{
    return TextFile::numericValue(currentText(index));
}

QString TrackerRow::startNotes() const
{
    const QString &notes = m_cells[Notes];
    // Only the first separator splits, so a later separator stays part of the current notes.
    const qsizetype at = notes.indexOf(NotesSeparator);
    return at < 0 ? notes : notes.left(at);
}

QString TrackerRow::currentNotes() const
{
    const QString &notes = m_cells[Notes];
    const qsizetype at = notes.indexOf(NotesSeparator);
    if (at < 0)
        return {};
    QString current = notes.mid(at + NotesSeparator.size());
    return current.replace(LineBreakMarker, QStringLiteral("\n"));
}

void TrackerRow::setCurrentNotes(const QString &notes)
{
    QString encoded = TextFile::normalizeLineEnds(notes);
    encoded.replace(QLatin1Char('\n'), LineBreakMarker);
    // The separator is always written, even when the cell held none before.
    m_cells[Notes] = startNotes() + NotesSeparator + encoded;
}

// A DEX of 14 gives 14 / 3 = 4.67, rounded to 5; a DEX of 13 gives 4.33, rounded to 4.
qint64 TrackerRow::combatValueForDex(double dex)
{
    // Held in a range llround can return, whatever the cell held.
    return qint64(std::llround(std::clamp(dex / 3.0, -1e15, 1e15)));
}

QString TrackerRow::segmentFlag(int segment) const
{
    if (segment < 1 || segment > 12)
        return {};
    // Segment 1 reads cell 9 and segment 12 reads cell 20.
    return m_cells[State + segment];
}

bool TrackerRow::listedInSegment(int segment) const
{
    // Any flag but "x", an empty one too, lists the row.
    return segmentFlag(segment).compare(QLatin1String("x"), Qt::CaseInsensitive) != 0;
}

bool TrackerRow::isActingSegment(int segment) const
{
    return segmentFlag(segment).compare(QLatin1String("o"), Qt::CaseInsensitive) == 0;
}

bool TrackerRow::hasActingSegment() const
{
    for (int segment = 1; segment <= 12; ++segment)
        if (isActingSegment(segment))
            return true;
    return false;
}

void TrackerRow::setSegmentFlagsForSpd(double spd)
{
    QStringList flags;
    // Checked before the cut to a whole number, so no SPD, however large or
    // odd, reaches past the chart.
    if (spd >= 1 && spd < 13)
        flags = globalModule().SpeedChart[int(spd)].split(QLatin1Char(':'));
    for (int segment = 1; segment <= 12; ++segment)
        m_cells[State + segment] = flags.size() == 12 ? flags.at(segment - 1) : QString();
}

std::optional<SegmentTime> TrackerRow::nextActingSegment(SegmentTime from) const
{
    SegmentTime at = from.normalized();
    // Twelve steps cover one whole turn: from segment 11 of turn 2 the search can reach segment 10
    // of turn 3 at the latest.
    for (int step = 0; step < 12; ++step) {
        if (isActingSegment(at.segment))
            return at;
        at = at.following();
    }
    return std::nullopt;
}

int TrackerRow::cellOfCaption(int caption)
{
    // Captions 1 to 6 are the cell numbers DEX to REC themselves; captions 7 and 8 show no cell.
    if (caption >= Dex && caption <= Rec)
        return caption;
    if (caption == 9)
        return Ocv;
    if (caption == 10)
        return Dcv;
    return -1;
}

} // namespace brevicor
