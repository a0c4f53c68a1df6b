#include "GeneratorFixture.h"

#include "core/GlobalState.h"
#include "core/RandomSource.h"
#include "generators/DrawRecord.h"
#include "generators/EntryDraw.h"

#include <QSet>

using namespace brevicor;
using namespace brevicor::test;

namespace {

// The rule as written: every pick is tested against every entry drawn so
// far, without regard to letter case.
class PlainRecord
{
public:
    QString draw(const QString &entries)
    {
        const QString entry = EntryDraw::draw(entries, EntryDraw::rollOneDie, [this](QStringView e) {
            return m_used.contains(e.toString().toCaseFolded());
        });
        m_used.insert(entry.toCaseFolded());
        return entry;
    }

private:
    QSet<QString> m_used;
};

// Lists a run draws from in turn: short ones it uses up, weighted copies,
// one whose rare entry most draws miss, the same entry in two lists and in
// two spellings, an empty entry, and a list drawn again through a copy made
// afresh.
const QStringList lists = {
    QStringLiteral("Ann::ann::BOB"),
    QStringList(200, QStringLiteral("Heap")).join(QStringLiteral("::")) + QStringLiteral("::Rare"),
    QStringLiteral("bob::Cid::Cid::Cid::Cid::Dee"),
    QStringLiteral("Äsa::äSA::Eve"),
    QStringLiteral("x"),
    QStringLiteral("::y::Y"),
    QStringLiteral("one::two::three::four::five::six::seven::eight::nine::ten::eleven::twelve"),
};

template <typename Record> QStringList drawSequence(quint64 seed, int count)
{
    globalModule().DieRoll = std::make_unique<RandomSource>(seed);
    Record record;
    QStringList drawn;
    for (int i = 0; i < count; ++i) {
        const QString &list = lists.at((i * 7 + i / 5) % lists.size());
        drawn.append(record.draw(i % 3 == 0 ? QString(list.constData(), list.size()) : list));
    }
    drawn.append(QString::number(globalModule().DieRoll->below(1000000)));
    return drawn;
}

using DrawRecordTest = GeneratorTest;

TEST_F(DrawRecordTest, DrawsWhatTestingEveryPickWouldDraw)
{
    for (const quint64 seed : {1u, 29u, 20050217u, 4242u}) {
        SCOPED_TRACE(seed);
        EXPECT_EQ(drawSequence<DrawRecord>(seed, 400), drawSequence<PlainRecord>(seed, 400));
    }
}

TEST_F(DrawRecordTest, AUsedUpListStillRollsEveryDrawAndTakesTheLastPick)
{
    DrawRecord record;
    const QString list = QStringLiteral("Axe::Bow");
    script({die(1), die(2)});
    EXPECT_EQ(record.draw(list), QStringLiteral("Axe"));
    EXPECT_EQ(record.draw(list), QStringLiteral("Bow"));
    for (int round = 0; round < 2; ++round) {
        QList<double> rolls(EntryDraw::MaxDraws - 1, die(1));
        rolls.append(die(2));
        script(rolls);
        const int before = drawsTaken();
        EXPECT_EQ(record.draw(list), QStringLiteral("Bow"));
        EXPECT_EQ(drawsTaken() - before, EntryDraw::MaxDraws);
        EXPECT_TRUE(scriptUsedUp());
    }
}

TEST_F(DrawRecordTest, AnEntryLeftUnusedIsStillFoundAfterDrawsThatMissedIt)
{
    DrawRecord record;
    const QString list = QStringLiteral("a::a::a::b");
    script({die(1)});
    EXPECT_EQ(record.draw(list), QStringLiteral("a"));
    script(QList<double>(EntryDraw::MaxDraws, die(2)));
    EXPECT_EQ(record.draw(list), QStringLiteral("a"));
    script({die(3), die(4)});
    const int before = drawsTaken();
    EXPECT_EQ(record.draw(list), QStringLiteral("b"));
    EXPECT_EQ(drawsTaken() - before, 2);
}

} // namespace
