#include "dice/DamageRoll.h"

#include "core/Dice.h"
#include "core/Prompts.h"
#include "core/TextFile.h"
#include "dice/HitLocation.h"

#include <QLocale>

#include <algorithm>
#include <vector>

namespace brevicor {

namespace {

// Totals are kept wide: the adds and the modifier come from captions and can
// be as large as an int, and killing STUN multiplies them.
using Amount = qint64;

QString number(Amount value)
{
    return QString::number(value);
}

// "+2", "-1", and nothing for 0: how a modifier reads after "1d6" or "d6".
QString signedOrNothing(Amount value)
{
    if (value == 0)
        return {};
    return (value > 0 ? QStringLiteral("+") : QString()) + number(value);
}

// BODY of one normal-damage die.
int bodyOf(int face)
{
    return face == 6 ? 2 : (face == 1 ? 0 : 1);
}

// "Body: 12" and the like. A big roll writes tens of thousands of rows from a
// few hundred distinct texts, so each text is made once per value and then
// shared by every row that shows it.
class NumberTexts
{
public:
    NumberTexts() = default;
    NumberTexts(const QString &prefix, const QString &suffix) : m_prefix(prefix), m_suffix(suffix) {}

    QString operator()(Amount value)
    {
        if (value < 0 || value >= CachedValues)
            return make(value);
        if (std::size_t(value) >= m_texts.size())
            m_texts.resize(std::size_t(value) + 1);
        QString &text = m_texts[std::size_t(value)];
        if (text.isNull())
            text = make(value);
        return text;
    }

private:
    // Beyond this the values of one call rarely repeat.
    static constexpr Amount CachedValues = 4096;

    QString make(Amount value) const { return m_prefix + number(value) + m_suffix; }

    QString m_prefix;
    QString m_suffix;
    std::vector<QString> m_texts;
};

// What one roll block rolled.
struct RolledDice
{
    QList<int> dice; // in the order rolled
    Amount total = 0;
    Amount body = 0;
    int halfFace = 0;
    int halfValue = 0;
};

// One call: the multiplier and the location it decides once, and its rows.
class Roller
{
public:
    explicit Roller(const DamageRollSettings &settings) : m_settings(settings) {}

    QList<DiceOutputRow> run();

private:
    void decideMultiplier();
    void prepareTexts();
    const QString &levelCaption(qsizetype level);
    void writeSettingsBlock(int rolls);
    RolledDice rollDice();
    void writeRollBlock(int i);
    void writeExplosion(const RolledDice &rolled);
    void writeDiceRows(QList<int> dice);

    void add(const QString &text, bool bold = false, bool centred = false) { m_rows.append({text, bold, centred}); }
    void addCentred(const QString &text) { add(text, false, true); }
    QString timesMultiplier() const { return QStringLiteral(" (x") + number(m_multiplier) + QLatin1Char(')'); }

    const DamageRollSettings &m_settings;
    Dice m_dice;
    Amount m_multiplier = 1;
    QString m_location;
    QList<DiceOutputRow> m_rows;
    // The texts every roll block repeats; see NumberTexts.
    NumberTexts m_dieTexts;
    NumberTexts m_bodyTexts;
    NumberTexts m_stunTexts;
    QStringList m_levelCaptions;
};

QList<DiceOutputRow> Roller::run()
{
    decideMultiplier();
    prepareTexts();
    const int rolls = m_settings.rollCount();
    // An explosion writes about five rows a die.
    if (m_settings.each && m_settings.direction == EachDirection::Explosion)
        m_rows.reserve(qsizetype(std::max(rolls, 0)) * (qsizetype(std::max(m_settings.diceCount(), 0)) * 5 + 8));
    if (m_settings.settingsBlock)
        writeSettingsBlock(rolls);
    for (int i = 1; i <= rolls; ++i)
        writeRollBlock(i);
    return m_rows;
}

void Roller::decideMultiplier()
{
    const Amount modifier = m_settings.stunModifierValue();
    m_multiplier = std::max<Amount>(m_dice.RollOneDie(6) + modifier, 1);
    if (!m_settings.hitLocations)
        return;
    m_location = HitLocation::choose(m_settings.hitLocationIndex, m_dice);
    // A location replaces the die; it is also allowed to go below 1, so that
    // a hit to the hands with a low modifier can take STUN away.
    m_multiplier = HitLocation::multipliers(m_location).value_or(HitLocation::Multipliers{}).killingStun + modifier + 1;
}

void Roller::prepareTexts()
{
    const auto labelled = [this](const QString &label) { return m_settings.labels ? label : QString(); };
    m_dieTexts = NumberTexts(labelled(QStringLiteral("Die:")), QString());
    m_bodyTexts = NumberTexts(labelled(QStringLiteral("Body: ")), QString());
    m_stunTexts = NumberTexts(labelled(QStringLiteral("Stun: ")), m_settings.killing ? timesMultiplier() : QString());
}

const QString &Roller::levelCaption(qsizetype level)
{
    while (m_levelCaptions.size() <= level) {
        const qsizetype j = m_levelCaptions.size();
        if (j == 0)
            m_levelCaptions.append(QStringLiteral("Center"));
        else if (j == 1)
            m_levelCaptions.append(QStringLiteral("1 Level Out"));
        else
            m_levelCaptions.append(number(j) + QStringLiteral(" Levels Out"));
    }
    return m_levelCaptions.at(level);
}

void Roller::writeSettingsBlock(int rolls)
{
    add(QStringLiteral("Dice Roller Settings"), true, true);
    addCentred(DamageRoll::diceLine(m_settings));
    if (m_settings.each && m_settings.direction == EachDirection::Explosion)
        addCentred(QStringLiteral("Explosion"));
    if (m_settings.killing) {
        addCentred(QStringLiteral("Killing Dice"));
        addCentred(QStringLiteral("1d6") + signedOrNothing(m_settings.stunModifierValue()) +
                   QStringLiteral(" Stun Multiplier Die"));
        addCentred(QStringLiteral(" with x") + number(m_multiplier) + QStringLiteral(" Rolled"));
    }
    if (m_settings.hitLocations) {
        addCentred(QStringLiteral("Hit: ") + m_location);
        if (m_settings.killing) {
            addCentred(QStringLiteral("(Stun Multiplier Modified)"));
        } else {
            const auto multipliers = HitLocation::multipliers(m_location).value_or(HitLocation::Multipliers{});
            addCentred(rolls < 2 ? QStringLiteral("(Roll Not Modified)") : QStringLiteral("(Rolls Not Modified)"));
            addCentred(QStringLiteral("Stun x") + multipliers.normalStun + QStringLiteral("  BODY x") +
                       multipliers.body);
        }
    }
    add(QString());
}

RolledDice Roller::rollDice()
{
    RolledDice rolled;
    const int n = m_settings.diceCount();
    rolled.dice.reserve(std::max(n, 0));
    for (int k = 0; k < n; ++k) {
        const int face = m_dice.RollOneDie(6);
        rolled.dice.append(face);
        rolled.total += face;
        rolled.body += bodyOf(face);
    }
    if (m_settings.halfDie) {
        rolled.halfFace = m_dice.RollOneDie(6);
        rolled.halfValue = (rolled.halfFace + 1) / 2; // halves round up: 1,1,2,2,3,3
        rolled.total += rolled.halfValue;
        if (rolled.halfFace == 6)
            rolled.body += 1;
    }
    rolled.total += m_settings.addsValue();
    return rolled;
}

void Roller::writeRollBlock(int i)
{
    const RolledDice rolled = rollDice();

    if (m_settings.header) {
        if (m_settings.headerSize == HeaderSize::Large)
            add(QStringLiteral("----- Roll #") + number(i) + QStringLiteral(" -----"), true, true);
        else
            add(QStringLiteral("Roll ") + number(i) + QLatin1Char(':'), true);
    }

    // An explosion's first level carries the totals itself.
    const bool totalsRows = !m_settings.each || m_settings.direction == EachDirection::DiceOnly;
    if (totalsRows && m_settings.stunTotal) {
        if (m_settings.killing) {
            add(m_bodyTexts(rolled.total));
            add(m_stunTexts(m_multiplier * rolled.total));
        } else {
            add(m_stunTexts(rolled.total));
        }
    }
    if (totalsRows && m_settings.body && !m_settings.killing)
        add(m_bodyTexts(rolled.body));

    if (m_settings.each) {
        if (m_settings.labels)
            add(QStringLiteral("Each Die"), true, true);
        if (m_settings.direction == EachDirection::Explosion)
            writeExplosion(rolled);
        else
            writeDiceRows(rolled.dice);
    }

    if (m_settings.halfDie) {
        if (m_settings.labels)
            add(QStringLiteral("Half Die: ") + number(rolled.halfFace) + QStringLiteral(" (Value:") +
                number(rolled.halfValue) + QLatin1Char(')'));
        else
            add(number(rolled.halfFace) + QStringLiteral(" (") + number(rolled.halfValue) + QLatin1Char(')'));
    }

    if (m_settings.header || m_settings.labels)
        add(QString());
}

// Each level shows the damage at that distance from the centre and, as its
// die, the one taken off for the next level out.
void Roller::writeExplosion(const RolledDice &rolled)
{
    QList<int> sorted = rolled.dice;
    std::sort(sorted.begin(), sorted.end());
    Amount stun = m_settings.killing ? m_multiplier * rolled.total : rolled.total;
    Amount body = m_settings.killing ? rolled.total : rolled.body;

    for (qsizetype j = 0; j < sorted.size(); ++j) {
        if (!m_settings.labels)
            addCentred(QString());
        else
            add(levelCaption(j), true, true);

        const int die = sorted.at(sorted.size() - 1 - j);
        addCentred(m_dieTexts(die));
        if (m_settings.body)
            addCentred(m_bodyTexts(body));
        if (m_settings.stunTotal)
            addCentred(m_stunTexts(stun));
        add(QString());

        if (m_settings.killing) {
            body -= die;
            stun = m_multiplier * body;
        } else {
            stun -= die;
            body -= bodyOf(die);
        }
    }
}

// Rows of up to ten dice, each die behind one blank, the largest (or, unsorted,
// the last rolled) first.
void Roller::writeDiceRows(QList<int> dice)
{
    if (m_settings.sort)
        std::sort(dice.begin(), dice.end());
    for (qsizetype k = 0; k < dice.size(); ++k) {
        if (k % 10 == 0)
            addCentred(QString());
        m_rows.last().text += QLatin1Char(' ') + number(dice.at(dice.size() - 1 - k));
    }
}

} // namespace

const QString &DamageRoll::limitMessage()
{
    static const QString text = QStringLiteral("Dice and Rolls can each be at most ") + QString::number(MaxCount);
    return text;
}

qsizetype DamageRoll::rowsAtMost(const DamageRollSettings &settings)
{
    // The settings block writes at most eight rows and its blank; a roll
    // block a header, two totals, a label, the half die and a blank around
    // its dice, and the dice at most five rows each as explosion levels
    // (caption, die, BODY, STUN, blank) or ten to a row.
    const qsizetype dice = std::max(settings.diceCount(), 0);
    qsizetype perDice = 0;
    if (settings.each)
        perDice = settings.direction == EachDirection::Explosion ? 5 * dice : (dice + 9) / 10;
    return 9 + qsizetype(std::max(settings.rollCount(), 0)) * (6 + perDice);
}

QString DamageRoll::rowLimitMessage(qsizetype rows)
{
    const QLocale english(QLocale::English);
    return QStringLiteral("One roll can write at most %1 rows, and this one could write %2. "
                          "Roll fewer dice or fewer rolls.")
        .arg(english.toString(MaxRows), english.toString(rows));
}

bool DamageRoll::needsDice(const DamageRollSettings &settings)
{
    return TextFile::numericValue(settings.dice) == 0 && !settings.halfDie;
}

const QString &DamageRoll::zeroDiceMessage()
{
    static const QString text = QStringLiteral("You need to roll some dice");
    return text;
}

const QString &DamageRoll::zeroDiceExplanation()
{
    static const QString text = QStringLiteral("You need either to have:\n"
                                               "1) The Half Die checked OR \n"
                                               "2) A number greater than '0' for the Dice");
    return text;
}

void DamageRoll::showZeroDiceMessage()
{
    Prompts::MessageDialog dialog;
    dialog.icon = Prompts::Icon::Stop;
    dialog.message = zeroDiceMessage();
    dialog.explanation = zeroDiceExplanation();
    dialog.actionCaption = QStringLiteral("OK");
    prompts().messageDialog(dialog);
}

DamageRollResult DamageRoll::roll(const DamageRollSettings &settings, DamageRollTarget target)
{
    if (settings.diceCount() > MaxCount || settings.rollCount() > MaxCount)
        return {{}, limitMessage()};
    if (const qsizetype rows = rowsAtMost(settings); rows > MaxRows)
        return {{}, rowLimitMessage(rows)};
    // The main window's list stays empty, without a draw, when no roll is asked for.
    if (target == DamageRollTarget::MainWindow && settings.rollCount() < 1)
        return {};
    return {Roller(settings).run(), QString()};
}

QString DamageRoll::diceLine(const DamageRollSettings &settings)
{
    QString line;
    if (!settings.halfDie)
        line = settings.dice + QStringLiteral("d6 Rolled");
    else if (TextFile::numericValue(settings.dice) != 0)
        line = settings.dice + QStringLiteral(" 1/2d6 Rolled");
    else
        line = QStringLiteral("1/2d6 Rolled");

    // The adds go behind the first "d6" of the line.
    line.insert(line.indexOf(QStringLiteral("d6")) + 2, signedOrNothing(settings.addsValue()));
    return line;
}

} // namespace brevicor
