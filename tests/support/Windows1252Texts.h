#pragma once

#include <QString>

#include <ostream>

namespace brevicor::test {

// Texts left in a file read as Windows-1252 after an edit. In that encoding
// some of them are bytes that are also valid UTF-8, or that begin with a
// byte-order mark, and the reader would take them for another text.
struct Windows1252Text
{
    const char *name;
    QString text;
    // Whether its Windows-1252 bytes read back as another text: as the whole
    // file, and anywhere in it (a mark counts only at the start).
    bool otherAsWhole;
    bool otherAnywhere;
};

inline void PrintTo(const Windows1252Text &text, std::ostream *out)
{
    *out << text.name;
}

inline const Windows1252Text windows1252Texts[] = {
    // A capital accented letter, x or sharp s, then one of the typographic
    // characters: two bytes that UTF-8 reads as one letter ("CAF\u0245").
    {"AccentAndEllipsis", QStringLiteral("CAF\u00C9\u2026"), true, true},
    {"AccentAndQuote", QStringLiteral("ANDR\u00C9\u2019S"), true, true},
    {"TimesAndHalf", QStringLiteral("STUN \u00D7\u00BD"), true, true},
    {"UmlautAndDash", QStringLiteral("\u00D6\u2013"), true, true},
    {"SharpSAndQuote", QStringLiteral("GRO\u00DF\u201D"), true, true},
    // A small accented letter and two more: three bytes, one UTF-8 letter.
    {"ThreeBytes", QStringLiteral("\u00E4\u20AC\u2122"), true, true},
    // Bytes that are no UTF-8 whatever follows: they stay as they were.
    {"AccentAlone", QStringLiteral("Caf\u00E9 Ren\u00E9"), false, false},
    {"NeverALeadingByte", QStringLiteral("\u00C0\u2026"), false, false},
    // The byte-order marks of UTF-16, at the start of a file only.
    {"LittleEndianMark", QStringLiteral("\u00FF\u00FE Villains"), true, false},
    {"BigEndianMark", QStringLiteral("\u00FE\u00FF Villains"), true, false},
};

} // namespace brevicor::test
