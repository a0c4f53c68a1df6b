/*
 * Enables Edit > Select All only while the field holds text, and selects the whole text when
 * Select All is chosen.
 */
#include "widgets/SelectAllField.h"

#include "widgets/Menu.h"
#include "widgets/MenuItem.h"

namespace brevicor {

void SelectAllField::EnableMenuItems()
{
    if (MenuItem *selectAll = Menu::instance().item(QStringLiteral("EditSelectAll")))
        selectAll->setEnabled(text().length() > 0);
}

bool SelectAllField::EditSelectAll_Action()
{
    // The start is set first, because setSelectionLength counts from the current selection's
    // start.
    setSelectionStart(0);
    setSelectionLength(text().length());
    return false;
}

} // namespace brevicor
