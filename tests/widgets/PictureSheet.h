#pragma once

#include <QImage>

namespace brevicor::test {

// Every numbered picture on one sheet, each on the window backdrop with its
// number, name and size under it, and a strip of the program's label styles
// over the backdrop. For looking at the set as a whole.
QImage pictureContactSheet();

// The pictures in use: a main window page put together from them at the
// places the controls take.
QImage pictureMockWindow();

} // namespace brevicor::test
