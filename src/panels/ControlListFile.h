#pragma once

#include "core/TextFile.h"
#include "panels/PanelListRow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace brevicor {

// The plain-text list file a control panel keeps its rows in: one row a
// line, its fields joined by TABs, field 1 the include flag ("true" or
// "false") and the row's columns 1 up to the format's count after it. The
// two panels differ only in that count and in the name their refusal
// message gives the format; PTListFile and DiceListFile fix both.
class ControlListFile
{
public:
    // valueColumns: the columns after the include flag that a line carries.
    ControlListFile(int valueColumns, const QString &formatName);

    int valueColumns() const { return m_valueColumns; }
    int fieldCount() const { return m_valueColumns + 1; }

    // The line a row is written as: always fieldCount() fields, no TAB after
    // the last. Extra columns of a long row are left out.
    QString lineFor(const PanelListRow &row) const;
    // The same with field 1 as given, for a list that keeps the flag as it
    // read it ("TRUE", "yes") rather than as a check box.
    QString lineFor(const QString &flag, const PanelListRow &row) const;
    // The rows of the hand-over buffer, one per line, in order. Every line is
    // taken: a short one leaves its missing columns empty, a long one keeps
    // its extra fields as further columns.
    static QList<PanelListRow> rowsFrom(const QStringList &lines);
    static PanelListRow rowFrom(const QString &line);

    // Empty when the lines can be opened in this format, else the message
    // that refuses them: the file's name and " is not a <format> formatted
    // file". Only the first line is looked at. A file without lines is a
    // list whose rows were all deleted and opens empty.
    QString formatProblem(const QString &fileName, const QStringList &lines) const;

    // The lines of the file at path, for the hand-over buffer. Nothing when
    // the file cannot be read (not reported), is not a plain file, is past
    // the bound or is not of this format (the refusals are shown through the
    // prompts).
    std::optional<QStringList> openLines(const QString &path) const;

    // A few thousand characters or presets are more than a game master
    // keeps, and as many rows as a panel's list, the Phase Tracker or the
    // Mini Dice window still shows at once; a line of either format with
    // long notes stays well within 400 bytes on average.
    static constexpr qsizetype MaxLines = 5000;
    static constexpr qint64 MaxBytes = 2 * 1024 * 1024;
    // The bound of a list of this format, for its reader and its messages.
    TextFile::Bound bound() const;

    // Writes the whole file. On failure the user is told which file, the
    // old file is left as it was, and the result is false.
    bool save(const QString &path, const QList<PanelListRow> &rows) const;
    // The same for lines made by lineFor.
    bool saveLines(const QString &path, const QStringList &lines) const;

    // The list's name index: a TAB, then each row's name followed by a TAB.
    static QString nameIndex(const QList<PanelListRow> &rows);
    // Whether the index holds the name, letter case ignored.
    static bool nameIndexContains(const QString &index, const QString &name);

    // A text put into one field: a TAB becomes a blank and each line end the
    // line-break marker, so no field can split a line or add one.
    static QString fieldText(const QString &text);

    static inline const QString EndOfLineMarker = QStringLiteral("<<<EndOfLine>>>");
    static inline const QString TrueText = QStringLiteral("true");
    static inline const QString FalseText = QStringLiteral("false");
    // %1 is the file's name.
    static inline const QString SaveFailedMessage = QStringLiteral("Unable to save the file %1.");

private:
    int m_valueColumns;
    QString m_formatName;
};

} // namespace brevicor
