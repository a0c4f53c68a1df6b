#include "shell/Main.h"

#include "widgets/ListBox.h"

#include "widgets/Menu.h"
#include "widgets/MenuItem.h"

#include <QApplication>
#include <QStackedWidget>

namespace brevicor {

namespace {

MenuItem *item(const char *name)
{
    return Menu::instance().item(QString::fromLatin1(name));
}

void set(const char *name, bool enabled)
{
    if (MenuItem *menuItem = item(name))
        menuItem->setEnabled(enabled);
}

void set(const char *name, bool enabled, const QString &caption)
{
    if (MenuItem *menuItem = item(name)) {
        menuItem->setEnabled(enabled);
        menuItem->setText(caption);
    }
}

void mark(const char *name, bool checked)
{
    if (MenuItem *menuItem = item(name))
        menuItem->setChecked(checked);
}

QString removeCaption(const QString &name)
{
    return QStringLiteral("Remove ") + name + QStringLiteral("...");
}

} // namespace

void Main::EnableMenuItems()
{
    set("AppleAbout", true);
    set("Preferences", true);
    set("FileQuit", true);
    set("HelpBrevicor", true);

    // Every page starts from the same state, so nothing one page offered
    // lingers on the next.
    set("FileNew", false);
    set("FileOpenCombat", false);
    set("FileOpenControl", false);
    set("FileSave", false, QStringLiteral("Save..."));
    set("EditUndo", false);
    set("ControlsRoll", false, QStringLiteral("Roll"));
    set("ControlsQuickRoll", false);
    set("ControlsDelete", false, QStringLiteral("Remove..."));
    set("ControlsCharacterAction", false);
    set("ControlsTimedReminder", false);
    set("ControlsReset", false);
    set("ControlsResetAll", false);
    set("ControlsOverwrite", false, QStringLiteral("Overwrite Text"));
    mark("ControlsOverwrite", false);
    // Hit Location keeps its mark off the Dice Roller page.
    set("ControlsHitLocation", false);
    set("ControlReload", false);

    switch (page()) {
    case PageGameManager:
        set("ControlReload", true);
        if (!gmText().isEmpty())
            set("FileSave", true, QStringLiteral("Save..."));
        break;
    case PageNameMaker:
        set("ControlReload", true);
        set("ControlsRoll", true, QStringLiteral("Make Names"));
        if (myListRows().size() >= 2) {
            set("FileSave", true, QStringLiteral("Save My List..."));
            set("ControlsDelete", true, QStringLiteral("Delete 'My List'..."));
        }
        break;
    case PagePhaseTracker: {
        set("FileNew", true);
        set("FileOpenCombat", true);
        set("FileOpenControl", true);
        set("ControlsRoll", true, QStringLiteral("Next P&hase"));
        if (ptRowCount() > 0) {
            if (pageCanSave(FileKindCombatSave))
                set("FileSave", true, QStringLiteral("Save Combat..."));
            set("ControlsResetAll", true);
        }
        const int row = ptSelectedRow();
        if (row >= 0) {
            set("ControlsDelete", true, removeCaption(ptName(row)));
            set("ControlsCharacterAction", true);
            set("ControlsTimedReminder", true);
            set("ControlsReset", true);
        }
        break;
    }
    case PageDiceRoller: {
        set("FileNew", true);
        set("FileOpenControl", true);
        set("ControlsRoll", true, QStringLiteral("Roll"));
        set("ControlsQuickRoll", true);
        set("ControlsOverwrite", true, QStringLiteral("Dice Roller Output"));
        mark("ControlsOverwrite", DiceOutputSettings);
        set("ControlsHitLocation", true);
        mark("ControlsHitLocation", DiceHitLocation);
        const QStringList output = diceOutputRows();
        // A quick roll's rows are not worth a file; its first row says so.
        if (!output.isEmpty() && !output.constFirst().contains(QStringLiteral("Quick"), Qt::CaseInsensitive))
            set("FileSave", true, QStringLiteral("Save Dice Roll..."));
        const int preset = quickRollSelectedRow();
        if (preset >= 0)
            set("ControlsDelete", true, removeCaption(quickRollName(preset)));
        break;
    }
    case PageInspiration:
        set("ControlsRoll", true, QStringLiteral("Inspi&re Me"));
        set("ControlsOverwrite", true);
        mark("ControlsOverwrite", InspirationCheck);
        if (!ideaText().isEmpty())
            set("FileSave", true, QStringLiteral("Save Inspiration..."));
        break;
    default:
        break;
    }
}

void Main::menuStateChanged()
{
    Menu::instance().refresh();
}

void Main::refreshMenusOnChange(Main *window)
{
    // Not while the window is being taken apart: its pages go one by one,
    // and no member of a Main may be called once its destructor has run.
    if (existing() == window)
        window->menuStateChanged();
}

void Main::connectMenuRefresh()
{
    // The menus refresh themselves before they open and before a shortcut
    // is matched; refreshing on these changes as well keeps what the menu bar
    // shows in step with the page in front at all times. The lists whose
    // selection decides what Save and Remove offer connect as their pages
    // are built.
    // Not member slots: the signals still come while QMainWindow takes the
    // window apart, after Main's part is gone.
    connect(MainPagePanel, &QStackedWidget::currentChanged, this, [this] { refreshMenusOnChange(this); });
    connect(qApp, &QApplication::focusChanged, this, [this] { refreshMenusOnChange(this); });
}

} // namespace brevicor
