#pragma once

#include <QAction>

namespace brevicor {

// One item of the shared menu bar. Its name (also its objectName) finds it and
// names the handler its command runs; the items of an item array share a name
// and differ by index. Its caption (text(), "&" marks the mnemonic), enabled
// state and check mark are what the enabling code changes at run time.
//
// An item that can carry a check mark is checkable, but choosing it does not
// flip the mark by itself: the mark belongs to the item's handler.
class MenuItem : public QAction
{
    Q_OBJECT

public:
    MenuItem(const QString &name, const QString &caption, QObject *parent);

    QString name() const { return objectName(); }
    // Position within an item array; -1 for an item of no array.
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    // At every menu refresh an auto-enabled item is enabled, every other one
    // disabled until code enables it.
    bool isAutoEnabled() const { return m_autoEnabled; }
    void setAutoEnabled(bool autoEnabled) { m_autoEnabled = autoEnabled; }

    // The name of the handler the command reaches: "FileSave_Action".
    QString handlerName() const;

private:
    int m_index = -1;
    bool m_autoEnabled = false;
};

} // namespace brevicor
