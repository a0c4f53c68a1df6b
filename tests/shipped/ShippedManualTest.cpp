// The manual's source covers what a game master meets: every tool, every side
// window and every file a user may edit by hand has a heading of its own.

#include "ShippedData.h"

#include "core/TextFile.h"

#include <QDir>
#include <QRegularExpression>

namespace brevicor::test::shipped {

namespace {

struct ExpectedHeading
{
    int level;
    const char *text;
};

// Chapters (level 1) and sections (level 2) the manual must have.
const ExpectedHeading expectedHeadings[] = {
    {1, "Getting started"},
    {1, "Game Manager"},
    {1, "Name Maker"},
    {1, "Phase Tracker"},
    {1, "Dice Roller"},
    {1, "Inspiration"},
    {2, "Character Actions"},
    {2, "Timed Reminders"},
    {2, "The Mini Dice window"},
    {1, "Control panels"},
    {2, "Phase Tracker Control Panel"},
    {2, "Dice Roller Control Panel"},
    {1, "The character importer"},
    {2, "Make A Header"},
    {1, "Preferences"},
    {1, "About Brevicor"},
    {1, "The data folder"},
    {1, "File formats"},
    {2, "Name Maker category files"},
    {2, "Inspiration recipes"},
    {2, "The plurals file"},
    {2, "Phase Tracker list files"},
    {2, "Dice Roller list files"},
    {2, "Combat records"},
    {2, "Character-export files"},
};

QStringList manualLines()
{
    const auto lines = TextFile::readLines(QDir(resourcesDir()).filePath(QStringLiteral("manual/manual.md")));
    EXPECT_TRUE(lines.has_value()) << "the manual's source cannot be read";
    return lines.value_or(QStringList());
}

} // namespace

TEST(ShippedManual, HasAHeadingForEveryToolSideWindowAndHandEditedFile)
{
    const QStringList lines = manualLines();
    for (const ExpectedHeading &expected : expectedHeadings) {
        const QString heading =
            QString(expected.level, QLatin1Char('#')) + QLatin1Char(' ') + QString::fromUtf8(expected.text);
        EXPECT_TRUE(lines.contains(heading)) << heading.toStdString();
    }
}

// Each picture the manual shows is a file name the picture tool writes: a
// bare name, no folder and no address, so the PDF is made from this build's
// pictures only. The caption is the picture's text, so none may be empty.
TEST(ShippedManual, PicturesAreNamedPlainlyAndCaptioned)
{
    // A picture may carry a size as its title: ![caption](name.png "60%").
    static const QRegularExpression picture(QStringLiteral("!\\[([^\\]]*)\\]\\(([^ )]*)(?: \"[0-9]+%\")?\\)"));
    static const QRegularExpression plainName(QStringLiteral("^[a-z0-9-]+\\.png$"));
    int pictures = 0;
    for (const QString &line : manualLines()) {
        for (const QRegularExpressionMatch &match : picture.globalMatch(line)) {
            ++pictures;
            EXPECT_FALSE(match.captured(1).trimmed().isEmpty()) << match.captured(2).toStdString();
            EXPECT_TRUE(plainName.match(match.captured(2)).hasMatch()) << match.captured(2).toStdString();
        }
    }
    // Every page and the main side windows at the least.
    EXPECT_GE(pictures, 10);
}

} // namespace brevicor::test::shipped
