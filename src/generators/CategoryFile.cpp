/*
 * Reads category word-list files into a case-insensitive dictionary. readFile and loadOrReport
 * read the text under the rule's Bound and pass its lines to readLines. readLines calls
 * expandsWithinBounds before it changes anything, then gathers each category's weighted copies and
 * stores each joined list once. textHolder and list hand out the shared global dictionaries, and
 * listFiles gives the pages a folder's file names.
 */
#include "generators/CategoryFile.h"

#include "core/CaseFold.h"
#include "core/GlobalState.h"
#include "core/NilObjectError.h"
#include "core/Prompts.h"
#include "core/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <cmath>

namespace brevicor {

namespace {

const QString EntrySeparator = QStringLiteral("::");
const QString WeightMarker = QStringLiteral("\t+");

// Throws NilObjectError naming the dictionary when start-up has not made it.
CIDictionary<QVariant> &dictionary(std::unique_ptr<CIDictionary<QVariant>> &held, const char *name)
{
    if (!held)
        throw NilObjectError(std::string(name) + " has not been created");
    return *held;
}

// What the messages call a file read under the rule.
QString kindOf(CategoryFile::KeyRule rule)
{
    return rule == CategoryFile::KeyRule::FirstLetter ? QStringLiteral("Name Maker") : QStringLiteral("Inspiration");
}

} // namespace

bool CategoryFile::isComment(const QString &line)
{
    // Empty lines are treated like "##" lines and skipped.
    return line.isEmpty() || line.startsWith(QLatin1String("##"));
}

bool CategoryFile::isCategoryLine(const QString &line)
{
    // "---" anywhere in the line makes it a category line, whatever else it holds.
    return line.contains(QLatin1String("---"));
}

QString CategoryFile::categoryKey(const QString &line, KeyRule rule)
{
    // "--- Male ---" splits into "---", "Male", "---", so the key is "Male" whole or "M" by first
    // letter; "---Male" has one field and yields "".
    const QStringList fields = line.split(QLatin1Char(' '));
    if (fields.size() < 2)
        return QString();
    const QString &word = fields.at(1);
    return rule == KeyRule::WholeWord ? word : word.left(1);
}

CategoryFile::Entry CategoryFile::parseEntry(const QString &line)
{
    Entry entry;
    // "Elf\t+3" gives text "Elf" and weight 3. Only the part between the first and a second marker
    // is read, so "Elf\t+2.7\t+x" gives weight trunc(2.7) = 2. A line with no marker is all text,
    // weight 1.
    const qsizetype marker = line.indexOf(WeightMarker);
    if (marker < 0) {
        entry.text = line;
        return entry;
    }
    entry.text = line.left(marker);
    const qsizetype from = marker + WeightMarker.size();
    const qsizetype next = line.indexOf(WeightMarker, from);
    const double weight = std::trunc(TextFile::numericValue(line.mid(from, next < 0 ? -1 : next - from)));
    // Clamped to 1..MaxWeight, so a weight of 0 still adds one copy.
    entry.weight = weight < 1 ? 1 : weight > MaxWeight ? MaxWeight : int(weight);
    return entry;
}

bool CategoryFile::expandsWithinBounds(const QStringList &lines)
{
    // 64-bit sums, so large weights cannot overflow the totals. "Elf\t+3" adds 3 copies and 3 * (3
    // + 2) = 15 characters. The check stops at the first line that crosses a bound.
    qint64 copies = 0;
    qint64 length = 0;
    for (const QString &line : lines) {
        if (isComment(line) || isCategoryLine(line))
            continue;
        const Entry entry = parseEntry(line);
        copies += entry.weight;
        length += entry.weight * (entry.text.size() + EntrySeparator.size());
        if (copies > MaxCopies || length > MaxExpandedLength)
            return false;
    }
    return true;
}

bool CategoryFile::readLines(const QStringList &lines, KeyRule rule, CIDictionary<QVariant> &into)
{
    // Checked before any insert, so a refused set of lines leaves the dictionary unchanged.
    if (!expandsWithinBounds(lines))
        return false;

    // Appending copy by copy to a value that lives in the dictionary would
    // copy the whole growing list each time; a long file would take
    // quadratic time. Each category's copies are gathered here and stored
    // once, with the same result.
    struct Pending
    {
        QString infoKey;
        bool existed = false;
        QStringList copies;
    };
    QList<Pending> pending;
    // Folded keys match the dictionary's case-insensitive lookup, so "Male info" and "male info"
    // gather into one Pending.
    QHash<QString, qsizetype> pendingAt; // case-folded info key -> index

    QString key;
    // Reset at every category line, so a category that appears again later finds its existing
    // Pending and appends to it.
    qsizetype current = -1; // the current category's place in `pending`, once it has an entry
    for (const QString &line : lines) {
        if (isComment(line))
            continue;
        if (isCategoryLine(line)) {
            key = categoryKey(line, rule);
            // The category key is stored as true even when no entry follows it.
            into.insert(key, true);
            current = -1;
            continue;
        }
        if (current < 0) {
            // Entry lines before any category line fall under the empty key, whose info key is "
            // info".
            const QString info = infoKey(key);
            const QString folded = CaseFold::folded(info);
            auto it = pendingAt.constFind(folded);
            if (it == pendingAt.cend()) {
                // existed notes that an earlier read already stored this list, so the final step
                // appends to it instead of replacing it.
                Pending fresh{info, into.hasKey(info), {}};
                // Holds the key's place in the dictionary's order until the
                // gathered list is stored.
                if (!fresh.existed)
                    into.insert(info, QString());
                it = pendingAt.insert(folded, pending.size());
                pending.append(fresh);
            }
            current = *it;
        }
        const Entry entry = parseEntry(line);
        QStringList &copies = pending[current].copies;
        for (int i = 0; i < entry.weight; ++i)
            copies.append(entry.text);
    }

    // A Pending exists only once an entry was seen, so joined is never empty. With "A::B" already
    // stored and copies C, C, the result is "A::B::C::C".
    for (const Pending &category : pending) {
        const QString joined = category.copies.join(EntrySeparator);
        if (category.existed)
            into.insert(category.infoKey, into.value(category.infoKey).toString() + EntrySeparator + joined);
        else
            into.insert(category.infoKey, joined);
    }
    return true;
}

bool CategoryFile::readFile(const QString &path, KeyRule rule, CIDictionary<QVariant> &into)
{
    const TextFile::Read read = TextFile::readDecoded(path, bound(rule));
    // Short-circuits, so readLines runs only on a file that was not refused.
    return read.refusal == TextFile::Refusal::NotRefused && readLines(TextFile::linesOf(read.decoded.text), rule, into);
}

TextFile::Bound CategoryFile::bound(KeyRule rule)
{
    if (rule == KeyRule::FirstLetter)
        return {kindOf(rule), NameMakerMaxBytes, NameMakerMaxLines};
    return {kindOf(rule), InspirationMaxBytes, InspirationMaxLines};
}

void CategoryFile::loadOrReport(const QString &dataFolder, const QString &subfolder, const QString &file, KeyRule rule,
                                const QString &folderMissingMessage, const QString &fileMissingMessage)
{
    const QDir dir(QDir(dataFolder).filePath(subfolder));
    // The data folder and its subfolder are both checked before the file is looked for.
    if (dataFolder.isEmpty() || !QDir(dataFolder).exists() || !dir.exists()) {
        prompts().messageBox(folderMissingMessage);
        return;
    }
    // A folder, a pipe or a device in the file's place is no file to load,
    // as the message says; it is never opened.
    const TextFile::Read read = TextFile::readDecoded(dir.filePath(file), bound(rule));
    // Unreadable and NotAFile share the missing-file message, TooLarge gets the size message, and
    // a file that passes these is read into TEXTHOLDER.
    if (read.refusal == TextFile::Refusal::Unreadable || read.refusal == TextFile::Refusal::NotAFile)
        prompts().messageBox(fileMissingMessage);
    else if (read.refusal == TextFile::Refusal::TooLarge)
        prompts().messageBox(TextFile::tooLargeMessage(file, bound(rule)));
    else if (!readLines(TextFile::linesOf(read.decoded.text), rule, textHolder()))
        prompts().messageBox(tooManyEntriesMessage(file, rule));
}

QString CategoryFile::tooManyEntriesMessage(const QString &file, KeyRule rule)
{
    // Only the file-name part of the path appears in the message.
    return QFileInfo(file).fileName() + QLatin1String(" holds too many entries to be ")
        + TextFile::withArticle(kindOf(rule)) + QLatin1String(" file.");
}

QString CategoryFile::infoKey(const QString &key)
{
    return key + QLatin1String(" info");
}

std::optional<QString> CategoryFile::entryList(const CIDictionary<QVariant> &dictionary, const QString &key)
{
    // A category key alone, stored as true, is not enough; only its info key holds entries.
    const auto value = dictionary.lookup(infoKey(key));
    if (!value)
        return std::nullopt;
    return value->toString();
}

CIDictionary<QVariant> &CategoryFile::textHolder()
{
    return dictionary(globalModule().TEXTHOLDER, "TEXTHOLDER");
}

CIDictionary<QVariant> &CategoryFile::list()
{
    return dictionary(globalModule().LIST, "LIST");
}

void CategoryFile::emptyDictionaries()
{
    // LIST is cleared first; if it is missing, the throw leaves TEXTHOLDER untouched.
    list().clear();
    textHolder().clear();
}

std::optional<QStringList> CategoryFile::listFiles(const QString &folder)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return std::nullopt;
    // Unsorted, because listingOrder sets the order below.
    QStringList found = dir.entryList(QDir::Files, QDir::Unsorted);
    found.removeIf([](const QString &name) { return name.startsWith(QLatin1Char('.')); });
    // Listed as the Game Manager lists its folders.
    QStringList names;
    for (const qsizetype at : CaseFold::listingOrder(found))
        names.append(found.at(at));
    return names;
}

} // namespace brevicor
