/*
 * Tests a row's marker text against Marker, exactly or as a substring, ignoring letter case.
 */
#include "core/GroupTitle.h"

namespace brevicor {

bool GroupTitle::isMarker(const QString &text)
{
    return text.compare(Marker, Qt::CaseInsensitive) == 0;
}

bool GroupTitle::paintsAsTitle(const QString &text)
{
    return text.contains(Marker, Qt::CaseInsensitive);
}

} // namespace brevicor
