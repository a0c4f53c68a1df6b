#pragma once

#include "core/FileKindTable.h"
#include "widgets/ListBox.h"

#include <QWidget>

#include <functional>

namespace brevicor {

// What a tool page needs of the main window besides its own controls: the
// file-kind table its saves go through, the window its sheets open on, a
// way to have the menus look at its state again, the command that asks
// for a Phase Tracker control-panel file and opens the panel on it, and the
// window's record of whether the last save went through.
struct PageContext
{
    FileKindTable *files = nullptr;
    QWidget *window = nullptr;
    std::function<void()> menuStateChanged;
    std::function<void()> openPTControl;
    bool *fileSaved = nullptr;

    void refreshMenus() const
    {
        if (menuStateChanged)
            menuStateChanged();
    }

    // A list whose selection decides what Save and Remove offer: the menus
    // look again at every change of it.
    void refreshMenusOnSelection(ListBox *list) const
    {
        QObject::connect(list, &ListBox::selectedRowChanged, list, [refresh = menuStateChanged] {
            if (refresh)
                refresh();
        });
    }

    void noteSaved(bool saved) const
    {
        if (fileSaved)
            *fileSaved = saved;
    }

    // Saves the text of a file kind where the table proposes, through the
    // save dialog, and notes whether it went through.
    bool saveKind(int kind, const QString &text) const
    {
        const bool saved = files->saveAsProposed(kind, text);
        noteSaved(saved);
        return saved;
    }
};

} // namespace brevicor
