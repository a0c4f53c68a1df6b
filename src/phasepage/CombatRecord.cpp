#include "phasepage/CombatRecord.h"

#include "core/CaseFold.h"
#include "core/FileKindTable.h"
#include "core/GlobalState.h"
#include "core/TextFile.h"
#include "core/WholeNumber.h"
#include "phase/Phases.h"

#include <QFileInfo>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>

namespace brevicor {

namespace {

using Entries = QList<std::pair<QString, QString>>;

// Everything a record holds, read whole before anything is put in place.
struct Content
{
    std::optional<SegmentTime> clock;
    QList<TrackerRow> rows;
    Entries modifiers;
    Entries reminders;
};

const QString ClockMarker = QStringLiteral("PhaseTurn");

// A cell or key that ends in "#" would run into the separator written after
// it ("a#" + "##" reads back as "a" and a "#" in front of the next cell),
// shifting what follows; and a row line holding "##PhaseTurn" would be read
// back as a clock line. A blank after the last "#" (and after any blanks
// that follow it) and a blank in front of a leading "PhaseTurn" (and any
// blanks before it) keep them in place, and the reader takes exactly that
// blank away again: a name is the same name in its row and in its phase
// keys, and what was saved comes back as it was.

// "#" as the last character before any blanks at the end.
bool endsInHash(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return end > 0 && text.at(end - 1) == QLatin1Char('#');
}

// "PhaseTurn" as the first word after any blanks at the start.
bool beginsWithClockMarker(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    return text.mid(start).startsWith(ClockMarker);
}

QString storable(const QString &text)
{
    return endsInHash(text) ? text + QLatin1Char(' ') : text;
}

QString stored(const QString &text)
{
    return text.endsWith(QLatin1Char(' ')) && endsInHash(text) ? text.chopped(1) : text;
}

QString storableCell(const QString &cell)
{
    const QString text = storable(cell);
    return beginsWithClockMarker(text) ? QLatin1Char(' ') + text : text;
}

QString storedCell(const QString &cell)
{
    const bool padded = cell.startsWith(QLatin1Char(' ')) && beginsWithClockMarker(cell);
    return stored(padded ? cell.mid(1) : cell);
}

std::pair<QString, QString> keyAndValue(const QString &line)
{
    const qsizetype at = line.indexOf(CombatRecord::Separator);
    if (at < 0)
        return {stored(line), QString()};
    return {stored(line.left(at)), line.mid(at + CombatRecord::Separator.size())};
}

TrackerRow rowOf(const QString &line)
{
    QStringList cells = line.split(CombatRecord::Separator);
    for (QString &cell : cells)
        cell = storedCell(cell);
    return TrackerRow(cells);
}

// A line with "##PhaseTurn" in it, the clock's mark, that is not a row: a
// row ends in the separator after its last cell, and the clock line in
// "PhaseTurn". A row whose cells make "##PhaseTurn" ("#PhaseTurn" after the
// separator before it) stays a row.
bool isClockLine(const QString &line)
{
    return line.contains(CombatRecord::Separator + ClockMarker) && !line.endsWith(CombatRecord::Separator);
}

// The clock of a "##PhaseTurn" line, each number read by its whole part
// ("12.5" is segment 12), or nothing when it is out of bounds: a clock
// beyond them would be taken into every phase key and step.
std::optional<SegmentTime> clockOf(const QString &line)
{
    const QStringList fields = line.split(CombatRecord::Separator);
    const int segment = wholeNumber(fields.value(0));
    const int turn = wholeNumber(fields.value(1));
    if (segment < 1 || segment > 12 || turn < 0 || turn > 9999)
        return std::nullopt;
    return SegmentTime{segment, turn};
}

std::optional<Content> parse(const QString &text)
{
    // Line ends of any system; "\r" never survives into a cell.
    QStringList lines = TextFile::normalizeLineEnds(text).split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    if (lines.first().right(ClockMarker.size()).compare(ClockMarker, Qt::CaseInsensitive) != 0)
        return std::nullopt;

    enum class Mode { Rows, Keys, Reminders };
    Mode mode = Mode::Rows;
    Content content;
    for (const QString &line : std::as_const(lines)) {
        if (line.compare(CombatRecord::KeysMarker, Qt::CaseInsensitive) == 0) {
            mode = Mode::Keys;
        } else if (line.compare(CombatRecord::RemindersMarker, Qt::CaseInsensitive) == 0) {
            mode = Mode::Reminders;
        } else if (mode == Mode::Keys) {
            content.modifiers.append(keyAndValue(line));
        } else if (mode == Mode::Reminders) {
            auto [id, record] = keyAndValue(line);
            content.reminders.append({id, record.replace(CombatRecord::ReminderLineEnd, QStringLiteral("\n"))});
        } else if (isClockLine(line)) {
            content.clock = clockOf(line);
            if (!content.clock)
                return std::nullopt;
        } else {
            // Missing cells stay empty; anything after the 24th is dropped.
            content.rows.append(rowOf(line));
        }
    }
    return content;
}

CIDictionary<QString> &shared(std::unique_ptr<CIDictionary<QString>> &dictionary)
{
    if (!dictionary)
        dictionary = std::make_unique<CIDictionary<QString>>();
    return *dictionary;
}

} // namespace

QString CombatRecord::write(const Phases &engine, const CIDictionary<QString> &modifiers,
                            const CIDictionary<QString> &reminders)
{
    QStringList lines;
    lines.append(QString::number(engine.CurrentPhase) + Separator + QString::number(engine.CurrentTurn) + Separator +
                 ClockMarker);
    for (const TrackerRow &row : engine.Rows) {
        QString line;
        for (const QString &cell : row.cells())
            line += storableCell(cell) + Separator;
        lines.append(line);
    }
    lines.append(KeysMarker);
    for (const auto &entry : modifiers.entries())
        lines.append(storable(entry.key) + Separator + entry.value);
    lines.append(RemindersMarker);
    for (const auto &entry : reminders.entries()) {
        QString record = TextFile::normalizeLineEnds(entry.value);
        lines.append(storable(entry.key) + Separator + record.replace(QLatin1Char('\n'), ReminderLineEnd));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString CombatRecord::write(const Phases &engine)
{
    const GlobalState &state = globalModule();
    const CIDictionary<QString> none;
    return write(engine, state.PHASEMODIFIERS ? *state.PHASEMODIFIERS : none,
                 state.TIMEDREMINDERS ? *state.TIMEDREMINDERS : none);
}

CombatRecord::LoadResult CombatRecord::load(Phases &engine, const QString &text, const QString &fileName)
{
    const std::optional<Content> content = parse(text);
    if (!content)
        return {Outcome::NotARecord, fileName + NotARecordMessage, {}};

    // The file's combat takes the place of the one held, whole: an event,
    // a reminder, a recorded key or a kept order of the combat before would
    // show in this one and be saved with it.
    GlobalState &state = globalModule();
    CIDictionary<QString> &modifiers = shared(state.PHASEMODIFIERS);
    modifiers.clear();
    // The record keeps no list of recorded keys; without the loaded ones a
    // reset or a cleared event would leave the loaded events in place.
    engine.KeyHolder.clear();
    QSet<QString> recorded;
    for (const auto &[key, value] : content->modifiers) {
        modifiers.insert(key, value);
        const QString folded = CaseFold::folded(key);
        if (!recorded.contains(folded)) {
            recorded.insert(folded);
            engine.KeyHolder.append(key);
        }
    }
    CIDictionary<QString> &reminders = shared(state.TIMEDREMINDERS);
    reminders.clear();
    for (const auto &[id, record] : content->reminders)
        reminders.insert(id, record);
    engine.SortPattern.clear();
    engine.SortPatternMaster.clear();
    // A record whose clock line went unrecognised starts where a new combat
    // does.
    const SegmentTime clock = content->clock.value_or(SegmentTime{12, 0});
    engine.CurrentPhase = clock.segment;
    engine.CurrentTurn = clock.turn;
    // Last, so the host hears of the new rows with everything in place.
    engine.replaceRows(content->rows);
    engine.WhoGoes();
    return {};
}

CombatRecord::LoadResult CombatRecord::loadFile(Phases &engine, const QString &path)
{
    // A line a character, a line for each of their phase keys and one a
    // reminder; the save refuses a combat past it.
    const TextFile::Bound &bound = *FileKindTable::readerBound(FileKindCombatLoad);
    const TextFile::Read read = TextFile::readDecoded(path, bound);
    if (read.refusal != TextFile::Refusal::NotRefused)
        return {Outcome::Unreadable, TextFile::refusalMessage(read.refusal, path, bound), {}};
    LoadResult result = load(engine, read.decoded.text, QFileInfo(path).fileName());
    result.form = {QString(), read.decoded.encoding, read.decoded.lineEnd};
    return result;
}

} // namespace brevicor
