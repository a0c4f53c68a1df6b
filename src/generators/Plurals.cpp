#include "generators/Plurals.h"

#include "core/GlobalState.h"
#include "core/Prompts.h"
#include "core/TextFile.h"

#include <QFileInfo>

namespace brevicor {

const QString Plurals::MissingFileMessage = QStringLiteral("The file 'Irregular Plurals' could not be located.\n\n"
                                                           "Please make sure that it is in the Misc Files folder.");

namespace {

bool isVowel(QChar c)
{
    return QStringLiteral("aeiou").contains(c.toLower());
}

} // namespace

QString Plurals::irregularPluralsPath()
{
    return globalModule().paths.besideApplication(QStringLiteral("Data Files/Misc Files/Irregular Plurals"));
}

CIDictionary<QString> Plurals::readIrregular(const QStringList &lines)
{
    CIDictionary<QString> plurals;
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char(':'));
        plurals.insert(fields.at(0), fields.size() > 1 ? fields.at(1) : QString());
    }
    return plurals;
}

QString Plurals::MakePlural(const QString &word)
{
    const QString path = irregularPluralsPath();
    if (!QFileInfo::exists(path)) {
        prompts().messageBox(MissingFileMessage);
    } else {
        // A file that is there but cannot be read, or is no file at all,
        // leaves the rules to decide; one too large says so first.
        const TextFile::Read read = TextFile::readDecoded(path, FileBound);
        if (read.refusal == TextFile::Refusal::TooLarge)
            prompts().messageBox(TextFile::tooLargeMessage(path, FileBound));
        if (read.refusal == TextFile::Refusal::NotRefused) {
            if (const auto plural = readIrregular(TextFile::linesOf(read.decoded.text)).lookup(word))
                return *plural;
        }
    }
    return rulePlural(word);
}

QString Plurals::rulePlural(const QString &word)
{
    if (word.isEmpty())
        return QStringLiteral("s");
    const QChar last = word.back().toLower();
    const QChar before = word.size() > 1 ? word.at(word.size() - 2).toLower() : QChar();
    if (last == QLatin1Char('y')) {
        // "day", "key": a vowel keeps the y; "party": a consonant turns it to "ies".
        if (before.isNull() || isVowel(before))
            return word + QLatin1Char('s');
        return word.chopped(1) + QLatin1String("ies");
    }
    if (last == QLatin1Char('s') || last == QLatin1Char('x'))
        return word + QLatin1String("es");
    if (last == QLatin1Char('h')) {
        // A final "ch" or "sh" is a hiss that needs its own syllable
        // ("churches", "bushes"); other words in "h" ("myths") add "s".
        if (before == QLatin1Char('c') || before == QLatin1Char('s'))
            return word + QLatin1String("es");
        return word + QLatin1Char('s');
    }
    return word + QLatin1Char('s');
}

} // namespace brevicor
