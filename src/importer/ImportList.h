#pragma once

#include "core/TextFile.h"
#include "importer/ImportRules.h"
#include "panels/ControlListFile.h"
#include "panels/PanelListRow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace brevicor {

// The rows of the importer's two import lists and the control-panel list
// files they are opened from and saved as. A row holds one cell per field of
// its file's line: 9 for the Phase Tracker list, 17 for the Dice Roller list.
class ImportList
{
public:
    using List = ImportRules::List;
    using Row = QStringList;

    static int cellCount(List list);
    // The list file the rows of an import list are read from and saved as.
    static ControlListFile format(List list);

    // What a cell keeps of a text typed, pasted or read for it: a TAB becomes
    // a blank, since it would split the cell's field when the file is read
    // back, and "##" becomes "#", since the combat record the rows end up in
    // joins its cells with it (SeparatorFilter). When cursor is given it is a
    // position in text, moved to the same place in the result.
    static QString storable(const QString &text, qsizetype *cursor = nullptr);

    // Where a new row goes: just below the selected row, or at the end when
    // none is selected.
    static int insertionRow(int selectedRow, int rowCount);

    // A group title: "true", the title, "Header", every other cell empty.
    static Row headerRow(List list, const QString &title);
    static bool isHeader(const QString &markerCell);

    // A character from the Phase Tracker tab's fields. The stats come in the
    // tab's order (DEX, SPD, BODY, STUN, END, REC) and go to the file's
    // (DEX, SPD, STUN, END, BODY, REC); the notes' line ends become the
    // line-break marker. No cell can hold a TAB or "##".
    static Row characterRow(const QString &name, const std::array<QString, 6> &stats, const QString &notes);

    // A file read for Open List: the rows of its lines up to the first line
    // with another field count than the list's, and for that line the
    // message naming the file (empty when every line fits).
    struct Opened
    {
        QList<Row> rows;
        QString problem;
        // The encoding the file was read in, which a save of the list keeps.
        TextFile::Encoding encoding = TextFile::Encoding::Utf8;
        // The bytes read, which the window's ListFileGuard knows the file by.
        QByteArray bytes;
    };
    // Nothing when the file cannot be read, or is too large to be a list
    // (that refusal is shown).
    static std::optional<Opened> open(List list, const QString &path);

    // The lines the rows are saved as, as the control panel writes its
    // list, each flag as it was read. The importer writes them through the
    // list's ListFileGuard, in the encoding the list was read in where its
    // text allows: a failure, or a file its reader would refuse as too
    // large, is reported naming the file, and the old file stays.
    static QStringList lines(List list, const QList<Row> &rows);

    // The rows as a control panel holds them, for the check of their file
    // before it is rewritten.
    static QList<PanelListRow> panelRows(const QList<Row> &rows);
    // The rows a control panel holds, as rows of the list: the flag "true"
    // or "false", then the list's cells.
    static QList<Row> listRows(List list, const QList<PanelListRow> &rows);
};

} // namespace brevicor
