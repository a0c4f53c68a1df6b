/*
 * Keeps the single registered main window in a function-local static that becomeExisting sets and
 * the destructor clears.
 */
#include "widgets/SideWindowHost.h"

namespace brevicor {

namespace {

SideWindowHost *&slot()
{
    static SideWindowHost *host = nullptr;
    return host;
}

} // namespace

SideWindowHost *SideWindowHost::existing()
{
    return slot();
}

QWidget *SideWindowHost::existingWindow()
{
    SideWindowHost *host = existing();
    return host ? host->hostWindow() : nullptr;
}

SideWindowHost::~SideWindowHost()
{
    // Only the registered host clears the slot, so destroying any other host leaves the
    // registration in place.
    if (slot() == this)
        slot() = nullptr;
}

void SideWindowHost::becomeExisting()
{
    slot() = this;
}

} // namespace brevicor
