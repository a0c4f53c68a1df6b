/*
 * Makes one run of eight names from a request that the page fills in. run empties the category
 * dictionaries, loads the request's files on the first pass only, and asks Maker for each name.
 * Maker picks how a name is made from the inner page and the checked kind: standard letters, super
 * names, joined numbered parts, a Power Namer pair or a pattern. The Power Namer base is kept in
 * the Result, so every name of a run sees the base that the first one drew.
 */
#include "generators/NameMakerRun.h"

#include "generators/CategoryFile.h"
#include "generators/Names.h"

#include <array>

namespace brevicor {

const QString NameMakerRun::NoGenderMessage = QStringLiteral("You must check either Male or Female (or both)");

namespace {

// Kinds match their captions whatever the case.
bool isKind(const QString &kind, const char *caption)
{
    return kind.compare(QLatin1String(caption), Qt::CaseInsensitive) == 0;
}

// The kinds of the item pages that join numbered parts instead of filling a
// template.
bool joinsNumberedParts(int page, const QString &kind)
{
    switch (page) {
    case NameMakerRun::FantasyNames:
    case NameMakerRun::SciFiNames:
    case NameMakerRun::CustomLists:
        return true;
    case NameMakerRun::FantasyItems:
        return isKind(kind, "Town Names");
    case NameMakerRun::SciFiItems:
        return isKind(kind, "Planet Names") || isKind(kind, "Alien Races");
    default:
        return false;
    }
}

// Category "1" gives the start of the name, "2" the next part and so on, up
// to the number of keys loaded.
QString numberedParts(Names &names)
{
    const CIDictionary<QVariant> &categories = CategoryFile::textHolder();
    QString name;
    // The number of loaded keys bounds the part numbers tried, and a number whose info key is
    // missing adds nothing. With keys 1, 2 and 3 loaded, the name is parts 1, 2 and 3 joined with
    // no spaces.
    const int keys = categories.count();
    for (int i = 1; i <= keys; ++i) {
        const QString key = QString::number(i);
        if (categories.hasKey(CategoryFile::infoKey(key)))
            name += names.GetName(key);
    }
    return name;
}

class Maker
{
public:
    Maker(Names &names, const NameMakerRun::Request &request, NameMakerRun::Result &result)
        : m_names(names), m_request(request), m_result(result)
    {
    }

    // The checks run in this order: the two name pages, the kinds that join numbered parts, Power
    // Namer, then any other item kind as a pattern. The empty page gives an empty name.
    QString name(int index)
    {
        const int page = m_request.page;
        const QString &kind = m_request.kind;
        if (page == NameMakerRun::StandardNames)
            return standardName(index);
        // Occupations are never modified, even with Modify Names checked.
        if (page == NameMakerRun::SuperNames)
            return m_names.MakeSuperName(kind, m_request.modifyNames && !isKind(kind, "Occupations"));
        if (joinsNumberedParts(page, kind))
            return numberedParts(m_names);
        if (page == NameMakerRun::SuperItems && isKind(kind, "Power Namer"))
            return powerName();
        if (page >= NameMakerRun::SuperItems && page <= NameMakerRun::SciFiItems)
            return m_names.MakePattern(kind);
        return QString();
    }

private:
    QString standardName(int index)
    {
        // Male gives "M", Female "F", and both give "MF".
        QString letters;
        if (m_request.male)
            letters += QLatin1Char('M');
        if (m_request.female)
            letters += QLatin1Char('F');
        if (!letters.isEmpty())
            return m_names.MakeStandardName(letters);
        // The message stands in the middle of the list, where it is seen.
        return index == 4 ? NameMakerRun::NoGenderMessage : QString();
    }

    // Every name of a run shares one base: the field's word, or one drawn by
    // the first name and written into the field.
    QString powerName()
    {
        if (m_result.powerNamerBase.isEmpty()) {
            // Drawn from category 1 only when the field was empty; every later name of the run
            // reuses the stored base.
            m_result.powerNamerBase = m_names.GetName(QStringLiteral("1"));
            m_result.powerNamerBaseDrawn = true;
        }
        return m_result.powerNamerBase + QLatin1Char(' ') + m_names.GetName(QStringLiteral("2"));
    }

    Names &m_names;
    const NameMakerRun::Request &m_request;
    NameMakerRun::Result &m_result;
};

} // namespace

QString NameMakerRun::folderOf(int page)
{
    static const std::array<const char *, 8> folders = {
        "Standard Names", "Super Names",   "Fantasy Names", "Space Names",
        "Super Items",    "Fantasy Items", "Space Items",   "Custom Lists",
    };
    // An index out of range, including the empty page 8, gives an empty folder.
    if (page < 0 || page >= int(folders.size()))
        return QString();
    return QLatin1String(folders[page]);
}

bool NameMakerRun::hasFileList(int page)
{
    return page == StandardNames || page == FantasyNames || page == SciFiNames || page == CustomLists;
}

int NameMakerRun::pageOfFileList(int list)
{
    static const std::array<int, FileListCount> pages = {StandardNames, FantasyNames, SciFiNames, CustomLists};
    return list >= 0 && list < FileListCount ? pages[list] : EmptyPage;
}

double NameMakerRun::columnWidthFor(const QString &name)
{
    // About 6.5 pixels per character: a 10-character name asks for 65.
    return 6.5 * name.size();
}

QString NameMakerRun::folderUnavailableMessage(const QString &folder)
{
    return QStringLiteral("Unable to find the folder ") + folder +
           QStringLiteral(".\n\nMake sure that it is in the Names folder");
}

NameMakerRun::Result NameMakerRun::run(Names &names, const Request &request)
{
    CategoryFile::emptyDictionaries();
    names.LoadFiles = true;

    Result result;
    result.powerNamerBase = request.powerNamerBase;
    // Only pages 0 to 7 load files; on any other page nothing loads and all eight names are empty.
    const bool loads = request.page >= StandardNames && request.page <= CustomLists;
    const QString folder = folderOf(request.page);
    // File-list pages load each checked file; the others load the single file that their kind
    // names.
    const QStringList files = hasFileList(request.page) ? request.checkedFiles : QStringList{request.kind};

    Maker maker(names, request, result);
    for (int i = 0; i < NameCount; ++i) {
        if (loads) {
            if (names.LoadFiles)
                for (const QString &file : files)
                    names.LoadNames(request.nameMakerFolder, folder, file);
            // If nothing loaded, the run stops before any name is added, so names stays empty.
            if (CategoryFile::textHolder().isEmpty())
                break;
            // Clearing the flag makes later passes reuse what the first pass loaded.
            names.LoadFiles = false;
        }
        result.names.append(maker.name(i));
    }
    return result;
}

} // namespace brevicor
