// The manual's PDF, read back as text, holds the whole of its source: every
// heading and the last line, in order. Markers and tags written in its prose
// show as written instead of being taken for markup that hides what follows.

#include "ManualText.h"
#include "support/FileBytes.h"
#include "support/TempAppFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace brevicor::test {

namespace {

// The source's text; one that cannot be read has none of its landmarks.
QString readSource(const QString &path)
{
    return QString::fromUtf8(contents(path));
}

// Runs a program to its end; its standard output, or a null string (and a
// failure naming what went wrong) when it did not succeed.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(120000);
    const QByteArray output = process.readAllStandardOutput();
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(output);
}

// The text of the manual's chapters as the PDF holds it, in the order it was
// written: from the page that opens with the first heading on (the title
// page and the contents come before), without the page numbers below them.
QString chapterText(const QString &pdf, const QString &firstHeading)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        ADD_FAILURE() << "pdftotext (poppler-utils) is needed to read the manual's PDF";
        return {};
    }
    const QString all = run(
        pdftotext, {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    static const QRegularExpression pageNumber(QStringLiteral("\\n\\d+\\n*$"));
    QStringList chapters;
    for (QString page : all.split(QLatin1Char('\f'))) {
        page.remove(pageNumber);
        if (chapters.isEmpty() &&
            manual::comparable(page.section(QLatin1Char('\n'), 0, 0)) != manual::comparable(firstHeading))
            continue;
        chapters.append(page);
    }
    EXPECT_FALSE(chapters.isEmpty()) << "no page opens with \"" << firstHeading.toStdString() << '"';
    return chapters.join(QLatin1Char('\n'));
}

} // namespace

TEST(ManualPdf, HoldsEveryHeadingAndTheLastLineOfItsSource)
{
    const QStringList landmarks = manual::landmarks(readSource(QStringLiteral(BREVICOR_MANUAL_SOURCE)));
    ASSERT_GT(landmarks.size(), 40);
    const QString text = chapterText(QStringLiteral(BREVICOR_MANUAL_PDF), landmarks.first());
    EXPECT_EQ(manual::firstMissing(text, landmarks).toStdString(), "");
}

// Quoted markers, tags and a line that opens like an HTML block, all in
// prose, then headings and a last line that come after them.
TEST(ManualPdf, MarkersWrittenInProseShowAsWrittenAndHideNothing)
{
    const QString source = fixture(QStringLiteral("manual/Prose markers.md"));
    const QTemporaryDir work;
    const QString pdf = QDir(work.path()).filePath(QStringLiteral("manual.pdf"));
    ASSERT_FALSE(run(QStringLiteral(BREVICOR_MAKE_MANUAL), {source, work.path(), pdf}).isNull());

    const QStringList landmarks = manual::landmarks(readSource(source));
    EXPECT_EQ(landmarks.join(QLatin1Char('|')).toStdString(),
              "Markers in prose|After the markers|A third-level heading|"
              "The last line of the manual, which must show.");
    const QString text = chapterText(pdf, landmarks.first());
    EXPECT_EQ(manual::firstMissing(text, landmarks).toStdString(), "");
    const QStringList shown = {
        "A note that gains \"<<<SeparatorLine>>>\" is refused there",
        "writes its line breaks as \"<<ENDOFLINE>>\"; a <b> written in prose is no bold, nor is <i>this</i> italic.",
        "A code span shows as written too: <<<EndOfLine>>>, and bold is still bold.",
        "<div>A line that starts like a block of HTML.</div>",
        "## A line of a file, no heading <<<SeparatorLine>>>",
        "<<ENDOFLINE>> the Reason of a reminder",
    };
    EXPECT_EQ(manual::firstMissing(text, shown).toStdString(), "");
}

} // namespace brevicor::test
