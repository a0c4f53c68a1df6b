#pragma once

#include "core/TextFile.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

namespace brevicor {

// The window-positions file "BrevicorWindows": one "left:top" line each for
// the main window, the Mini Dice window and the importer window, held in
// globalModule().prefMainLocation, prefMiniLocation and prefImportLocation.
// Only positions are kept; the windows themselves pass theirs in.
class WindowPositions
{
public:
    static const QString FileName;
    // After a failed rewrite; %1 is the file.
    static const QString NotSavedMessage;
    static constexpr int MainWindowWidth = 640;
    static constexpr int MainWindowHeight = 525;
    // Three short "left:top" lines; the bound leaves room for lines a later
    // version may add.
    static inline const TextFile::Bound FileBound{QStringLiteral("window-positions"), 16 * 1024, 100};

    // The three windows the file keeps a place for.
    enum class Window { Main, Mini, Import };

    // The file in the user's preferences folder (globalModule().paths).
    WindowPositions();
    explicit WindowPositions(const QString &path);

    const QString &path() const { return m_path; }
    bool exists() const;

    // Start-up: reads the file when there is one, else writes the defaults.
    void readOrCreate(int screenWidth, int mainTop);

    // Reads the three lines into the globals (a missing line reads empty); a
    // file that cannot be read changes nothing.
    void GetWindowLocation();
    // The same from the file's lines, and the lines the file is written as.
    static void applyLines(const QStringList &lines);
    static QStringList fileLines();
    // Positions the windows around the middle of a screen screenWidth wide,
    // all at the main window's top; sets the globals and writes the file.
    // False when the file could not be written (the globals are set anyway).
    bool DefaultWindowLocations(int screenWidth, int mainTop, int mainWidth = MainWindowWidth);
    // A window moved: which is "Main", "Mini" or "Import" in any letter case.
    // The file is rewritten only when it already exists, so a file the user
    // deleted stays deleted for the rest of the run. True when written. A
    // rewrite that fails is told once, naming the file; a window dragged
    // across the screen moves many times and would otherwise ask at each.
    bool WriteWindowLocations(const QString &which, const QPoint &position);

    // Where a window goes for a stored "left:top": each part read as a
    // number and truncated toward zero; an empty text gives 0, 0.
    static QPoint placement(const QString &location);

    // A window's default place on a main screen screenWidth wide, all three
    // at the main window's top: the main window centred, the Mini Dice
    // window beside it, the importer centred on the screen (keeping the half
    // pixel an odd width gives).
    static QString defaultLocation(Window which, int screenWidth, int mainTop, int mainWidth = MainWindowWidth);

    // The one rule for placing a window from its stored place: the stored
    // place, unless the window's title bar would then lie off every screen
    // (a place from a larger or an unplugged monitor, or a damaged file), so
    // that the user could not take hold of the window; then the fallback.
    // The title bar is the top TitleBarHeight pixels of a window
    // windowWidth wide; it can be taken hold of when a piece of it at least
    // GripWidth wide and GripHeight high lies in one screen's area. With no
    // screens known, the stored place stands.
    static constexpr int TitleBarHeight = 24;
    static constexpr int GripWidth = 40;
    static constexpr int GripHeight = 10;
    static bool titleBarReachable(const QPoint &position, int windowWidth, const QList<QRect> &screens);
    static QPoint reachablePlacement(const QString &location, const QString &fallback, int windowWidth,
                                     const QList<QRect> &screens);

    // What every one of the three windows calls when it opens: the rule
    // above for its stored place (prefMainLocation, prefMiniLocation or
    // prefImportLocation) on the screens of the running program, with its
    // default place on the main screen as the fallback.
    static QPoint startPlacement(Window which, int windowWidth);

    // The main screen's area (a stand-in when there is no screen), and the
    // top of the main window centred on it at its full height.
    static QRect mainScreen();
    static int designedMainTop(const QRect &screen);

private:
    bool writeFile() const;

    QString m_path;
};

} // namespace brevicor
