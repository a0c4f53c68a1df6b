#pragma once

#include <QString>

namespace brevicor {

// How the importer reads one line of a character-export file. Every search
// ignores letter case, since the outside program's spelling is not ours to
// fix.
class ExportLine
{
public:
    // Field n (from 1) of the TAB-separated line; empty when there is none.
    static QString field(const QString &line, int n);

    static bool contains(const QString &text, const QString &part);

    // The text before the first occurrence of part: all of it when part does
    // not occur.
    static QString before(const QString &text, const QString &part);
    // The text after the first occurrence of part: nothing when part does not
    // occur.
    static QString after(const QString &text, const QString &part);

    // The second of "20/23" style values: what lies between the first and the
    // second "/", all the rest when there is one "/", nothing without one.
    static QString afterSlash(const QString &text);

    // A field's value as the filters take it: when the line holds a "/"
    // anywhere, the part after the field's first "/"; otherwise the field.
    static QString slashValue(const QString &line, int n);

    // The last blank-separated word (empty when the text ends with a blank).
    static QString lastWord(const QString &text);
    // The first blank-separated word.
    static QString firstWord(const QString &text);
};

} // namespace brevicor
