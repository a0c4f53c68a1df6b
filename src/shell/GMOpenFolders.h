#pragma once

#include "core/CIDictionary.h"

#include <QString>

#include <functional>

namespace brevicor {

// Remembers which folders of the Game Manager browser were open, by name, so
// that they can be opened again after the browser was listed afresh. Names
// are compared without regard to letter case, and of two folders with the
// same name the one further down the list decides for both.
class GMOpenFolders
{
public:
    using RowCount = std::function<int()>;
    using Cell = std::function<QString(int row, int column)>;
    using Expand = std::function<void(int row)>;

    // One row of the browser as it stands: its name and its kind ("File",
    // "Folder Closed" or "Folder Open").
    void record(const QString &name, const QString &kind);

    bool wasOpen(const QString &name) const;

    // Walks the freshly listed browser from the top and expands every folder
    // row that was open. The row count is asked at every step, so the rows an
    // expansion inserts are walked as well.
    void reopen(const RowCount &rowCount, const Cell &cell, const Expand &expand) const;

private:
    CIDictionary<QString> m_kinds;
};

} // namespace brevicor
