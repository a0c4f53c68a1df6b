#include "phase/KnockoutBand.h"

#include "core/TextFile.h"
#include "phase/TrackerRow.h"

namespace brevicor {

namespace {

const std::array<QString, 4> KindWords = {QStringLiteral("Phase"), QStringLiteral("Post"), QStringLiteral("Minute"),
                                          QStringLiteral("Never")};

} // namespace

KnockoutBand KnockoutBand::forStun(qint64 stun, const std::array<QString, 4> &thresholds)
{
    // The deepest level is tested first, so thresholds out of order still
    // give the deepest level they allow.
    for (int level = int(thresholds.size()) - 1; level >= 0; --level)
        if (double(stun) <= TextFile::numericValue(thresholds[level]))
            return {level, KindWords[level]};
    return {};
}

QString KnockoutBand::checkState() const
{
    static const std::array<QString, 4> texts = {
        QStringLiteral("Knocked Out: Recover Every Phase::10"), QStringLiteral("Knocked Out: Recover Post 12::11"),
        QStringLiteral("Knocked Out: Recover Every Minute::12"), QStringLiteral("Knocked Out: Never Recover::13")};
    return knockedOut() ? texts[level] : TrackerRow::NormalState;
}

QString KnockoutBand::recoveryState() const
{
    // These wordings say "Recovery" where the knock-out check and the
    // Character Actions dialog say otherwise; saved combats hold them.
    static const std::array<QString, 4> texts = {QStringLiteral("Knocked Out: Recover Every Phase::10"),
                                                 QStringLiteral("Knocked Out: Recovery Every Post 12::11"),
                                                 QStringLiteral("Knocked Out: Recovery Every Minute::12"),
                                                 QStringLiteral("Knocked Out: Recovery Never Recover::13")};
    return knockedOut() ? texts[level] : TrackerRow::NormalState;
}

} // namespace brevicor
