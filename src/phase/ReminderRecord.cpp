#include "phase/ReminderRecord.h"

#include <QStringList>

namespace brevicor {

namespace {
const QChar Separator = QLatin1Char(':');
}

ReminderRecord::ReminderRecord(const QString &frequency, int turn, int segment, const QString &text)
    : frequency(frequency), turnText(QString::number(turn)), segmentText(QString::number(segment)), text(text)
{
}

ReminderRecord ReminderRecord::parse(const QString &record)
{
    ReminderRecord out;
    out.frequency = record.section(Separator, 0, 0);
    out.turnText = record.section(Separator, 1, 1);
    out.segmentText = record.section(Separator, 2, 2);
    // section() to the end keeps the text's own ":" as they stand.
    if (record.count(Separator) >= 3)
        out.text = record.section(Separator, 3);
    return out;
}

QString ReminderRecord::toString() const
{
    return frequency + Separator + turnText + Separator + segmentText + Separator + text;
}

bool ReminderRecord::isOneOff() const
{
    return frequency.compare(QLatin1String("Other..."), Qt::CaseInsensitive) == 0;
}

bool ReminderRecord::isBleeding() const
{
    return frequency.compare(QLatin1String("Bleeding"), Qt::CaseInsensitive) == 0;
}

QString ReminderRecord::cellWithoutId(const QString &cell, const QString &id)
{
    if (id.isEmpty())
        return cell;
    QStringList fields = cell.split(Separator);
    // Taken out by whole field: cutting the first ":" + id out of the text
    // would also cut into a longer id that starts with the same digits.
    // Every copy goes, as the record they name is gone.
    fields.removeAll(id);
    return fields.join(Separator);
}

bool ReminderRecord::cellListsId(const QString &cell, const QString &id)
{
    return !id.isEmpty() && cell.split(Separator).contains(id);
}

} // namespace brevicor
