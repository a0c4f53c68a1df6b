#pragma once

#include "dice/DiceOutputRow.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <iosfwd>

namespace brevicor {

// gtest prints rows readably when a comparison fails.
void PrintTo(const DiceOutputRow &row, std::ostream *out);

namespace test {

// The draws a roll will take, queued on the shared random source in order.
// A single die (Dice::RollOneDie) and a die of a sum (Dice::Rolld6) draw
// differently, so each is named by the face it should show.
class Draws
{
public:
    Draws &die(int face);                          // RollOneDie(6)
    Draws &dice(std::initializer_list<int> faces); // several RollOneDie(6)
    Draws &sum(std::initializer_list<int> faces);  // the dice of one Rolld6(k)

    // Makes a fresh random source (and the shared Roll) and queues the draws.
    void queue() const;
    int count() const { return int(m_raw.size()); }

private:
    QList<double> m_raw;
};

// How many draws were taken since queue(), and whether any queued draw is left.
int drawsTaken();
bool drawsLeft();

// An expected row: its text and a style of "b" (bold), "c" (centred), "bc"
// or "" (plain).
struct Row
{
    const char *text;
    const char *style = "";
};
QList<DiceOutputRow> rows(std::initializer_list<Row> expected);

// Only the texts, for checks that look at what the user reads.
QStringList texts(const QList<DiceOutputRow> &rows);

} // namespace test
} // namespace brevicor
