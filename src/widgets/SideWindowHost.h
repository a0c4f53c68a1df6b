#pragma once

#include "core/TextFile.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace brevicor {

class FileKindTable;
class QuickRollPresetRow;

// What the side windows (the control panels, the importer, the Preferences
// window) need of the main window, and all they may reach of it: they live
// on a floor below it, so they ask for it through this interface, which the
// main window implements, rather than by including it.
//
// existing() never builds or starts a main window: a side window that finds
// none leaves out the step that would have reached it.
class SideWindowHost
{
public:
    // The main window once it has started up, else null.
    static SideWindowHost *existing();
    // The window a side window belongs to and goes with, or null. Every side
    // window belongs to it, so that a sheet on the main window holds the
    // side windows too: none can change what the sheet works on while it is up.
    static QWidget *existingWindow();

    virtual QWidget *hostWindow() = 0;
    // The page in front (the preferences remember it).
    virtual int currentPage() const = 0;
    // Where each kind of file is opened and saved.
    virtual FileKindTable &files() = 0;

    // A control-panel file was chosen: its lines, path and the encoding it
    // was read in (which the panel's saves keep) are kept and the panel
    // shown on them.
    virtual void openPTControlFile(const QStringList &lines, const QString &filePath,
                                   TextFile::Encoding encoding = TextFile::Encoding::Utf8) = 0;
    virtual void openDiceControlFile(const QStringList &lines, const QString &filePath,
                                     TextFile::Encoding encoding = TextFile::Encoding::Utf8) = 0;

    // A window saved a control-panel list file: a panel open on that file
    // shows the rows saved there.
    virtual void listFileSaved(const QString &path) = 0;

    // The Phase Tracker page: the engine's rows shown after a change made
    // elsewhere; a row removed through the page.
    virtual void showTrackerRows() = 0;
    virtual void removeTrackerRow(int row) = 0;
    // The Dice Roller page: the presets a panel's Load List hands over.
    virtual void showQuickRollPresets(const QList<QuickRollPresetRow> &rows) = 0;

    // New preferences are in force: the folder table and what the pages read
    // of the data folder follow, and lists painted by display state are
    // painted again.
    virtual void preferencesSaved() = 0;
    // The Preferences window wrote the preferences file: it now holds what
    // the program wrote, so the quit may write it again, also where start-up
    // could not read the file that stood there.
    virtual void preferencesFileWritten() = 0;

protected:
    SideWindowHost() = default;
    ~SideWindowHost();
    // The main window makes itself the one once it has started up.
    void becomeExisting();
};

} // namespace brevicor
