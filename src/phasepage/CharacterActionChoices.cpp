#include "phasepage/CharacterActionChoices.h"

namespace brevicor {

namespace {

constexpr Qt::CaseSensitivity CI = Qt::CaseInsensitive;

// The text from its third character on: the blank after "--" and the rest.
QString afterDashes(const QString &text)
{
    return text.mid(2);
}

} // namespace

const QStringList &CharacterActionChoices::rows()
{
    // "-- Never Recover " ends in a blank, and so does the state it writes.
    static const QStringList list = {
        QStringLiteral("Normal"),
        QString(),
        QStringLiteral("Recovering"),
        QStringLiteral("No Recovery"),
        QString(),
        QStringLiteral("Stunned"),
        QStringLiteral("-- Has Not Acted"),
        QStringLiteral("-- Has Already Acted"),
        QString(),
        QStringLiteral("Knocked Out"),
        QStringLiteral("-- Recover Every Phase"),
        QStringLiteral("-- Recover Every Post 12"),
        QStringLiteral("-- Recover Every Minute"),
        QStringLiteral("-- Never Recover "),
        QString(),
        QStringLiteral("Abort"),
        QString(),
        QStringLiteral("Hold"),
        QStringLiteral("-- Full Phase"),
        QStringLiteral("-- Half Phase"),
        QString(),
        QStringLiteral("Haymaker"),
    };
    return list;
}

QString CharacterActionChoices::text(int row)
{
    return row >= 0 && row < rowCount() ? rows().at(row) : QString();
}

bool CharacterActionChoices::isGroupText(const QString &text)
{
    return text.contains(QLatin1String("Knocked"), CI) || text.contains(QLatin1String("Stunned"), CI) ||
           text.contains(QLatin1String("Hold"), CI);
}

bool CharacterActionChoices::isChoiceText(const QString &text)
{
    return !text.isEmpty() && !isGroupText(text);
}

QString CharacterActionChoices::changingTo(const QString &text)
{
    // "Recover " with its blank, so that "Recovering" stays a plain choice.
    if (text.contains(QLatin1String("Recover "), CI))
        return QLatin1String("Knocked Out: ") + afterDashes(text);
    if (text.contains(QLatin1String("Phase"), CI))
        return QLatin1String("Hold:") + afterDashes(text);
    if (text.contains(QLatin1String("Acted"), CI))
        return QLatin1String("Stunned:") + afterDashes(text);
    return text;
}

int CharacterActionChoices::preselectedRow(int listIndex, const QString &state)
{
    // Blanks and letter case aside: the knock-out check writes its states
    // with one blank after the colon where a choice gives two.
    const QString wanted = state.simplified();
    auto writes = [&wanted](int row) {
        const QString choice = text(row);
        return isChoiceText(choice) && changingTo(choice).simplified().compare(wanted, CI) == 0;
    };
    if (writes(listIndex))
        return listIndex;
    for (int row = 0; row < rowCount(); ++row)
        if (writes(row))
            return row;
    return isChoiceText(text(listIndex)) ? listIndex : 0;
}

} // namespace brevicor
