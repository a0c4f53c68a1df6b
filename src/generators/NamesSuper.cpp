// Super names: two words, and with "Modify Names" one of ten styles that
// reshape them.
#include "generators/Names.h"

#include "generators/EntryDraw.h"

#include <QStringList>

#include <functional>

namespace brevicor {

// Pairs of "find-replace" separated by "::". Each pair is split at its first "-", and respelled
// tries the pairs in this order.
const QString Names::SpellingSwaps = QStringLiteral(
    "ca-ka::sc-sk::co-ko::ce-se::cy-si::cr-kr::ci-cy::ck-cke::nk-nke::blue-bleu::ight-ite::x-ks::pph-f::ph-f::"
    "sion-shon::tion-shon::ze-xe::tch-ch::ture-chure::ic-ik::ac-ak::ec-ek::oc-ok::uc-uk");
// suffixed clamps its roll to 6, so a suffix added past the sixth would never be picked.
const QString Names::Suffixes = QStringLiteral("oid:ian:ia:ic:ium:on");

namespace {

// Removes only the first occurrence, so "Ultra-Mega-Man" loses just its first hyphen.
QString withoutFirst(QString text, QChar c)
{
    const qsizetype at = text.indexOf(c);
    if (at >= 0)
        text.remove(at, 1);
    return text;
}

bool aboveHalf()
{
    return EntryDraw::rollOneDie(100) > 50;
}

// Every blank-separated word with its first letter in capitals and the rest
// in small letters.
QString titleCase(const QString &text)
{
    QStringList words = text.split(QLatin1Char(' '));
    for (QString &word : words)
        if (!word.isEmpty())
            word = word.left(1).toUpper() + word.mid(1).toLower();
    return words.join(QLatin1Char(' '));
}

// Redraws while the words do not suit the style; a file without a suitable
// word would otherwise keep the run going for ever, so after MaxRedraws
// tries the last draw stands.
void redrawWhile(const std::function<bool()> &unsuitable, const std::function<void()> &redraw)
{
    for (int tries = 0; tries < Names::MaxRedraws && unsuitable(); ++tries)
        redraw();
}

bool shortOrMarked(const QString &word)
{
    return word.size() < 4 || word.contains(QLatin1Char('-')) || word.contains(QLatin1Char('.'));
}

QString suffixed(const QString &kind, const QString &first, QString second)
{
    // A final vowel is dropped before the suffix: "Nova" with "ic" gives "Novic".
    if (!second.isEmpty() && QStringLiteral("aeiouy").contains(second.back().toLower()))
        second.chop(1);
    const QStringList suffixes = Names::Suffixes.split(QLatin1Char(':'));
    const QString suffix = suffixes.at(qBound(1, EntryDraw::rollOneDie(int(suffixes.size())), 6) - 1);
    QString name = aboveHalf() ? second + suffix : first + QLatin1Char(' ') + second + suffix;
    name = withoutFirst(withoutFirst(name, QLatin1Char('-')), QLatin1Char('.'));
    // Team names become plural with a plain "s" after the suffix.
    if (kind.compare(QLatin1String("Team Names"), Qt::CaseInsensitive) == 0)
        name += QLatin1Char('s');
    return name;
}

QString respelled(const QString &first, const QString &second)
{
    QString name = withoutFirst(first + QLatin1Char(' ') + second, QLatin1Char('-'));
    const QStringList swaps = Names::SpellingSwaps.split(QLatin1String("::"));
    for (const QString &swap : swaps) {
        const QString find = swap.section(QLatin1Char('-'), 0, 0);
        // Each swap changes only the first match, found without regard to case, and the whole name
        // is then title-cased again: "Cyber Shock" turns into "Siber Shock" by the "cy-si" pair.
        const qsizetype at = name.indexOf(find, 0, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        name = titleCase(name.replace(at, find.size(), swap.section(QLatin1Char('-'), 1, 1)));
        // After a swap that applies, three rolls in four stop here; otherwise the next pairs are
        // tried on the changed name.
        if (EntryDraw::rollOneDie(100) <= 75)
            break;
    }
    return name;
}

} // namespace

QString Names::MakeSuperName(const QString &kind, bool vary)
{
    const int style = vary ? EntryDraw::rollOneDie(10) : 0;
    const QString firstKey = QStringLiteral("1");
    const QString secondKey = QStringLiteral("2");
    // Both words are drawn before the style is applied, so every style uses these two draws even
    // when it shows only one word.
    QString first = GetName(firstKey);
    QString second = GetName(secondKey);
    const auto drawBoth = [&] {
        first = GetName(firstKey);
        second = GetName(secondKey);
    };

    switch (style) {
    case 1:
        return withoutFirst(QStringLiteral("The ") + second, QLatin1Char('-'));
    case 2:
        return suffixed(kind, first, second);
    case 3:
        redrawWhile([&] { return shortOrMarked(first) || shortOrMarked(second); }, drawBoth);
        return second + QLatin1Char(' ') + first;
    case 4: {
        // The first word must have four to six characters and no hyphen or point; "Titan" then
        // gives "T.I.T.A.N.".
        redrawWhile([&] { return shortOrMarked(first) || first.size() > 6; }, [&] { first = GetName(firstKey); });
        QString acronym;
        for (const QChar c : first) {
            acronym += c.toUpper();
            acronym += QLatin1Char('.');
        }
        return acronym;
    }
    case 5: {
        // Two separate rolls: one picks the word, the other decides whether "The " goes in front.
        QString word = withoutFirst(aboveHalf() ? first : second, QLatin1Char('-'));
        if (aboveHalf())
            word.prepend(QLatin1String("The "));
        return word;
    }
    case 6:
        redrawWhile(
            [&] {
                // Together the words need at least nine characters, and a first word holding "Mr"
                // in any case is redrawn.
                return first.size() + second.size() < 9 || first.contains(QLatin1String("Mr"), Qt::CaseInsensitive);
            },
            drawBoth);
        return respelled(first, second);
    // No variation, or a style roll of 7 to 10, keeps the plain pairing below.
    default:
        break;
    }
    if (kind.compare(QLatin1String("Occupations"), Qt::CaseInsensitive) == 0)
        return first + QLatin1String(" -- (Impression: ") + second + QLatin1Char(')');
    // A first word with a hyphen anywhere in it is joined to the second without a blank.
    if (first.contains(QLatin1Char('-')))
        return first + second;
    return first + QLatin1Char(' ') + second;
}

} // namespace brevicor
