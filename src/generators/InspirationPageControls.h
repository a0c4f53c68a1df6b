#pragma once

#include "widgets/IndexedControl.h"
#include "widgets/PictureButton.h"

#include <QLabel>

#include <array>

namespace brevicor {

class InspirationPage;
class ListBox;
class SelectAllField;

// Control arrays of the Inspiration page.
class MainInspirationHeader : public IndexedControl<QLabel>
{
public:
    using IndexedControl::IndexedControl;
};

class MainInspirationButton : public PictureButton
{
    Q_OBJECT
public:
    MainInspirationButton(int index, QWidget *parent) : PictureButton(index, parent) {}
};

// The caption drawn on the tab button of the same index; it also names the
// "Inspiration" subfolder that the tab lists.
class MainInspirationButtonText : public IndexedControl<QLabel>
{
public:
    using IndexedControl::IndexedControl;
};

// The controls of the Inspiration page (page 4), owned by the page object.
struct InspirationPageControls
{
    QLabel *Canvas1 = nullptr;
    // Members 0 and 2.
    std::array<MainInspirationHeader *, 3> InspirationHeader{};
    std::array<MainInspirationButton *, 5> InspirationButton{};
    std::array<MainInspirationButtonText *, 5> InspirationButtonText{};
    // Column 0 a check box, column 1 the file name; exactly one row checked.
    ListBox *InspirationListBox = nullptr;
    PictureButton *InspirationStartButton = nullptr;
    // The idea sheet.
    SelectAllField *IdeaOutput = nullptr;

    // The tab last clicked, whose caption names the folder the generator
    // reads.
    int InspirationChoice = 0;

    // Makes the controls on `page` (the main window's page panel holds it),
    // each connected to its handler in `owner`.
    void build(QWidget *page, InspirationPage *owner);
};

} // namespace brevicor
