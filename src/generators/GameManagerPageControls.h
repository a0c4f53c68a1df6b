#pragma once

#include "widgets/IndexedControl.h"

#include <QGroupBox>
#include <QLabel>

#include <array>

namespace brevicor {

class GameManagerPage;
class ListBox;
class SelectAllField;

// Control arrays of the Game Manager page.
class MainGMGroup : public IndexedControl<QGroupBox>
{
public:
    using IndexedControl::IndexedControl;
};

class MainGMHeader : public IndexedControl<QLabel>
{
public:
    using IndexedControl::IndexedControl;
};

// The controls of the Game Manager page (page 0), owned by the page object.
struct GameManagerPageControls
{
    QLabel *GMLogo = nullptr;
    std::array<MainGMGroup *, 2> GMGroup{};
    // Members 1 and 2.
    std::array<MainGMHeader *, 3> GMHeader{};
    // The browser of the data folder's "Game Manager" folder: column 0 the
    // name, 1 the path, 2 the kind, 3 the depth; only column 0 shows.
    ListBox *GMFileList = nullptr;
    // The GM memo.
    SelectAllField *GMDisplay = nullptr;

    // Makes the controls on `page` (the main window's page panel holds it),
    // each connected to its handler in `owner`.
    void build(QWidget *page, GameManagerPage *owner);
};

} // namespace brevicor
