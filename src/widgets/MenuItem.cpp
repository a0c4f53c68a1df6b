#include "widgets/MenuItem.h"

namespace brevicor {

MenuItem::MenuItem(const QString &name, const QString &caption, QObject *parent) : QAction(caption, parent)
{
    setObjectName(name);
    // Only the three items given a role may be moved by the platform.
    setMenuRole(QAction::NoRole);
}

QString MenuItem::handlerName() const
{
    return name() + QStringLiteral("_Action");
}

} // namespace brevicor
