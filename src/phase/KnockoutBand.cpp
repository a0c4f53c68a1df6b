#include "phase/KnockoutBand.h"

#include "core/TextFile.h"

namespace brevicor {

KnockoutBand KnockoutBand::forStun(qint64 stun)
{
    // These wordings say "Recovery" where the knock-out check and the
    // Character Actions dialog say otherwise; only the number after "::"
    // (the dialog's row) is shared by all three.
    if (stun > 0)
        return {QString(), QStringLiteral("Normal::0")};
    if (stun > -11)
        return {QStringLiteral("Phase"), QStringLiteral("Knocked Out: Recover Every Phase::10")};
    if (stun > -21)
        return {QStringLiteral("Post"), QStringLiteral("Knocked Out: Recovery Every Post 12::11")};
    if (stun > -31)
        return {QStringLiteral("Minute"), QStringLiteral("Knocked Out: Recovery Every Minute::12")};
    return {QStringLiteral("Never"), QStringLiteral("Knocked Out: Recovery Never Recover::13")};
}

KnockoutBand KnockoutBand::forStunByThresholds(qint64 stun, const std::array<QString, 4> &thresholds)
{
    auto atOrBelow = [stun, &thresholds](int level) {
        return double(stun) <= TextFile::numericValue(thresholds[level]);
    };
    // The deepest level is tested first, so thresholds out of order still
    // give the deepest level they allow.
    if (atOrBelow(3))
        return {QStringLiteral("Never"), QStringLiteral("Knocked Out: Never Recover::13")};
    if (atOrBelow(2))
        return {QStringLiteral("Minute"), QStringLiteral("Knocked Out: Recover Every Minute::12")};
    if (atOrBelow(1))
        return {QStringLiteral("Post"), QStringLiteral("Knocked Out: Recover Post 12::11")};
    if (atOrBelow(0))
        return {QStringLiteral("Phase"), QStringLiteral("Knocked Out: Recover Every Phase::10")};
    return {QString(), QStringLiteral("Normal::0")};
}

} // namespace brevicor
