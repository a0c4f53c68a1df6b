#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace brevicor {

// Case folding for comparisons without regard to letter case, exactly as
// QString::toCaseFolded folds. Plain ASCII text, nearly all of it, is folded
// here: the general Unicode folding costs more than the lookup it serves, and
// the generators and the phase engine fold at every draw and every step.
class CaseFold
{
public:
    // The folded text; shares `text` itself when there is nothing to fold.
    static QString folded(const QString &text);

    // The folded text written into `out`, reusing its storage: a loop that
    // folds many short texts for lookups allocates nothing.
    static void foldInto(QStringView text, QString &out);

    // The order in which the program lists file names: letter case and
    // accents aside ("Élfico" before "Tavern Rumors", "b" before "C"), the
    // exact text deciding only between names otherwise alike. The indexes
    // of names, in that order.
    static QList<qsizetype> listingOrder(const QStringList &names);
};

} // namespace brevicor
