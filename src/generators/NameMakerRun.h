#pragma once

#include <QString>
#include <QStringList>

namespace brevicor {

class Names;

// One run of the Name Maker: empties the generator dictionaries, loads the
// files the inner page selects before the first name, and makes eight names
// of the page's kind. It takes the page's settings as plain values, so the
// page only reads its controls and shows the result.
class NameMakerRun
{
public:
    // The inner pages of the Name Maker, in panel order.
    enum Page {
        StandardNames = 0,
        SuperNames = 1,
        FantasyNames = 2,
        SciFiNames = 3,
        SuperItems = 4,
        FantasyItems = 5,
        SciFiItems = 6,
        CustomLists = 7,
        EmptyPage = 8,
    };
    static constexpr int NameCount = 8;
    // The page's four file lists and the inner page each stands on.
    static constexpr int FileListCount = 4;

    struct Request
    {
        int page = StandardNames;
        // The Name Maker data folder (file kind 9).
        QString nameMakerFolder;
        // Pages with a file list: the checked file names, in list order.
        QStringList checkedFiles;
        // Pages with kind buttons: the checked button's caption, which is
        // also the name of the file to load.
        QString kind;
        bool male = true;
        bool female = true;
        bool modifyNames = false;
        // The Power Namer field's text.
        QString powerNamerBase;
    };

    struct Result
    {
        // The rows below the header row: eight, or none when nothing loaded.
        QStringList names;
        // The Power Namer field's text after the run.
        QString powerNamerBase;
        // The run drew the base and wrote it into the field, which the page
        // then selects.
        bool powerNamerBaseDrawn = false;
    };

    static Result run(Names &names, const Request &request);

    // The data subfolder an inner page loads from; empty for the empty page.
    static QString folderOf(int page);
    // Whether the page loads the files checked in a file list (otherwise the
    // file its checked kind button names).
    static bool hasFileList(int page);
    // File list 0..3: its inner page.
    static int pageOfFileList(int list);

    // The width the output column needs for a name, in pixels.
    static double columnWidthFor(const QString &name);

    static const QString NoGenderMessage;
    // The message when a file list's folder cannot be had at all.
    static QString folderUnavailableMessage(const QString &folder);
};

} // namespace brevicor
