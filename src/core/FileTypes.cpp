/*
 * Maps file names to registered type names, either by extension or by a whole file name, and
 * separately judges whether a name ends in a plausible extension. registered() builds a fixed
 * table once. typeNameFor scans that table in order and returns the first type that matches.
 * isText reads the resulting name. hasExtension does not use the table; it looks only at the
 * name's last dot and what follows it.
 */
#include "core/FileTypes.h"

#include <QFileInfo>

namespace brevicor::FileTypes {

const QList<FileType> &registered()
{
    // Built once on first call. Order matters because typeNameFor returns the first match: ".pict"
    // is listed under both image types, so "photo.pict" resolves to "image/pict", and only ".mac"
    // reaches "image/x-pict".
    static const QList<FileType> types = {
        {QStringLiteral("text/plain"),
         {QStringLiteral(".txt"), QStringLiteral(".text")},
         QStringLiteral("????"),
         QStringLiteral("TEXT")},
        {QStringLiteral("application/text"),
         {QStringLiteral(".1st"), QStringLiteral(".nfo"), QStringLiteral(".readme"), QStringLiteral("readme")},
         QStringLiteral("text"),
         QStringLiteral("TEXT")},
        {QStringLiteral("image/pict"),
         {QStringLiteral(".pict"), QStringLiteral(".pic"), QStringLiteral(".pct")},
         QStringLiteral("ttxt"),
         QStringLiteral("PICT")},
        {QStringLiteral("image/x-pict"),
         {QStringLiteral(".mac"), QStringLiteral(".pict"), QStringLiteral(".pic"), QStringLiteral(".pct")},
         QStringLiteral("????"),
         QStringLiteral("PICT")},
    };
    return types;
}

QString typeNameFor(const QString &fileName)
{
    // Only the last path component is compared, so folder names never match.
    const QString name = QFileInfo(fileName).fileName();
    for (const FileType &type : registered()) {
        for (const QString &ext : type.extensions) {
            // A dotted entry must end the name and have something before it, so a file named just
            // ".txt" does not match. An undotted entry must be the whole name: "README" matches
            // "readme", but "myreadme" does not.
            const bool matches = ext.startsWith(QLatin1Char('.'))
                                     ? name.endsWith(ext, Qt::CaseInsensitive) && name.size() > ext.size()
                                     : name.compare(ext, Qt::CaseInsensitive) == 0;
            if (matches)
                return type.name;
        }
    }
    return {};
}

bool isText(const QString &fileName)
{
    // Both "text/plain" and "application/text" hold "text"; image types and unmatched names
    // (empty) give false.
    return typeNameFor(fileName).contains(QLatin1String("text"), Qt::CaseInsensitive);
}

bool hasExtension(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A name that is all extension (".profile") is a hidden name instead.
    if (dot <= 0)
        return false;
    // For "Session 3.5" this is "5", all digits, so no letter is found and the result is false.
    // For "Dr. Kane" it is " Kane", whose blank is refused in the loop.
    const QStringView extension = QStringView(name).sliced(dot + 1);
    constexpr qsizetype LongestExtension = 10;
    if (extension.isEmpty() || extension.size() > LongestExtension)
        return false;
    bool letter = false;
    for (const QChar c : extension) {
        // isLetterOrNumber accepts any Unicode letter, so the ASCII test is what keeps accented
        // letters out.
        if (c.unicode() > 0x7F || !c.isLetterOrNumber())
            return false;
        letter = letter || c.isLetter();
    }
    return letter;
}

} // namespace brevicor::FileTypes
