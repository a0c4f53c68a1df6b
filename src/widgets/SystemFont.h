#pragma once

#include <QFont>

namespace brevicor {

// The layouts were drawn at 72 dots per inch, so "System N" means N pixels
// whatever the screen's resolution.
QFont systemFont(int points, bool bold = false);

} // namespace brevicor
