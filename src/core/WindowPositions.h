#pragma once

#include <QPoint>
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
    static constexpr int MainWindowWidth = 640;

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
    // Positions the windows around the middle of a screen screenWidth wide,
    // all at the main window's top; sets the globals and writes the file.
    // False when the file could not be written (the globals are set anyway).
    bool DefaultWindowLocations(int screenWidth, int mainTop, int mainWidth = MainWindowWidth);
    // A window moved: which is "Main", "Mini" or "Import" in any letter case.
    // The file is rewritten only when it already exists, so a file the user
    // deleted stays deleted for the rest of the run. True when written.
    bool WriteWindowLocations(const QString &which, const QPoint &position);

    // Where a window goes for a stored "left:top": each part read as a
    // number and truncated toward zero; an empty text gives 0, 0.
    static QPoint placement(const QString &location);

private:
    bool writeFile() const;

    QString m_path;
};

} // namespace brevicor
