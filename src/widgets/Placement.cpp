#include "widgets/Placement.h"

#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace brevicor {

namespace {

const char *const WindowRectProperty = "brevicorWindowRect";
const char *const PlacedRectProperty = "brevicorPlacedRect";
const char *const KeeperName = "brevicorPlacementKeeper";
const char *const ContentAreaProperty = "brevicorContentArea";

// Window coordinates are counted from the window's content area: the window
// itself, or the widget marked as its content (below a menu bar).
bool isContentRoot(const QWidget *w)
{
    return w->isWindow() || w->property(ContentAreaProperty).toBool();
}

void applyPlacement(QWidget *control, const QPoint &origin)
{
    const QRect rect = control->property(WindowRectProperty).toRect().translated(-origin);
    control->setProperty(PlacedRectProperty, rect);
    control->setGeometry(rect);
}

// One per container: puts the container's placed controls back at their window
// coordinates when the container, or a widget above it, moves in the window.
class PlacementKeeper : public QObject
{
public:
    explicit PlacementKeeper(QWidget *container) : QObject(container), m_container(container)
    {
        setObjectName(QString::fromLatin1(KeeperName));
        for (QWidget *w = container; w && !isContentRoot(w); w = w->parentWidget())
            w->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if ((event->type() == QEvent::Move || event->type() == QEvent::Show) && !m_busy && m_container) {
            m_busy = true;
            replaceControls();
            m_busy = false;
        }
        return false;
    }

private:
    void replaceControls()
    {
        const QPoint origin = windowOrigin(m_container);
        const auto children = m_container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            const QVariant placed = child->property(PlacedRectProperty);
            if (!placed.isValid())
                continue;
            if (child->geometry() != placed.toRect()) {
                // Code moved the control on purpose: it is no longer ours to keep.
                child->setProperty(WindowRectProperty, QVariant());
                child->setProperty(PlacedRectProperty, QVariant());
                continue;
            }
            applyPlacement(child, origin);
        }
    }

    QPointer<QWidget> m_container;
    bool m_busy = false;
};

} // namespace

QPoint windowOrigin(const QWidget *container)
{
    QPoint origin;
    for (const QWidget *w = container; w && !isContentRoot(w); w = w->parentWidget())
        origin += w->pos();
    return origin;
}

void markContentArea(QWidget *content)
{
    if (content)
        content->setProperty(ContentAreaProperty, true);
}

void placeInWindow(QWidget *control, const QRect &windowRect)
{
    if (!control)
        return;
    QWidget *container = control->parentWidget();
    control->setProperty(WindowRectProperty, windowRect);
    applyPlacement(control, windowOrigin(container));
    if (container && !isContentRoot(container) &&
        !container->findChild<QObject *>(QString::fromLatin1(KeeperName), Qt::FindDirectChildrenOnly))
        new PlacementKeeper(container);
}

void placeInWindow(QWidget *control, int left, int top, int width, int height)
{
    placeInWindow(control, QRect(left, top, width, height));
}

} // namespace brevicor
