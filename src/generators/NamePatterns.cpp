/*
 * Keeps each item kind's built-in name templates as a fixed array of C strings and hands them out
 * as one string per kind, with the templates joined by "::". A table pairs each kind's name with a
 * function that joins its array, so a list is built only when its kind is asked for, and is built
 * afresh on each request. patternList finds a kind in that table without regard to case, and kinds
 * lists the table's names in table order, so one row added to the table makes a kind both offered
 * and usable.
 */
#include "generators/NamePatterns.h"

namespace brevicor {

namespace {

// What each letter stands for is the business of the kind's category file;
// a letter the file does not define stays in the name as it is.
const char *const deathtraps[] = {
    "The I",
    "The D I",
};

// Only a word whose first character is a key of the loaded file gets filled. The parentheses here
// therefore stay as written unless the file has a key for "(" or ")", and "a.k.a." stays unless
// its first letter is a key.
const char *const gadgets[] = {
    "D D P E ( a.k.a. The I )",   "D E ( a.k.a. The I )",       "D E P E ( a.k.a. The I )",
    "D I ( a.k.a. The I )",       "D I D P E ( a.k.a. The I )", "D I D P I ( a.k.a. The I )",
    "D I I P E ( a.k.a. The I )", "D I O E ( a.k.a. The I )",   "D I O P E ( a.k.a. The I )",
    "D I O P I ( a.k.a. The I )", "D O D ( a.k.a. The I )",     "D O E ( a.k.a. The I )",
    "D O I ( a.k.a. The I )",     "D O I ( a.k.a. The I )",     "D O P E ( a.k.a. The I )",
    "D O P I ( a.k.a. The I )",   "D P D E ( a.k.a. The I )",   "D P D I E ( a.k.a. The I )",
    "D P D P E ( a.k.a. The I )", "D P D P I ( a.k.a. The I )", "D P I E ( a.k.a. The I )",
    "D P I I E ( a.k.a. The I )", "D P I I I ( a.k.a. The I )", "D P I P E ( a.k.a. The I )",
    "D P I P I ( a.k.a. The I )", "D P O ( a.k.a. The I )",     "D P O E ( a.k.a. The I )",
    "D P O I ( a.k.a. The I )",   "D P O I E ( a.k.a. The I )", "D P O I I ( a.k.a. The I )",
    "D P O P E ( a.k.a. The I )", "D P O P I ( a.k.a. The I )", "D P O P O ( a.k.a. The I )",
    "O E E ( a.k.a. The I )",     "O E I ( a.k.a. The I )",     "O E P E ( a.k.a. The I )",
    "O E P I ( a.k.a. The I )",   "O I ( a.k.a. The I )",       "O P D ( a.k.a. The I )",
    "O P I ( a.k.a. The I )",     "O P O ( a.k.a. The I )",     "P E ( a.k.a. The I )",
    "P I ( a.k.a. The I )",       "P O ( a.k.a. The I )",       "P O E E ( a.k.a. The I )",
    "P O E I ( a.k.a. The I )",   "P O E I I ( a.k.a. The I )", "P O E P E ( a.k.a. The I )",
    "P O E P I ( a.k.a. The I )", "P O E P O ( a.k.a. The I )", "P O I ( a.k.a. The I )",
    "P O O E ( a.k.a. The I )",   "P O O I ( a.k.a. The I )",
};

// Filling replaces only a word's first character, so whatever follows it stays: with a B entry
// "Dragon", the word "B's" becomes "Dragon's".
const char *const magicItems[] = {
    "B E I",          "B E I of D E",
    "B E I of D M",   "B E I of E",
    "B E I of M",     "B E I of M E",
    "B's D I",        "B's D I of D E",
    "B's D I of D M", "B's D I of E",
    "B's D I of M",   "B's D I of M E",
    "B's E I",        "B's E I of D E",
    "B's E I of D M", "B's E I of E",
    "B's E I of M",   "B's E I of M E",
    "B's I",          "B's I of D E",
    "B's I of D M",   "B's I of E",
    "B's I of M",     "B's I of M E",
    "D B's I",        "D B's I of D E",
    "D B's I of D M", "D B's I of E",
    "D B's I of M",   "D B's I of M E",
    "D E I",          "D E I of D E",
    "D E I of D M",   "D E I of E",
    "D E I of M",     "D E I of M E",
    "D E I of the B", "D I",
    "D I of D E",     "D I of D M",
    "D I of E",       "D I of M",
    "D I of M E",     "D I of the B",
    "D M I",          "D M I of D E",
    "D M I of D M",   "D M I of E",
    "D M I of M",     "D M I of M E",
    "D M I of the B", "E I",
    "E I of B E",     "E I of D E",
    "E I of D M",     "E I of E",
    "E I of M",       "E I of M E",
    "I of B E",       "I of D E",
    "I of D M",       "I of E",
    "I of M",         "I of M E",
    "I of the B",     "M E I",
    "M E I of D E",   "M E I of D M",
    "M E I of E",     "M E I of M",
    "M E I of M E",   "M I",
    "M I of D E",     "M I of D M",
    "M I of E",       "M I of M",
    "M I of M E",     "M I of the B",
};

// A word such as "Oplural" first loses its "plural" and then has its letter replaced by the plural
// of the drawn entry. Punctuation after a letter survives the same way, so "B," keeps its comma
// after the entry.
const char *const taverns[] = {
    "The B L",
    "The B and B",
    "The B and O",
    "The B and the B",
    "The B and the N Bplural",
    "The B and the N Oplural",
    "The B and the O",
    "The B and the Oplural",
    "The B's B",
    "The B's O",
    "The B's O and O",
    "The B's O and the N D Oplural",
    "The B's O and the N Oplural",
    "The B's Oplural",
    "The B's Oplural and the Oplural",
    "The B, B, and O",
    "The B, B, and the O",
    "The B, O, and B",
    "The B, O, and O",
    "The B, O, and the B",
    "The B, O, and the O",
    "The Bplural L",
    "The D B",
    "The D B L",
    "The D B and the D B",
    "The D B and the D O",
    "The D B and the O",
    "The D B's L",
    "The D B's O",
    "The D B's O and the N D Oplural",
    "The D B's O and the N Oplural",
    "The D B's Oplural",
    "The D Bplural",
    "The D L",
    "The D O",
    "The D O L",
    "The D O and B",
    "The D O and O",
    "The D O and the B",
    "The D O and the D B",
    "The D O and the D O",
    "The D O and the O",
    "The D O of the B",
    "The D O of the D B",
    "The D O's L",
    "The D Oplural",
    "The D Oplural of the B",
    "The D Oplural of the B",
    "The L of the B",
    "The L of the Bplural",
    "The L of the D B",
    "The L of the D Bplural",
    "The L of the D O",
    "The L of the D Oplural",
    "The L of the N Bplural",
    "The L of the O",
    "The L of the Oplural",
    "The N Bplural D L",
    "The N Bplural L",
    "The N D Bplural",
    "The N D Bplural L",
    "The N D Oplural",
    "The N D Oplural of the B",
    "The N D Oplural's L",
    "The N Oplural",
    "The N Oplural L",
    "The N Oplural of the B",
    "The O",
    "The O and O",
    "The O and the B",
    "The O of the B",
    "The O's L",
    "The O, B, and B",
    "The O, B, and O",
    "The O, B, and the B",
    "The O, B, and the O",
    "The O, O and B",
    "The O, O, and the B",
    "The Oplural",
    "The Oplural L",
    "The Oplural and Oplural",
    "The Oplural of the B",
};

// The fixed words "the", "of" and "and" are never filled, whatever the case of their letters. So
// "The" stays at the front even when the file has a T key, while a lone "T" is filled.
const char *const dimensions[] = {
    "The D L",
    "The D L of T",
    "The D L of the B",
    "The D L of the D B",
    "The L of T",
    "The L of the B",
    "The L of the D B",
    "The N D Lplural",
    "The N D Lplural of T",
    "The N D Lplural of the B",
    "The N D Lplural of the B",
    "The N D Lplural of the D B",
    "The N D Lplural of the D B",
    "The N Lplural",
    "The N Lplural of T",
    "The N Lplural of the B",
    "The N Lplural of the D B",
    "The P D L",
    "The P D L of T",
    "The P D L of the B",
    "The P D L of the D B",
    "The P L",
    "The P L of T",
    "The P L of the B",
    "The P L of the D B",
};

// Each letter word is drawn on its own, and every entry drawn is marked as produced. So each later
// "T" in "The Iplural of T, T, and T" is drawn with the earlier ones already marked.
const char *const questItems[] = {
    "The B's D I and D I of T",
    "The B's D I and I of T",
    "The B's D I of T",
    "The B's D Iplural of T",
    "The B's I and I of T",
    "The B's I of T",
    "The B's Iplural of T",
    "The D B's D I of T",
    "The D B's D I of T and T",
    "The D B's D Iplural of T",
    "The D B's D Iplural of T and T",
    "The D B's I of T",
    "The D B's I of T and T",
    "The D B's Iplural of T",
    "The D B's Iplural of T and T",
    "The D I and I of T",
    "The D I and the D I of T",
    "The D I and the I of T",
    "The D I of T",
    "The D I of the B",
    "The D Iplural of T",
    "The D Iplural of T and T",
    "The D Iplural of T, T, T, T, and T",
    "The D Iplural of T, T, T, and T",
    "The D Iplural of T, T, and T",
    "The D T I",
    "The I and I of T",
    "The I and the I of T",
    "The I of T",
    "The I of T and T",
    "The I of the B",
    "The I of the D B",
    "The Iplural of T",
    "The Iplural of T and T",
    "The Iplural of T, T, T, T, and T",
    "The Iplural of T, T, T, and T",
    "The Iplural of T, T, and T",
    "The Iplural of the B",
    "The Iplural of the D B",
    "The N D Iplural of T",
    "The N D Iplural of T and T",
    "The N D Iplural of the B",
    "The N D Iplural of the B",
    "The N D Iplural of the D B",
    "The N D P of the D I of T",
    "The N D P of the D I of T and T",
    "The N D P of the I of T",
    "The N Iplural of T",
    "The N Iplural of T and T",
    "The N Iplural of the B",
    "The N Iplural of the D B",
    "The N P of the D I",
    "The N P of the D I of T and T",
    "The N P of the I of T",
};

// Every word of these templates is a single letter, so a name here is made wholly of entries one
// blank apart, except for letters the file lacks.
const char *const spaceEvents[] = {
    "D D O", "D D O O", "D D O P O", "D D P O",   "D D P O O",   "D D P O P O", "D O",       "D O D O", "D O D P O",
    "D O O", "D O P O", "D P O",     "D P O D O", "D P O D P O", "D P O O",     "D P O P O", "O D O",   "O D P O",
    "O O",   "O P O",   "P O",       "P O D O",   "P O D P O",   "P O O",       "P O P O",
};

// The shortest templates here are a single word, so a ship name may be nothing but one drawn
// entry.
const char *const ships[] = {
    "B",       "B N",       "B O",       "B's B",   "B's O",   "O",         "O B",       "O N",
    "O's B",   "O's O",     "P N",       "P N",     "P's B",   "P's O",     "The B",     "The B N",
    "The B O", "The B's B", "The B's O", "The D B", "The D N", "The D O",   "The O",     "The O B",
    "The O N", "The O's B", "The O's O", "The P",   "The P N", "The P's B", "The P's O",
};
// The array's length is deduced from its type, so each list can grow or shrink without a count
// written anywhere. Each template is read as Latin-1, which covers the plain ASCII text used here.
template <std::size_t N> QString joined(const char *const (&patterns)[N])
{
    QStringList list;
    for (const char *pattern : patterns)
        list.append(QString::fromLatin1(pattern));
    // No separator follows the last template: the two deathtraps give "The I::The D I".
    return list.join(QLatin1String("::"));
}

// One row of the kind table: the kind's name as shown to callers, and the function that builds its
// joined list.
struct KindPatterns
{
    const char *kind;
    // A plain function pointer: the table's lambdas capture nothing, so each converts to one and
    // the table can stay a constant array.
    QString (*list)();
};

// Space weapons are named like super-hero gadgets.
const KindPatterns kindTable[] = {
    {"Deathtraps", [] { return joined(deathtraps); }},    {"Gadget Names", [] { return joined(gadgets); }},
    {"Magic Items", [] { return joined(magicItems); }},   {"Tavern Names", [] { return joined(taverns); }},
    {"Dimensions", [] { return joined(dimensions); }},    {"Quest Items", [] { return joined(questItems); }},
    {"Space Events", [] { return joined(spaceEvents); }}, {"Ship Names", [] { return joined(ships); }},
    {"Weapon Names", [] { return joined(gadgets); }},
};

} // namespace

// Walks the table in order and returns the list of the first kind whose name matches, ignoring
// case, so "tavern names" finds "Tavern Names".
QString NamePatterns::patternList(const QString &kind)
{
    for (const KindPatterns &entry : kindTable)
        if (kind.compare(QLatin1String(entry.kind), Qt::CaseInsensitive) == 0)
            return entry.list();
    // An empty string for an unknown kind, which MakePattern takes to mean no templates and turns
    // into an empty name.
    return QString();
}

// The names come from the same table that patternList searches, so every kind listed here has
// templates.
QStringList NamePatterns::kinds()
{
    QStringList out;
    for (const KindPatterns &entry : kindTable)
        out.append(QLatin1String(entry.kind));
    return out;
}

} // namespace brevicor
