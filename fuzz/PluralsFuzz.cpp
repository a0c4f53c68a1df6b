// The irregular plurals file: each singular gives the plural of its last
// line, letter case ignored, and every word has a plural by the rules.
#include "FuzzSupport.h"

#include "core/TextFile.h"
#include "generators/Plurals.h"

using namespace brevicor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const brevicor::fuzz::ReleaseState release;
    fuzz::freshState();
    const QStringList lines = TextFile::linesOf(fuzz::textOf(data, size));
    const CIDictionary<QString> plurals = Plurals::readIrregular(lines);
    // Each case-folded singular maps to the plural of the last line that names it, because a later
    // insert overwrites an earlier one; this is what readIrregular is expected to agree with.
    QHash<QString, QString> last;
    for (const QString &line : lines) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        const QString singular = colon < 0 ? line : line.left(colon);
        // The plural is the text between the first and second colon, so "ox:oxen:x" gives "oxen",
        // and a line with no colon gives an empty plural.
        const QString plural = colon < 0 ? QString() : line.mid(colon + 1).section(QLatin1Char(':'), 0, 0);
        last.insert(singular.toCaseFolded(), plural);
        const QString ruled = Plurals::rulePlural(singular);
        // For "cat" the rule's plural must begin with "ca" and end in s; an empty singular chops
        // nothing, so only the trailing s is required.
        fuzz::check(ruled.endsWith(QLatin1Char('s')) &&
                        ruled.startsWith(singular.chopped(qMin<qsizetype>(1, singular.size()))),
                    "a plural by the rules keeps the word and ends in s");
    }
    for (const QString &line : lines) {
        // Taking the first section yields the same singular as left(colon), or the whole line when
        // it has no colon.
        const QString singular = line.section(QLatin1Char(':'), 0, 0);
        fuzz::check(plurals.value(singular) == last.value(singular.toCaseFolded()),
                    "a singular gives the plural of its last line");
    }
    return 0;
}
