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
    // valueColumns: the columns after the include flag that a line carries;
    // kind: the file kind whose reader's bound the format's lists keep to.
    ControlListFile(int valueColumns, const QString &formatName, int kind);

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

    // A list file as read: its lines and the encoding they came in, which
    // a save of the list keeps where its text allows.
    struct Opened
    {
        QStringList lines;
        TextFile::Encoding encoding = TextFile::Encoding::Utf8;
        // The bytes read, which the window's ListFileGuard knows the file by.
        QByteArray bytes;
    };
    // The file at path within the bound, whatever its lines hold. Nothing
    // when it cannot be read (not reported), is not a plain file or is past
    // the bound (the refusals are shown through the prompts).
    std::optional<Opened> read(const QString &path) const;
    // The same of a read of the file at path already made (file, as
    // TextFile::readDecoded or TextFile::decodeWithin gives it).
    std::optional<Opened> read(const QString &path, TextFile::Read file) const;
    // The same for the hand-over buffer, refused also when it is not of this
    // format (shown through the prompts).
    std::optional<Opened> open(const QString &path) const;
    std::optional<Opened> open(const QString &path, TextFile::Read file) const;
    // The lines alone of open().
    std::optional<QStringList> openLines(const QString &path) const;

    // The bound of a list of this format, for its reader and its messages:
    // that of its file kind.
    const TextFile::Bound &bound() const;

    // How a save went. Whatever failed was told to the user, and the old
    // file is as it was.
    enum class Saved {
        Written,
        TooLarge,   // past the reader's bound: nothing written
        NotWritten, // the system would not write it
    };
    // The lines of the rows, as save() writes them.
    QStringList linesFor(const QList<PanelListRow> &rows) const;
    // Writes the whole file, each line ended, in the encoding the list was
    // read in where that reads back as the same text (TextFile::encode),
    // else in UTF-8. A file its own
    // reader would refuse is not written: the user is told which file and
    // the bound, and the old file stays.
    Saved saveLines(const QString &path, const QStringList &lines,
                    TextFile::Encoding readIn = TextFile::Encoding::Utf8) const;
    // The bytes saveLines writes of the lines.
    static QByteArray bytesFor(const QStringList &lines, TextFile::Encoding readIn);
    // Writes those bytes as saveLines does, telling the user what failed.
    Saved saveBytes(const QString &path, const QByteArray &bytes) const;
    Saved saveRows(const QString &path, const QList<PanelListRow> &rows,
                   TextFile::Encoding readIn = TextFile::Encoding::Utf8) const;
    // Whether saveRows wrote the file.
    bool save(const QString &path, const QList<PanelListRow> &rows,
              TextFile::Encoding readIn = TextFile::Encoding::Utf8) const;
    // How Load List writes a panel's list (Panel: that of PTLoadList or
    // DiceLoadList): through the panel's own write where it gives one, else
    // its rows as they stand to its file, in UTF-8.
    template <class Panel> Saved saveFor(const Panel &panel) const
    {
        if (panel.write)
            return panel.write();
        return saveRows(panel.filePath, panel.rows ? panel.rows() : QList<PanelListRow>());
    }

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
    int m_kind;
};

} // namespace brevicor
