/*
 * Saves each folder row's kind under its name, then after a fresh listing expands the rows whose
 * saved kind was open.
 */
#include "shell/GMOpenFolders.h"

namespace brevicor {

namespace {

const QString FileKind = QStringLiteral("File");
const QString OpenKind = QStringLiteral("Folder Open");

} // namespace

void GMOpenFolders::record(const QString &name, const QString &kind)
{
    // File rows are skipped, so a file sharing a folder's name cannot replace that folder's state.
    if (kind != FileKind)
        m_kinds.insert(name, kind);
}

bool GMOpenFolders::wasOpen(const QString &name) const
{
    return m_kinds.value(name) == OpenKind;
}

void GMOpenFolders::reopen(const RowCount &rowCount, const Cell &cell, const Expand &expand) const
{
    for (int row = 0; row < rowCount(); ++row) {
        // Column 2 holds the row's kind and column 0 its name.
        if (cell(row, 2) != FileKind && wasOpen(cell(row, 0)))
            expand(row);
    }
}

} // namespace brevicor
