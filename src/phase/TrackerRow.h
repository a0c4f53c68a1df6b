#pragma once

#include "core/GroupTitle.h"
#include "phase/SegmentTime.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace brevicor {

// One row of the character list: 24 text cells. A character row, a group
// title ("Header" in cell 1) or an empty spacer. Cells stay text because the
// combat record writes them back exactly as they stand.
class TrackerRow
{
public:
    static constexpr int CellCount = 24;
    enum Cell {
        Name = 0,
        Dex = 1,
        Spd = 2,
        Stun = 3,
        End = 4,
        Body = 5,
        Rec = 6,
        Notes = 7,
        State = 8,
        FirstFlag = 9, // the flag of segment n stands in cell 8 + n
        LastFlag = 20,
        Ocv = 21,
        Dcv = 22,
        Reminders = 23,
    };

    static inline const QString NormalState = QStringLiteral("Normal::0");
    static inline const QString MovedState = QStringLiteral("Normal::0::Moved");
    static inline const QString &HeaderMarker = GroupTitle::Marker;
    // Notes keep their line ends as this marker, so a row stays one line of
    // a combat record; the starting notes stand before NotesSeparator.
    static inline const QString LineBreakMarker = QStringLiteral("<<<EndOfLine>>>");
    static inline const QString NotesSeparator = QStringLiteral("<<<SeparatorLine>>>");

    TrackerRow() = default;
    // The first 24 texts; missing cells stay empty.
    explicit TrackerRow(const QStringList &cells);

    // Empty outside 0..23.
    QString cell(int index) const;
    // Ignored outside 0..23.
    void setCell(int index, const QString &text);
    QStringList cells() const;

    QString name() const { return m_cells[Name]; }
    QString state() const { return m_cells[State]; }
    void setState(const QString &state) { m_cells[State] = state; }
    // The state cell is exactly "Normal::0", letter case ignored.
    bool hasNormalState() const;

    // Two tests of cell 1 that must not be mixed up. A header row is one
    // whose cell 1 contains "Header"; that is how the page, the knock-out
    // check and recovery tell group titles apart. Only the segment list and
    // the reset of all characters ask whether cell 1 is "Header" itself.
    // Both ignore letter case.
    bool isHeaderRow() const;
    bool markerEqualsHeader() const;
    // A row with a name that is not a header row.
    bool isCharacterRow() const;
    bool isSpacerRow() const;

    // The start and current parts of a "start:current" cell, as text and as
    // the leading number of that text.
    QString startText(int index) const;
    QString currentText(int index) const;
    double startValue(int index) const;
    double currentValue(int index) const;

    // The flag of segment 1..12; empty for any other segment, so a stray
    // segment never reads the state cell or the OCV as a flag.
    QString segmentFlag(int segment) const;
    // The segment list lists a row in every segment whose flag is not "x".
    bool listedInSegment(int segment) const;
    // The state events schedule on segments whose flag is "o".
    bool isActingSegment(int segment) const;
    bool hasActingSegment() const;

    // The notes of cell 7: the starting notes as stored, and the current
    // notes (everything after the first separator) with the markers turned
    // back into line ends.
    QString startNotes() const;
    QString currentNotes() const;
    // Keeps the starting notes; line ends of any convention become markers.
    void setCurrentNotes(const QString &notes);

    // The OCV and DCV a DEX gives: a third of it, to the nearest whole number.
    static qint64 combatValueForDex(double dex);
    // The cell a stat caption of the Phase Tracker page shows and edits (1..6
    // DEX to REC, 9 OCV, 10 DCV); -1 for a caption that shows none.
    static int cellOfCaption(int caption);

    // Flags 1..12 from the speed chart entry of the SPD's whole-number part;
    // an SPD outside 1..12 (or a chart not yet filled) gives empty flags.
    void setSegmentFlagsForSpd(double spd);

    // The first acting segment at or after `from`, looking at no more than
    // one turn's worth of segments; none when no flag is "o".
    std::optional<SegmentTime> nextActingSegment(SegmentTime from) const;

private:
    std::array<QString, CellCount> m_cells;
};

} // namespace brevicor
