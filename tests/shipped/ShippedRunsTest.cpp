// Every Name Maker kind and every Inspiration recipe run many times on the
// shipped files with seeded dice: no empty name, no message (the scripted
// prompts fail the test on any), no placeholder or template letter left,
// articles that suit their words.

#include "ShippedData.h"

#include "generators/CategoryFile.h"
#include "generators/Inspire.h"
#include "generators/NameMakerRun.h"
#include "generators/NamePatterns.h"
#include "generators/Names.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

using namespace brevicor;
using namespace brevicor::test::shipped;

namespace {

// Each kind or recipe runs this many times unless Examples faults turn up first.
constexpr int Runs = 200;
// Failures of one kind reported by example, not by the thousand.
constexpr int Examples = 5;

// The setup of one Name Maker run: the page, a list file or button caption, and whether Modify
// Names is on.
struct Kind
{
    int page;
    QString file; // the file of a list page, or the kind button's caption
    bool modify = false;
};

// List pages add one kind per file in their folder; button pages add one per caption, the three
// Super Names captions twice, with Modify Names off and then on.
QList<Kind> nameKinds()
{
    QList<Kind> kinds;
    const QDir nameMaker(dataPath(QStringLiteral("Name Maker")));
    for (int list = 0; list < NameMakerRun::FileListCount; ++list) {
        const int page = NameMakerRun::pageOfFileList(list);
        for (const QString &file : filesIn(nameMaker.filePath(NameMakerRun::folderOf(page))))
            kinds.append({page, file});
    }
    for (const char *kind : {"Super Names", "Team Names", "Occupations"}) {
        kinds.append({NameMakerRun::SuperNames, QLatin1String(kind), false});
        kinds.append({NameMakerRun::SuperNames, QLatin1String(kind), true});
    }
    for (const char *kind : {"Deathtraps", "Gadget Names", "Power Namer"})
        kinds.append({NameMakerRun::SuperItems, QLatin1String(kind)});
    for (const char *kind : {"Magic Items", "Tavern Names", "Dimensions", "Quest Items", "Town Names"})
        kinds.append({NameMakerRun::FantasyItems, QLatin1String(kind)});
    for (const char *kind : {"Space Events", "Planet Names", "Ship Names", "Weapon Names", "Alien Races"})
        kinds.append({NameMakerRun::SciFiItems, QLatin1String(kind)});
    return kinds;
}

// The single capital letters of a kind's templates: one left standing in a
// name is a category its file lacks.
QSet<QString> templateLetters(const QString &kind)
{
    // Words are split on runs of spaces and colons, and each capitalised word other than "the"
    // adds its first letter; where patternList gives an empty string, the set is empty.
    QSet<QString> letters;
    for (const QString &word :
         NamePatterns::patternList(kind).split(QRegularExpression(QStringLiteral("[ :]+")), Qt::SkipEmptyParts))
        if (word.front().isUpper() && word.compare(QLatin1String("The"), Qt::CaseInsensitive) != 0)
            letters.insert(word.left(1));
    return letters;
}

// "a" before a word that starts with a vowel sound, or "an" before one that
// does not, as far as the spelling tells.
QStringList articleFaults(const QString &text)
{
    // "a" or "an" in either case, then whitespace and a word of letters, apostrophes and hyphens,
    // captured apart.
    static const QRegularExpression pattern(QStringLiteral("\\b(a|an|A|An)\\s+([A-Za-z][A-Za-z'-]*)"));
    // Spellings that start with a vowel but sound a consonant, as in "a unicorn" or "a one-eyed";
    // silentH lists the reverse.
    static const QStringList voicedVowelStarts = {QStringLiteral("uni"),  QStringLiteral("use"), QStringLiteral("usu"),
                                                  QStringLiteral("ure"),  QStringLiteral("eu"),  QStringLiteral("one"),
                                                  QStringLiteral("once"), QStringLiteral("ufo"), QStringLiteral("uti")};
    static const QStringList silentH = {QStringLiteral("hour"), QStringLiteral("honest"), QStringLiteral("honor"),
                                        QStringLiteral("honour"), QStringLiteral("heir")};
    QStringList faults;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString article = match.captured(1);
        const QString word = match.captured(2);
        // A capital "A" is an article only where a sentence starts ("Plan A
        // is ..." is no fault).
        if (article.front().isUpper()) {
            // A capital article counts only at the text's start or right after one of . ! ? * : "
            // ( ; in "Plan A is set" the text before it ends in n, so it is skipped.
            const QString before = text.left(match.capturedStart(0)).trimmed();
            if (!before.isEmpty() && !QStringLiteral(".!?*:\"(").contains(before.back()))
                continue;
        }
        const QString lower = word.toLower();
        // A second letter in capitals or a hyphen marks an acronym or letter name such as X-ray,
        // whose sound the spelling cannot tell, so the word is skipped.
        const bool acronym = word.size() > 1 && (word.at(1).isUpper() || word.at(1) == QLatin1Char('-'));
        bool vowelSound = QStringLiteral("aeiou").contains(lower.front());
        for (const QString &start : voicedVowelStarts)
            if (lower.startsWith(start))
                vowelSound = false;
        // silentH is tested after voicedVowelStarts, so it wins: "hour" ends up as a vowel sound.
        for (const QString &start : silentH)
            if (lower.startsWith(start))
                vowelSound = true;
        if (acronym)
            continue;
        const bool an = article.compare(QLatin1String("an"), Qt::CaseInsensitive) == 0;
        // In "a axe" the article is not "an" but the sound is a vowel, so it is a fault; "an hour"
        // matches and passes.
        if (an != vowelSound)
            faults << match.captured(0);
    }
    // Two articles in a row, such as "the a", are faults whatever their case.
    static const QRegularExpression doubled(QStringLiteral("\\b(a|an|the) (a|an|the)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    auto twice = doubled.globalMatch(text);
    while (twice.hasNext())
        faults << twice.next().captured(0);
    return faults;
}

class ShippedRuns : public ShippedDataTest
{
};

TEST_F(ShippedRuns, EveryNameMakerKindGivesEightNamesEveryTime)
{
    Names names;
    for (const Kind &kind : nameKinds()) {
        SCOPED_TRACE(QStringLiteral("%1 %2%3")
                         .arg(NameMakerRun::folderOf(kind.page), kind.file,
                              kind.modify ? QStringLiteral(" (Modify Names)") : QString())
                         .toStdString());
        NameMakerRun::Request request;
        request.page = kind.page;
        request.nameMakerFolder = dataPath(QStringLiteral("Name Maker"));
        // A list page gets the file as its one checked file; a button page takes it as the kind.
        if (NameMakerRun::hasFileList(kind.page))
            request.checkedFiles = {kind.file};
        else
            request.kind = kind.file;
        request.modifyNames = kind.modify;
        // For list-page kinds the file name is what gets passed as the kind.
        const QSet<QString> letters = templateLetters(kind.file);

        QStringList faults;
        // The cap is loose: one run can add a fault per name, so the list may pass five before the
        // loop stops.
        for (int run = 0; run < Runs && faults.size() < Examples; ++run) {
            const NameMakerRun::Result result = NameMakerRun::run(names, request);
            // This ASSERT ends the whole test, not just this kind, when a run gives other than
            // NameCount names.
            ASSERT_EQ(result.names.size(), NameMakerRun::NameCount);
            for (const QString &name : result.names) {
                if (name.trimmed().isEmpty())
                    faults << QStringLiteral("an empty name");
                // A name holding "::", a tab or the text plural is reported whole.
                if (name.contains(QLatin1String("::")) || name.contains(QLatin1Char('\t')) ||
                    name.contains(QLatin1String("plural")))
                    faults << name;
                for (QString word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    // A trailing 's or comma is stripped first, so "B's" still counts as the
                    // letter B.
                    word.remove(QRegularExpression(QStringLiteral("('s|,)$")));
                    if (letters.contains(word))
                        faults << QStringLiteral("template letter left in \"%1\"").arg(name);
                }
            }
        }
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1String(" | ")).toStdString();
    }
}

TEST_F(ShippedRuns, EveryRecipeGivesAnIdeaEveryTime)
{
    Inspire idea;
    const QString inspiration = dataPath(QStringLiteral("Inspiration"));
    // Every subfolder of Inspiration is walked, sorted by name, rather than a fixed list of tabs.
    for (const QString &tab : QDir(inspiration).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        for (const QString &file : filesIn(QDir(inspiration).filePath(tab))) {
            SCOPED_TRACE((tab + QLatin1Char('/') + file).toStdString());
            // A set, so the same fault from many runs is reported once.
            QSet<QString> faults;
            for (int run = 0; run < Runs && faults.size() < Examples; ++run) {
                // The shared dictionaries are emptied before each printout; afterwards
                // textHolder's Required entries give the heading lines, the third tab field of
                // each "::"-separated recipe.
                CategoryFile::emptyDictionaries();
                const auto text = idea.IdeaPrintout(inspiration, tab, file);
                ASSERT_TRUE(text);
                QStringList headings;
                for (const QString &recipe :
                     CategoryFile::entryList(CategoryFile::textHolder(), QStringLiteral("Required"))
                         ->split(QLatin1String("::")))
                    headings << recipe.section(QLatin1Char('\t'), 2, 2);
                int items = 0;
                for (const QString &line : text->split(QLatin1Char('\n'))) {
                    // Blank and heading lines are passed over; every other line must be an item
                    // starting with '*', whose body may hold no further asterisk and no " -OR- ".
                    if (line.isEmpty() || headings.contains(line))
                        continue;
                    if (!line.startsWith(QLatin1Char('*'))) {
                        faults << QStringLiteral("a line that is no item: ") + line;
                        continue;
                    }
                    ++items;
                    const QString body = line.mid(1).trimmed();
                    if (body.contains(QLatin1Char('*')) || body.contains(QLatin1String(" -OR- ")))
                        faults << QStringLiteral("left unfilled: ") + line;
                    for (const QString &fault : articleFaults(body))
                        faults << QStringLiteral("\"%1\" in: %2").arg(fault, body);
                }
                // A printout of only headings and blank lines fails.
                if (items == 0)
                    faults << QStringLiteral("an idea without items");
            }
            EXPECT_TRUE(faults.isEmpty())
                << QStringList(faults.cbegin(), faults.cend()).join(QLatin1String("\n")).toStdString();
        }
    }
}

TEST(ShippedArticleCheck, TellsArticlesThatDoNotSuitTheirWord)
{
    // The article checker itself: correct uses, a sentence-start A and a non-article A pass, and
    // faults come back with pattern matches first, then doubled articles.
    EXPECT_TRUE(articleFaults(QStringLiteral("An axe, a sword and an hour; a unicorn; A one-eyed cat. Plan A is set"))
                    .isEmpty());
    EXPECT_EQ(articleFaults(QStringLiteral("a axe and an sword; the a cat")),
              (QStringList{QStringLiteral("a axe"), QStringLiteral("an sword"), QStringLiteral("the a")}));
}

} // namespace
