#pragma once

#include "dice/DiceOutputRow.h"

#include <QList>
#include <QString>

namespace brevicor {

// A combat roll is judged against the attacker's OCV (the highest DCV it
// hits), a skill or activation roll against the value it must not exceed.
enum class QuickRollKind { Combat, Skill };

// What a quick roll reads of the page: the kind (the page keeps it as the
// text of the label above the value, see QuickRoll::kindFromLabel) and the
// value caption's text, shown unchanged and judged by its leading number.
struct QuickRollSettings
{
    QuickRollKind kind = QuickRollKind::Combat;
    QString value = QStringLiteral("8");

    friend bool operator==(const QuickRollSettings &, const QuickRollSettings &) = default;
};

// One 3d6 roll against a value, written as six rows: the title, a blank, the
// value, the roll, a blank and the verdict. A roll of 18 always misses or
// fails and a roll of 3 always hits or succeeds; those verdicts are centred.
class QuickRoll
{
public:
    // The label texts that name the kind: "Attacker's OCV" and
    // "Skill/Activation".
    static const QString &labelFor(QuickRollKind kind);
    // Combat when the label reads "Attacker's OCV" (letter case ignored);
    // any other text is a skill roll.
    static QuickRollKind kindFromLabel(const QString &label);

    // Draws 3d6 from the shared dice (Roll) and judges them.
    static QList<DiceOutputRow> roll(const QuickRollSettings &settings);
    // The rows for a roll already drawn (3..18).
    static QList<DiceOutputRow> rows(const QuickRollSettings &settings, int roll);
};

} // namespace brevicor
