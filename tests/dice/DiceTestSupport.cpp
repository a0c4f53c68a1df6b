/*
 * Implements the dice test helpers. Draws collects raw values for the shared random source in the
 * order the roll will take them, and queue hands them to a fresh source. drawsTaken and drawsLeft
 * read that source back. rows and texts turn expected rows into output rows, and output rows into
 * their texts.
 */
#include "DiceTestSupport.h"

#include "core/GlobalState.h"
#include "core/RandomSource.h"

#include <ostream>

namespace brevicor {

// Prints the text in quotes, followed by bold or centred only when set.
void PrintTo(const DiceOutputRow &row, std::ostream *out)
{
    *out << '"' << row.text.toStdString() << '"' << (row.bold ? " bold" : "") << (row.centred ? " centred" : "");
}

namespace test {

// RollOneDie draws below 6 and adds one; Rolld6 draws the face itself.
Draws &Draws::die(int face)
{
    // A face of 1 is stored as 0, and a face of 6 as 5.
    m_raw.append(face - 1);
    return *this;
}

Draws &Draws::dice(std::initializer_list<int> faces)
{
    for (int face : faces)
        die(face);
    return *this;
}

Draws &Draws::sum(std::initializer_list<int> faces)
{
    // Faces are stored unchanged because a sum die draws the face itself.
    for (int face : faces)
        m_raw.append(face);
    return *this;
}

void Draws::queue() const
{
    // A fresh source for each queue, so drawsTaken counts from this queue.
    globalModule().createRandomSource();
    globalModule().DieRoll->script(m_raw);
}

int drawsTaken()
{
    return globalModule().DieRoll->drawsTaken();
}

bool drawsLeft()
{
    return globalModule().DieRoll->hasScript();
}

QList<DiceOutputRow> rows(std::initializer_list<Row> expected)
{
    QList<DiceOutputRow> out;
    for (const Row &row : expected) {
        const QString style = QString::fromLatin1(row.style);
        // The style letters may appear anywhere in the string, so "bc" and "cb" both mean bold and
        // centred.
        out.append({QString::fromUtf8(row.text), style.contains(QLatin1Char('b')), style.contains(QLatin1Char('c'))});
    }
    return out;
}

QStringList texts(const QList<DiceOutputRow> &rows)
{
    QStringList out;
    for (const DiceOutputRow &row : rows)
        out.append(row.text);
    return out;
}

} // namespace test
} // namespace brevicor
