#pragma once

#include <QString>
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
};

} // namespace brevicor
