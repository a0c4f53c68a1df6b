/*
 * Builds the shared menu bar from a static table, keeps its items' enabled states current, and
 * sends a chosen item's command to a handler looked up by name at run time. build() turns the
 * table into QMenus and MenuItems, wiring each menu's aboutToShow to refresh() and each item's
 * triggered to dispatch(). refresh() resets every item to its auto-enabled state, then lets the
 * active command target and the focused widget run EnableMenuItems(). A ShortcutRefresh filter on
 * the application runs refresh() just before Qt matches a Ctrl shortcut. dispatch() tries the
 * focused widget first, then the command target, finding handlers through Qt's meta-object lookup
 * by signature.
 */
#include "widgets/Menu.h"

#include "widgets/MenuItem.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>

#include <optional>

namespace brevicor {

namespace {

// The single Menu: instance() creates it, and resetForTesting() and the destructor clear it.
Menu *s_instance = nullptr;

// Names for ItemDefinition::shift, so a table row reads Plain or Shift instead of a bare bool.
constexpr bool Plain = false;
constexpr bool Shift = true;

// One row of the menu table: build() makes a MenuItem from each row with a name and a separator
// from each row without one.
struct ItemDefinition
{
    const char *name; // nullptr: separator
    const char *caption;
    int key;    // 0: no shortcut; always with Ctrl
    bool shift; // Shift with Ctrl
    // Used twice: as the item's starting enabled state, and as the state refresh() resets it to on
    // every pass.
    bool autoEnabled;
    QAction::MenuRole role;
    // Passed to setIndex and as the handler's int argument; rows sharing a name, like the six
    // ViewMenu rows, differ only by it.
    int index; // position in an item array, -1 for none
    bool checkMark;
};

struct MenuDefinition
{
    const char *name;
    const char *caption;
    QList<ItemDefinition> items;
};

// build() reads only the null name of a separator; its other fields are never used.
constexpr ItemDefinition separator{nullptr, "-", 0, Plain, false, QAction::NoRole, -1, false};

// A row with no menu role, no array index and no check mark.
ItemDefinition plain(const char *name, const char *caption, int key, bool shift, bool autoEnabled)
{
    return {name, caption, key, shift, autoEnabled, QAction::NoRole, -1, false};
}

// Built on the first call and shared by reference afterwards. The order here is the order of
// m_menus and m_items, and so of the bar and of item()'s search. Rows with key 0 get no shortcut.
// The Quit, Preferences and About roles let Qt move those three items to the platform's
// application menu where there is one.
const QList<MenuDefinition> &definitions()
{
    static const QList<MenuDefinition> menus{
        {"File",
         "&File",
         {
             plain("FileNew", "&New Control Panel...", Qt::Key_N, Plain, false),
             plain("FileOpenControl", "&Open Control Panel...", Qt::Key_O, Plain, false),
             plain("FileOpenCombat", "&Load Combat Record...", Qt::Key_L, Plain, false),
             plain("FileSave", "&Save...", Qt::Key_S, Plain, false),
             separator,
             {"FileQuit", "Quit", Qt::Key_Q, Plain, false, QAction::QuitRole, -1, false},
         }},
        {"Edit",
         "&Edit",
         {
             plain("EditUndo", "Undo", Qt::Key_Z, Plain, false),
             separator,
             plain("EditCut", "Cut", Qt::Key_X, Plain, true),
             plain("EditCopy", "Copy", Qt::Key_C, Plain, true),
             plain("EditPaste", "Paste", Qt::Key_V, Plain, true),
             plain("EditSelectAll", "Select All", Qt::Key_A, Plain, false),
             separator,
             {"Preferences", "Preferences...", Qt::Key_Comma, Plain, true, QAction::PreferencesRole, -1, false},
         }},
        {"View",
         "&View",
         {
             {"ViewMenu", "Game Manager", Qt::Key_1, Plain, true, QAction::NoRole, 0, false},
             {"ViewMenu", "Name Maker", Qt::Key_2, Plain, true, QAction::NoRole, 1, false},
             {"ViewMenu", "Phase Tracker", Qt::Key_3, Plain, true, QAction::NoRole, 2, false},
             {"ViewMenu", "Dice Roller", Qt::Key_4, Plain, true, QAction::NoRole, 3, false},
             {"ViewMenu", "Inspiration", Qt::Key_5, Plain, true, QAction::NoRole, 4, false},
             plain("ViewMiniDice", "Mini Dice Window", Qt::Key_6, Plain, true),
             separator,
             {"ViewMenu", "Button Menu", Qt::Key_M, Plain, true, QAction::NoRole, 5, false},
         }},
        {"Controls",
         "&Controls",
         {
             plain("ControlsRoll", "&Roll", Qt::Key_R, Plain, false),
             plain("ControlsQuickRoll", "&Quick Roll", Qt::Key_R, Shift, false),
             separator,
             plain("ControlsDelete", "R&emove...", Qt::Key_D, Shift, false),
             separator,
             plain("ControlsCharacterAction", "&Character Actions", Qt::Key_T, Plain, false),
             plain("ControlsTimedReminder", "&Timed Reminder", Qt::Key_T, Shift, false),
             plain("ControlsReset", "Reset C&haracter...", Qt::Key_E, Plain, false),
             plain("ControlsResetAll", "Reset &All Characters...", Qt::Key_E, Shift, false),
             separator,
             {"ControlsOverwrite", "&Overwrite Text", Qt::Key_O, Shift, false, QAction::NoRole, -1, true},
             {"ControlsHitLocation", "Hit &Location", Qt::Key_H, Shift, false, QAction::NoRole, -1, true},
             separator,
             plain("ControlReload", "Reload List", 0, Plain, false),
         }},
        {"ImportCharacter", "Import", {plain("Import", "Import Character", Qt::Key_I, Plain, true)}},
        {"Help",
         "&Help",
         {
             plain("HelpBrevicor", "Brevicor Help", Qt::Key_Question, Plain, true),
             separator,
             {"AppleAbout", "About Brevicor...", 0, Plain, true, QAction::AboutRole, -1, false},
         }},
    };
    return menus;
}

// The focused text field's own editing command for Cut, Copy and Paste.
const char *editingCommand(const QString &name)
{
    if (name == QLatin1String("EditCut"))
        return "cut";
    if (name == QLatin1String("EditCopy"))
        return "copy";
    if (name == QLatin1String("EditPaste"))
        return "paste";
    return nullptr;
}

// The signature gets "(int)" only for an array item: "FileSave_Action" with index -1 becomes
// "FileSave_Action()", and "ViewMenu_Action" with index 2 becomes "ViewMenu_Action(int)". The
// result is -1 when the object has no such slot or invokable.
int handlerIndex(const QObject *object, const QString &handler, int index)
{
    const QByteArray signature = handler.toLatin1() + (index >= 0 ? "(int)" : "()");
    return object->metaObject()->indexOfMethod(signature.constData());
}

// The items whose command a focused text field carries out with its own keys.
bool isFieldEditing(const QString &name)
{
    return editingCommand(name) || name == QLatin1String("EditSelectAll") || name == QLatin1String("EditUndo");
}

// Runs a handler found by its name; nothing when the object has none.
// A handler without a result counts as having handled the command.
std::optional<bool> invokeByName(QObject *object, const QString &handler, int index)
{
    // Callers use value_or(false), so a missing handler and a failed call both count as not
    // handled.
    const QMetaObject *meta = object->metaObject();
    const int methodIndex = handlerIndex(object, handler, index);
    if (methodIndex < 0)
        return std::nullopt;
    const QMetaMethod method = meta->method(methodIndex);
    bool handled = true;
    bool invoked = false;
    // Only a bool result is read into handled. Any other return type is called without a return
    // argument and leaves handled true.
    if (method.returnMetaType().id() == QMetaType::Bool) {
        invoked = index >= 0
                      ? method.invoke(object, Qt::DirectConnection, Q_RETURN_ARG(bool, handled), Q_ARG(int, index))
                      : method.invoke(object, Qt::DirectConnection, Q_RETURN_ARG(bool, handled));
    } else {
        invoked = index >= 0 ? method.invoke(object, Qt::DirectConnection, Q_ARG(int, index))
                             : method.invoke(object, Qt::DirectConnection);
    }
    // A call that Qt reports as failed is treated like having no handler.
    if (!invoked)
        return std::nullopt;
    return handled;
}

// Shortcuts are matched against the enabled state, so the refresh has to come
// before Qt looks for the shortcut, as it comes before a menu opens. Qt offers
// the key to the focused widget as a ShortcutOverride just before that.
class ShortcutRefresh : public QObject
{
public:
    // As a child of the menu it is deleted with it. Installed on qApp, it sees every event sent to
    // every object.
    explicit ShortcutRefresh(Menu *menu) : QObject(menu), m_menu(menu) { qApp->installEventFilter(this); }

    // The filter only observes: returning false lets every event, ShortcutOverride included,
    // continue unchanged. It refreshes only for Ctrl combinations, and not while a popup such as
    // an open menu is showing.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride && !QApplication::activePopupWidget() &&
            (static_cast<QKeyEvent *>(event)->modifiers() & Qt::ControlModifier))
            m_menu->refresh();
        return false;
    }

private:
    Menu *m_menu;
};

} // namespace

// Created on first use without a parent; only resetForTesting deletes it.
Menu &Menu::instance()
{
    if (!s_instance)
        s_instance = new Menu;
    return *s_instance;
}

void Menu::resetForTesting()
{
    delete s_instance;
    s_instance = nullptr;
}

// No parent, so no window owns the bar; createBarFor shows its menus in each window's own bar.
Menu::Menu() : QMenuBar(nullptr)
{
    setObjectName(QStringLiteral("Menu"));
    build();
    new ShortcutRefresh(this);
}

// Clears the pointer only when the deleted object is the registered instance.
Menu::~Menu()
{
    if (s_instance == this)
        s_instance = nullptr;
}

// Runs once, from the constructor; a second call would add every menu and item again.
void Menu::build()
{
    for (const MenuDefinition &menuDefinition : definitions()) {
        // The QMenu is parented to this Menu, not to a window's bar, so createBarFor can add the
        // same QMenu to other bars.
        auto *menu = new QMenu(QString::fromUtf8(menuDefinition.caption), this);
        menu->setObjectName(QString::fromUtf8(menuDefinition.name));
        addMenu(menu);
        m_menus.append(menu);
        // Every opening of a menu recomputes the enabled states before the items show.
        connect(menu, &QMenu::aboutToShow, this, &Menu::refresh);

        for (const ItemDefinition &definition : menuDefinition.items) {
            if (!definition.name) {
                menu->addSeparator();
                continue;
            }
            auto *item = new MenuItem(QString::fromUtf8(definition.name), QString::fromUtf8(definition.caption), menu);
            item->setIndex(definition.index);
            item->setAutoEnabled(definition.autoEnabled);
            item->setMenuRole(definition.role);
            // For example, Qt::Key_R with Shift gives Ctrl+Shift+R and with Plain gives Ctrl+R.
            if (definition.key)
                item->setShortcut(QKeySequence(
                    QKeyCombination(Qt::ControlModifier | (definition.shift ? Qt::ShiftModifier : Qt::NoModifier),
                                    Qt::Key(definition.key))));
            // Windows without a menu bar of their own use these commands too.
            item->setShortcutContext(Qt::ApplicationShortcut);
            item->setCheckable(definition.checkMark);
            item->setEnabled(definition.autoEnabled);
            menu->addAction(item);
            m_items.append(item);
            // checked is the state after Qt's toggle, so setting !checked restores the previous
            // mark before the handler runs.
            connect(item, &QAction::triggered, this, [this, item](bool checked) {
                // Qt flipped the mark on the way here; the handler decides.
                if (item->isCheckable())
                    item->setChecked(!checked);
                dispatch(item);
            });
        }
    }
}

// Linear search by objectName; returns the first match or nullptr.
QMenu *Menu::menu(const QString &name) const
{
    for (QMenu *menu : m_menus) {
        if (menu->objectName() == name)
            return menu;
    }
    return nullptr;
}

// A negative index matches any index, so item("ViewMenu") returns Game Manager, at index 0.
MenuItem *Menu::item(const QString &name, int index) const
{
    for (MenuItem *item : m_items) {
        if (item->name() == name && (index < 0 || item->index() == index))
            return item;
    }
    return nullptr;
}

// The new bar is a child of the window, while the QMenus stay children of this Menu, so destroying
// the window leaves the menus in place.
QMenuBar *Menu::createBarFor(QWidget *window)
{
    auto *bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("Menu"));
    for (QMenu *menu : m_menus)
        bar->addMenu(menu);
    return bar;
}

// Adds the same MenuItem objects, so enabling, check marks and dispatch are shared with the menus.
// A null window is ignored.
void Menu::addShortcutsTo(QWidget *window)
{
    if (!window)
        return;
    for (MenuItem *item : m_items)
        window->addAction(item);
}

void Menu::setCommandTarget(QObject *target)
{
    m_target = target;
}

// m_refreshing makes a nested call, such as one from inside an EnableMenuItems handler, return at
// once. Undo is disabled last, so no EnableMenuItems can leave it enabled.
void Menu::refresh()
{
    if (m_refreshing)
        return;
    m_refreshing = true;
    for (MenuItem *item : m_items)
        item->setEnabled(item->isAutoEnabled());

    // A destroyed target (through the QPointer) or a target that is not a widget yields null, and
    // then the target's EnableMenuItems is not called.
    auto *targetWindow = qobject_cast<QWidget *>(m_target.data());
    // In front means the active window itself: a dialog's parent counts as
    // active for isActiveWindow(), but its enabling is not for the dialog.
    if (targetWindow && QApplication::activeWindow() == targetWindow->window())
        invokeByName(targetWindow, QStringLiteral("EnableMenuItems"), -1);
    QWidget *focus = QApplication::focusWidget();
    // Comparing with the target keeps the target's EnableMenuItems from running twice when it has
    // the focus itself.
    if (focus && focus != targetWindow)
        invokeByName(focus, QStringLiteral("EnableMenuItems"), -1);

    // Nothing in the program can undo; the item is there for its place only.
    if (MenuItem *undo = item(QStringLiteral("EditUndo")))
        undo->setEnabled(false);
    m_refreshing = false;
}

bool Menu::leavesKeyToMenu(QEvent *event)
{
    if (!s_instance || event->type() != QEvent::ShortcutOverride)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    // KeypadModifier is dropped so that a keypad key compares equal to the shortcut. Ignoring a
    // ShortcutOverride lets Qt go on to match shortcuts. For example, Ctrl+E with ControlsReset
    // enabled returns true, while Ctrl+C returns false because EditCopy is a field-editing item.
    const QKeySequence typed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    for (const MenuItem *item : s_instance->m_items) {
        if (item->isEnabled() && item->shortcut() == typed && !isFieldEditing(item->name())) {
            event->ignore();
            return true;
        }
    }
    return false;
}

bool Menu::dispatch(MenuItem *item)
{
    // Disabled items and Undo do nothing and report not handled.
    if (!item || !item->isEnabled() || item->name() == QLatin1String("EditUndo"))
        return false;

    QWidget *focus = QApplication::focusWidget();
    // Cut, Copy and Paste go only to the focused widget and never fall through to the target.
    if (const char *command = editingCommand(item->name())) {
        // Not every focused control edits text; those that do not ignore it.
        if (!focus || focus->metaObject()->indexOfMethod(QByteArray(command) + "()") < 0)
            return false;
        return QMetaObject::invokeMethod(focus, command, Qt::DirectConnection);
    }

    // A focused handler that returns false, or that is missing, leaves the command to the target.
    if (focus && invokeByName(focus, item->handlerName(), item->index()).value_or(false))
        return true;
    // The signal is emitted only when the target has a handler. The target is skipped when it is
    // the focused widget, since that widget was already tried.
    if (!m_target || m_target == focus || handlerIndex(m_target, item->handlerName(), item->index()) < 0)
        return false;
    emit targetCommandStarting();
    // The connection may have closed the window, the target with it.
    if (!m_target)
        return false;
    return invokeByName(m_target, item->handlerName(), item->index()).value_or(false);
}

} // namespace brevicor
