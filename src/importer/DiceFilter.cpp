/*
 * Turns the text of a character export into rows of a dice table in two passes. classify picks the
 * lines that can become rows and takes the character's OCV, ECV and STR dice from the other lines.
 * Each picked line then becomes a row that starts from RowDefaults and is filled by the reader for
 * its kind: skill, talent, roll line, or power with dice. The second pass depends on the first,
 * because a row's default aim is the OCV, mental powers use the ECV, and hand-to-hand attacks add
 * the STR dice, all gathered before any row is built.
 */
#include "importer/DiceFilter.h"

#include "core/TextFile.h"
#include "importer/ExportFile.h"
#include "importer/ExportLine.h"

#include <QRegularExpression>

#include <cmath>

namespace brevicor {

namespace {

using EL = ExportLine;

const QString True = QStringLiteral("true");
const QString False = QStringLiteral("false");
const QString SkillMark = QStringLiteral("Skill: ");
const QString TalentMark = QStringLiteral("Talent: ");
const QString RollMark = QStringLiteral("Roll\t");

// Searched in this order; a later name found in a line wins.
const QStringList PowerNames = {
    QStringLiteral("Absorption"),
    QStringLiteral("Aid"),
    QStringLiteral("Dispel"),
    QStringLiteral("Drain"),
    QStringLiteral("Ego Attack"),
    QStringLiteral("Energy Blast"),
    QStringLiteral("Entangle"),
    QStringLiteral("Flash"),
    QStringLiteral("Hand-To-Hand Attack"),
    QStringLiteral("Healing"),
    QStringLiteral("Images"),
    QStringLiteral("Luck"),
    QStringLiteral("Mental Illusions"),
    QStringLiteral("Mind Control"),
    QStringLiteral("Mind Scan"),
    QStringLiteral("Succor"),
    QStringLiteral("Suppress"),
    QStringLiteral("Telepathy"),
    QStringLiteral("Transfer"),
    QStringLiteral("Transform"),
};

// Powers aimed with the ECV rather than the OCV.
const QStringList MentalPowers = {
    QStringLiteral("Ego Attack"), QStringLiteral("Mental Illusions"), QStringLiteral("Mind Control"),
    QStringLiteral("Mind Scan"),  QStringLiteral("Telepathy"),
};

// Only these talents become rows; a line naming any other talent is dropped.
const QStringList TalentNames = {
    QStringLiteral("Combat Sense"),
    QStringLiteral("Danger Sense"),
    QStringLiteral("Universal Translator"),
};

// Cells 2..15 of a fresh row: 3 dice, one roll, no modifiers, every output
// but the single dice, an attack.
const QStringList RowDefaults = {
    QStringLiteral("3"),
    QStringLiteral("1"),
    QStringLiteral("0"),
    QStringLiteral("-1"),
    False,
    False,
    True,
    True,
    False,
    True,
    True,
    QStringLiteral("0"),
    QStringLiteral("0"),
    QStringLiteral("0"),
};

double value(const QString &text)
{
    return TextFile::numericValue(text);
}

QString number(double v)
{
    return TextFile::decimalText(v);
}

// What pass 1 leaves for pass 2: the lines to turn into rows, in file order, and the OCV and ECV
// from the last line that names each, plus the STR dice.
struct Gathered
{
    QStringList taken;
    QString ocv;
    QString ecv;
    QString strDice;
};

// Pass 1: the lines that become rows, and the character's OCV, ECV and STR.
Gathered classify(const QStringList &lines)
{
    Gathered g;
    for (const QString &line : lines) {
        if (EL::contains(line, QStringLiteral("d6"))) {
            // Combined powers and totals would give the dice of only one part.
            if (!EL::contains(line, QStringLiteral("plus")) && !EL::contains(line, QStringLiteral("(Total: ")))
                g.taken.append(line);
        } else if (EL::contains(line, SkillMark) || EL::contains(line, TalentMark)) {
            g.taken.append(line);
        } else if (EL::contains(line, RollMark)) {
            // A roll line with a slash is kept as its first field, a tab and the text after the
            // slash.
            if (line.contains(QLatin1Char('/')))
                g.taken.append(EL::field(line, 1) + QLatin1Char('\t') + EL::afterSlash(line));
            else
                g.taken.append(line);
        } else if (EL::contains(line, QStringLiteral("OCV:"))) {
            g.ocv = EL::slashValue(line, 2);
        } else if (EL::contains(line, QStringLiteral("ECV:"))) {
            g.ecv = EL::slashValue(line, 2);
        } else if (EL::contains(line, QStringLiteral("\tSTR"))) {
            g.strDice = DiceFilter::strDice(EL::field(line, 1), g.strDice);
        }
    }
    return g;
}

// The row's name; a mental power found by its own name is aimed with the ECV.
QString nameFor(const QString &line, const QString &ecv, QString &cv)
{
    // A " - " in the line wins over a colon, and either gives the name before it. Only lines with
    // neither are searched for power names.
    if (EL::contains(line, QStringLiteral(" - ")))
        return EL::before(line, QStringLiteral(" - "));
    if (line.contains(QLatin1Char(':')))
        return EL::before(line, QStringLiteral(":"));
    QString name;
    for (const QString &power : PowerNames) {
        if (!EL::contains(line, power))
            continue;
        name = power;
        if (!MentalPowers.contains(power))
            continue;
        cv = ecv;
        // Mind Scan adds the number before " ECV" to the ECV: with ECV 5 and a word read as 3
        // there, the aim is 8.
        if (power == QLatin1String("Mind Scan") && EL::contains(line, QStringLiteral(" ECV")))
            cv = number(value(ecv) + value(EL::lastWord(EL::before(line, QStringLiteral(" ECV")))));
    }
    return name;
}

void makeSkillRoll(QStringList &row, const QString &name, const QString &target)
{
    row[DiceFilter::Name] = name;
    row[DiceFilter::QuickRollKind] = QStringLiteral("1");
    row[DiceFilter::QuickRollValue] = target;
    row[DiceFilter::Body] = False;
}

bool readSkill(QStringList &row, const QString &line)
{
    // The name keeps the blank before the number: "Skill: Stealth 12" gives "Stealth " and 12.
    static const QRegularExpression pattern(QStringLiteral("Skill: ([a-zA-Z ]+)(\\d+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = pattern.match(line);
    if (!m.hasMatch())
        return false;
    makeSkillRoll(row, m.captured(1), m.captured(2));
    return true;
}

bool readTalent(QStringList &row, const QString &line)
{
    // The name part takes every character up to the first digit, since digits lie outside its
    // class.
    static const QRegularExpression pattern(QStringLiteral("([a-zA-Z\\W\\s]+)(\\d+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (const QString &talent : TalentNames) {
        if (!EL::contains(line, talent))
            continue;
        const QRegularExpressionMatch m = pattern.match(EL::after(line, TalentMark));
        if (m.hasMatch())
            makeSkillRoll(row, m.captured(1), m.captured(2));
        // A listed talent whose text gives no number still makes a row, keeping nameFor's name and
        // the default cells.
        return true;
    }
    return false;
}

void readRoll(QStringList &row, const QString &line)
{
    const QString target = EL::field(line, 2);
    // The target loses its last character, as "12-" becomes "12"; an empty field stays empty.
    makeSkillRoll(row, EL::field(line, 1), target.chopped(qMin<qsizetype>(1, target.size())));
}

void readPower(QStringList &row, const QString &line, const QString &strDice)
{
    // Greedy matching off: every quantifier takes as little as it can. The
    // name (.*) is lazy and may be empty, so it stops where the first run of
    // digits reaching "d6" begins and the dice keep all their digits, also at
    // the start of the line; a sign after "d6" takes one digit.
    static const QRegularExpression dicePattern(QStringLiteral("(.*)(\\d+\\.?\\d?)d6(\\+\\d+|-\\d+|.?)"),
                                                QRegularExpression::InvertedGreedinessOption |
                                                    QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression stunPattern(
        QStringLiteral("-\\d\\sDecreased STUN Multiplier|\\+\\d\\sIncreased STUN Multiplier"),
        QRegularExpression::CaseInsensitiveOption);

    // In "Blast 1.5d6" the dice group is "1.5". A line with no digits before "d6" leaves the row
    // at its defaults.
    const QRegularExpressionMatch m = dicePattern.match(line);
    if (!m.hasMatch())
        return;
    QString dice = m.captured(2);
    QString sign = m.captured(3);
    if (EL::contains(line, QStringLiteral("Hand-To-Hand Attack"))) {
        // A hand-to-hand attack adds the character's STR dice: 4d6 with STR dice of 2.5 gives 6.5.
        dice = number(value(dice) + value(strDice));
    } else if (EL::contains(line, QStringLiteral("Hand-To-Hand")) && EL::contains(line, QStringLiteral(" w/STR"))) {
        // A killing attack names its dice with STR in brackets: "(2d6 w/STR)".
        QString withStr = EL::before(line, QStringLiteral(" w/STR"));
        // Only the text after the last "(" before " w/STR" is used, and it replaces the dice and
        // sign only when it holds "d6".
        withStr = withStr.mid(withStr.lastIndexOf(QLatin1Char('(')) + 1);
        if (EL::contains(withStr, QStringLiteral("d6"))) {
            dice = EL::before(withStr, QStringLiteral("d6"));
            sign = EL::before(EL::after(withStr, QStringLiteral("d6")), QStringLiteral("d6"));
        }
    }
    row[DiceFilter::Dice] = EL::before(dice, QStringLiteral("."));
    // The half-die cell is set only when text follows a point in the dice.
    if (!EL::before(EL::after(dice, QStringLiteral(".")), QStringLiteral(".")).isEmpty())
        row[DiceFilter::HalfDie] = True;
    if (sign.contains(QLatin1Char('+')) || sign.contains(QLatin1Char('-')))
        row[DiceFilter::PlusMinus] = sign;
    if (EL::contains(line, QStringLiteral("Killing Attack")) || EL::contains(line, QStringLiteral(" HKA ")) ||
        EL::contains(line, QStringLiteral(" RKA ")))
        row[DiceFilter::Killing] = True;
    const QRegularExpressionMatch stun = stunPattern.match(line);
    if (stun.hasMatch()) {
        // The number before the multiplier's name is reduced by one, and only a positive result
        // gets a "+": a word read as 2 gives "+1", and one read as 1 gives "0".
        const double v = value(EL::firstWord(stun.captured(0))) - 1;
        row[DiceFilter::StunMultiplier] = (v > 0 ? QStringLiteral("+") : QString()) + number(v);
    }
    if (EL::contains(line, QStringLiteral("Explosion")))
        row[DiceFilter::Each] = True;
    if (EL::contains(line, QStringLiteral(" OCV"))) {
        const double bonus = value(EL::lastWord(EL::before(line, QStringLiteral(" OCV"))));
        // The number just before " OCV" is added to whatever the quick-roll value cell already
        // holds.
        row[DiceFilter::QuickRollValue] = number(value(row[DiceFilter::QuickRollValue]) + bonus);
    }
}

} // namespace

// STR 15 gives 3, 13 gives 2.5, 11 gives 2 and 14 gives 3: remainders 1 and 2 round down, 3 adds a
// half die, and 0 and 4 round up. The remainder is taken of the whole part only, and a negative
// STR leaves a negative remainder, so previous is returned.
QString DiceFilter::strDice(const QString &strValue, const QString &previous)
{
    const double s = value(strValue);
    const double r = std::fmod(std::trunc(s), 5.0); // keeps the sign of s
    if (r == 1 || r == 2)
        return number(std::floor(s / 5));
    if (r == 3)
        return number(std::floor(s / 5)) + QStringLiteral(".5");
    if (r == 0 || r == 4)
        return number(std::ceil(s / 5));
    return previous;
}

DiceFilter::Result DiceFilter::filter(const QString &text)
{
    const Gathered g = classify(ExportFile::lines(text));
    Result result;
    result.ocv = g.ocv;
    result.ecv = g.ecv;
    result.strDice = g.strDice;
    for (const QString &line : g.taken) {
        QStringList row;
        row.reserve(ColumnCount);
        QString cv = g.ocv;
        // The row is built in column order: a true first cell, the name, the fourteen defaults and
        // the aim, so RowDefaults must keep fourteen entries for cv to land after them. cv is
        // appended after nameFor may have switched it to the ECV.
        row << True << nameFor(line, g.ecv, cv) << RowDefaults << cv;
        if (EL::contains(line, SkillMark)) {
            // A skill or talent line that its reader cannot read adds no row.
            if (!readSkill(row, line))
                continue;
        } else if (EL::contains(line, TalentMark)) {
            if (!readTalent(row, line))
                continue;
        } else if (EL::contains(line, RollMark)) {
            readRoll(row, line);
        } else {
            readPower(row, line, g.strDice);
        }
        result.rows.append(row);
    }
    return result;
}

} // namespace brevicor
