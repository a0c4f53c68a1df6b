#pragma once

#include <QList>
#include <QMenuBar>
#include <QPointer>

class QMenu;

namespace brevicor {

class MenuItem;

// The application's one menu bar: six menus and their named items, built once
// on first use and kept for the life of the process. Every window that shows
// a menu bar shows these menus (createBarFor), so a caption, check mark or
// enabled state set once shows in all of them.
//
// Menu refresh: whenever a menu opens or a Ctrl key combination is about to be
// matched against the shortcuts, the auto-enabled items are enabled and all
// others disabled; then, while the command target (the main window) is the
// active window, its EnableMenuItems() runs; then the focused control's
// EnableMenuItems(), when it has one (the select-all field). Undo stays
// disabled whatever they do.
//
// Commands: choosing an item runs "<name>_Action" on the focused control when
// it has such a handler, and when that does not report the command handled,
// on the command target. Handlers are slots or Q_INVOKABLE methods returning
// bool ("handled") or void; ViewMenu_Action takes the item's index (int).
// Cut, Copy and Paste run the focused text field's own cut(), copy(), paste().
// A command nobody handles does nothing.
class Menu : public QMenuBar
{
    Q_OBJECT

public:
    // The one menu bar, built on the first call.
    static Menu &instance();
    // Throws the menu bar away so the next instance() builds a fresh one; only
    // for tests, which must not see one case's captions in the next.
    static void resetForTesting();

    ~Menu() override;

    // A top-level menu by name ("File", "Edit", "View", "Controls",
    // "ImportCharacter", "Help"), or nullptr.
    QMenu *menu(const QString &name) const;
    QList<QMenu *> menus() const { return m_menus; }
    // An item by name; for an item array also by index (ViewMenu 0..5).
    // Without an index the first item of that name. nullptr when none.
    MenuItem *item(const QString &name, int index = -1) const;
    // Every named item, menu by menu, top to bottom.
    QList<MenuItem *> items() const { return m_items; }

    // A menu bar, owned by the window, that shows the shared menus; give it
    // to QMainWindow::setMenuBar or place it in the window.
    QMenuBar *createBarFor(QWidget *window);
    // For a window that shows no menu bar: the shortcuts work while it is in
    // front, also when it is modal.
    void addShortcutsTo(QWidget *window);

    // The object whose "<name>_Action" handlers and EnableMenuItems() the
    // commands and the refresh reach (the main window). Not owned.
    void setCommandTarget(QObject *target);
    QObject *commandTarget() const { return m_target; }

    void refresh();
    // For a text field's event(): true, with the event ignored, when it is
    // the ShortcutOverride of a key that is the shortcut of an enabled item
    // whose command is not one of the field's own editing keys (Cut, Copy,
    // Paste, Select All, Undo). Qt then gives the key to the menu's shortcut,
    // even where the platform binds it to editing (Ctrl+E is "end of line" on
    // X11). The menus refresh before a field is offered the key, so "enabled"
    // is as of that moment.
    static bool leavesKeyToMenu(QEvent *event);
    // What choosing the item does; true when a handler reported it handled.
    bool dispatch(MenuItem *item);

signals:
    // The command target is about to run a command's handler (the focused
    // control had none, or left the command to it): the target settles
    // what is being typed, so the command sees it.
    void targetCommandStarting();

private:
    Menu();
    void build();

    QList<QMenu *> m_menus;
    QList<MenuItem *> m_items;
    QPointer<QObject> m_target;
    bool m_refreshing = false;
};

} // namespace brevicor
