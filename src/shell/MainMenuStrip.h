#pragma once

#include "widgets/ClickableCaption.h"
#include "widgets/PictureButton.h"

namespace brevicor {

// The button-menu strip below the page panel: member i of each array
// selects page i.
class MainMenuButton : public PictureButton
{
    Q_OBJECT
public:
    MainMenuButton(int index, QWidget *parent) : PictureButton(index, parent) {}
};

class MainMenuText : public ClickableCaption
{
    Q_OBJECT
public:
    MainMenuText(int index, QWidget *parent) : ClickableCaption(index, parent) {}
};

} // namespace brevicor
