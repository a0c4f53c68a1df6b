#pragma once

#include <QWidget>

#include <functional>

namespace brevicor {

class FileKindTable;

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

    void noteSaved(bool saved) const
    {
        if (fileSaved)
            *fileSaved = saved;
    }
};

} // namespace brevicor
