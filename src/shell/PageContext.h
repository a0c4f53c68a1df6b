#pragma once

#include <QWidget>

#include <functional>

namespace brevicor {

class FileKindTable;

// What a tool page needs of the main window besides its own controls: the
// file-kind table its saves go through, the window its sheets open on, and a
// way to have the menus look at its state again.
struct PageContext
{
    FileKindTable *files = nullptr;
    QWidget *window = nullptr;
    std::function<void()> menuStateChanged;

    void refreshMenus() const
    {
        if (menuStateChanged)
            menuStateChanged();
    }
};

} // namespace brevicor
