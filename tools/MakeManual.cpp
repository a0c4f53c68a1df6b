// Turns the manual's Markdown source and the pictures taken from the program
// into the PDF that Help opens: a title page, a contents list with page
// numbers, one chapter per "#" heading, numbered pages. Runs at build time,
// offscreen, with nothing but Qt, and fails rather than leave out any of the
// source's text.
//
// usage: make_manual SOURCE.md PICTURE_FOLDER OUTPUT.pdf

#include "ManualText.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cstdio>

namespace {

constexpr int Resolution = 300; // dots per inch of the PDF's layout
constexpr double MarginMm = 20;
const QColor HeadingColour(0x1f, 0x3a, 0x68);
const QString BodyFamily = QStringLiteral("DejaVu Serif");
const QString HeadingFamily = QStringLiteral("DejaVu Sans");

// Lengths in text formats (margins, padding, picture sizes) are given at 96
// dots an inch; the layout scales them to the PDF's resolution.
double mm(double millimetres)
{
    return millimetres / 25.4 * 96.0;
}

// The same length in the PDF's own dots, for the page and the painting.
double dots(double millimetres)
{
    return millimetres / 25.4 * Resolution;
}

// A block that must stand on the same page as the block after it: a heading
// with its first paragraph, a picture with its caption.
constexpr int KeepWithNext = QTextFormat::UserProperty + 1;

struct Heading
{
    int level;
    QString text;
};

// Fonts, spacing and page breaks for the headings the Markdown gave; the
// first-level headings start a page each.
QList<Heading> styleHeadings(QTextDocument &document)
{
    QList<Heading> headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0)
            continue;
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(level == 1 ? 0 : level == 2 ? mm(6) : mm(3.5));
        format.setBottomMargin(level == 1 ? mm(6) : mm(2));
        if (level == 1)
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        format.setProperty(KeepWithNext, true);
        cursor.setBlockFormat(format);
        // The Markdown reader sizes headings relative to the body font; the
        // manual's own sizes replace that, fragment by fragment.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat chars = fragment.charFormat();
            chars.clearProperty(QTextFormat::FontSizeAdjustment);
            chars.setFontFamilies({HeadingFamily});
            chars.setFontPointSize(level == 1 ? 22 : level == 2 ? 14 : 11.5);
            chars.setFontWeight(QFont::Bold);
            chars.setForeground(HeadingColour);
            QTextCursor span(&document);
            span.setPosition(fragment.position());
            span.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            span.setCharFormat(chars);
        }
        headings.append({level, block.text()});
    }
    return headings;
}

// Every picture loaded from the picture folder and scaled to fit the text
// width (and most of a page's height), centred on a line of its own with its
// Markdown text as the caption below it.
bool placePictures(QTextDocument &document, const QString &folder, double textWidth, double textHeight)
{
    QList<int> positions;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                positions.append(it.fragment().position());

    bool ok = true;
    // From the last back, so the captions put in do not move the others.
    for (qsizetype i = positions.size() - 1; i >= 0; --i) {
        QTextCursor cursor(&document);
        cursor.setPosition(positions.at(i));
        cursor.setPosition(positions.at(i) + 1, QTextCursor::KeepAnchor);
        QTextImageFormat image = cursor.charFormat().toImageFormat();
        const QImage picture(QDir(folder).filePath(image.name()));
        if (picture.isNull()) {
            std::fprintf(stderr, "make_manual: no picture %s\n", qPrintable(image.name()));
            ok = false;
            continue;
        }
        document.addResource(QTextDocument::ImageResource, QUrl(image.name()), picture);
        // A picture is shown at the size its window has on a 96-dot screen
        // (its own dots per inch say how many dots that is); a larger one is
        // shrunk to the page, and a title such as "60%" asks for less.
        const double dotsPerInch = picture.dotsPerMeterX() * 0.0254;
        const double screenScale = dotsPerInch > 0 ? 96.0 / dotsPerInch : 1.0;
        const double width = picture.width() * screenScale;
        const double height = picture.height() * screenScale;
        const QString title = image.property(QTextFormat::ImageTitle).toString();
        const double asked = title.endsWith(QLatin1Char('%')) ? title.chopped(1).toDouble() / 100 : 1.0;
        const double scale = std::min({asked > 0 ? asked : 1.0, textWidth / width, textHeight * 0.6 / height});
        image.setWidth(width * scale);
        image.setHeight(height * scale);
        cursor.setCharFormat(image);
        QTextBlockFormat centred = cursor.blockFormat();
        centred.setAlignment(Qt::AlignHCenter);
        centred.setTopMargin(mm(3));
        centred.setBottomMargin(mm(1));
        centred.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        const QString caption = image.property(QTextFormat::ImageAltText).toString();
        centred.setProperty(KeepWithNext, !caption.isEmpty());
        cursor.setBlockFormat(centred);
        if (caption.isEmpty())
            continue;
        cursor.movePosition(QTextCursor::EndOfBlock);
        QTextBlockFormat below;
        below.setAlignment(Qt::AlignHCenter);
        below.setBottomMargin(mm(3));
        QTextCharFormat chars;
        chars.setFontFamilies({BodyFamily});
        chars.setFontPointSize(9);
        chars.setFontItalic(true);
        chars.setForeground(QColor(0x44, 0x44, 0x44));
        cursor.insertBlock(below, chars);
        cursor.insertText(caption, chars);
    }
    return ok;
}

// Examples of file contents stand out on a light ground, a little indented.
void styleCodeBlocks(QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.blockFormat().hasProperty(QTextFormat::BlockCodeFence))
            continue;
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        format.setBackground(QColor(0xf2, 0xf4, 0xf7));
        format.setLeftMargin(mm(4));
        format.setRightMargin(mm(4));
        cursor.setBlockFormat(format);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat chars;
        chars.setFontPointSize(8.5);
        cursor.mergeCharFormat(chars);
    }
}

// Tables get thin rules and some room in their cells.
void styleTables(QTextDocument &document)
{
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(QColor(0x99, 0x99, 0x99));
        format.setCellPadding(mm(1));
        format.setCellSpacing(0);
        format.setBorderCollapse(true);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setTopMargin(mm(1.5));
        format.setBottomMargin(mm(2.5));
        table->setFormat(format);
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = table->cellAt(0, column);
            QTextCharFormat header = cell.format();
            header.setBackground(QColor(0xe6, 0xec, 0xf5));
            cell.setFormat(header);
        }
    }
}

// The title page and the contents, put in front of the first chapter. The
// page numbers are filled in once the whole document is laid out; until then
// each stands as a placeholder of the same width.
QList<int> addFrontMatter(QTextDocument &document, const QList<Heading> &headings, double textWidth,
                          const QString &pictureFolder)
{
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::Start);
    cursor.insertBlock();
    cursor.movePosition(QTextCursor::Start);

    auto line = [&](const QString &text, double points, bool bold, double top, Qt::Alignment alignment,
                    QColor colour = Qt::black) {
        QTextBlockFormat block;
        block.setAlignment(alignment);
        block.setTopMargin(top);
        block.setHeadingLevel(0);
        QTextCharFormat chars;
        chars.setFontFamilies({HeadingFamily});
        chars.setFontPointSize(points);
        chars.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        chars.setForeground(colour);
        cursor.setBlockFormat(block);
        cursor.setBlockCharFormat(chars);
        cursor.insertText(text, chars);
        cursor.insertBlock();
    };
    line(QStringLiteral("Brevicor"), 40, true, mm(25), Qt::AlignHCenter, HeadingColour);
    line(QStringLiteral("Version 2.22"), 16, false, mm(4), Qt::AlignHCenter);
    const QImage logo(QDir(pictureFolder).filePath(QStringLiteral("splash.png")));
    if (!logo.isNull()) {
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("title-logo")), logo);
        QTextImageFormat picture;
        picture.setName(QStringLiteral("title-logo"));
        picture.setWidth(mm(80));
        picture.setHeight(mm(80) * logo.height() / logo.width());
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignHCenter);
        block.setTopMargin(mm(15));
        cursor.setBlockFormat(block);
        cursor.insertImage(picture);
        cursor.insertBlock();
    }
    line(QStringLiteral("Manual"), 24, true, mm(15), Qt::AlignHCenter, HeadingColour);
    line(QStringLiteral("The game master's companion at the table: notes, names, combat phases, dice and "
                        "story ideas in one window."),
         11, false, mm(12), Qt::AlignHCenter);

    QTextBlockFormat contentsTitle;
    contentsTitle.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    contentsTitle.setBottomMargin(mm(6));
    QTextCharFormat titleChars;
    titleChars.setFontFamilies({HeadingFamily});
    titleChars.setFontPointSize(22);
    titleChars.setFontWeight(QFont::Bold);
    titleChars.setForeground(HeadingColour);
    cursor.setBlockFormat(contentsTitle);
    cursor.insertText(QStringLiteral("Contents"), titleChars);

    QList<int> entries;
    for (const Heading &heading : headings) {
        if (heading.level > 2)
            continue;
        QTextBlockFormat entry;
        const double indent = heading.level == 1 ? 0 : mm(6);
        entry.setLeftMargin(indent);
        entry.setTopMargin(heading.level == 1 ? mm(2.5) : 0);
        entry.setTabPositions({QTextOption::Tab(textWidth - indent - mm(1), QTextOption::RightTab)});
        QTextCharFormat chars;
        chars.setFontFamilies({heading.level == 1 ? HeadingFamily : BodyFamily});
        chars.setFontPointSize(heading.level == 1 ? 11 : 10);
        chars.setFontWeight(heading.level == 1 ? QFont::Bold : QFont::Normal);
        cursor.insertBlock(entry, chars);
        cursor.insertText(heading.text + QLatin1Char('\t'), chars);
        entries.append(cursor.position());
        cursor.insertText(QStringLiteral("00"), chars);
    }
    return entries;
}

// The page of a block's first line: a block that a page break moves keeps
// the break's room above that line inside its own bounds.
int pageOf(QTextDocument &document, const QTextBlock &block)
{
    double top = document.documentLayout()->blockBoundingRect(block).top();
    if (const QTextLayout *layout = block.layout(); layout && layout->lineCount() > 0)
        top = layout->position().y() + layout->lineAt(0).y();
    return int(top / document.pageSize().height()) + 1;
}

// The layout works lazily, and format changes made after it began can leave
// parts of it stale: the whole document is laid out afresh.
void relayOut(QTextDocument &document, const QSizeF &page)
{
    document.setPageSize(QSizeF());
    document.setPageSize(page);
    document.documentLayout()->documentSize();
}

// A heading or picture that the page ends after is moved to the next page,
// with the heading before it when there is one. Returns whether it moved
// anything; a move pushes what follows down, so the caller lays the document
// out again and repeats until nothing moves.
bool keepBlocksTogether(QTextDocument &document)
{
    bool moved = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        if (!next.isValid() || !block.blockFormat().boolProperty(KeepWithNext))
            continue;
        if (pageOf(document, block) == pageOf(document, next))
            continue;
        QTextBlock first = block;
        const QTextBlock previous = block.previous();
        if (previous.isValid() && previous.blockFormat().headingLevel() > 0 &&
            pageOf(document, previous) == pageOf(document, block))
            first = previous;
        QTextBlockFormat format = first.blockFormat();
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            continue; // already at the top of a page: it cannot do better
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(first).setBlockFormat(format);
        moved = true;
    }
    return moved;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_manual SOURCE.md PICTURE_FOLDER OUTPUT.pdf\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_manual: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString pictureFolder = QString::fromLocal8Bit(argv[2]);

    QPdfWriter pdf(QString::fromLocal8Bit(argv[3]));
    pdf.setTitle(QStringLiteral("Brevicor v2.22 Manual"));
    pdf.setCreator(QStringLiteral("Brevicor"));
    pdf.setResolution(Resolution);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&pdf);
    QFont body(BodyFamily);
    body.setPointSizeF(10);
    document.setDefaultFont(body);
    // The manual is Markdown without HTML: a "<<<SeparatorLine>>>" or a
    // "<b>" written in its prose is text to show as it stands. Read as HTML,
    // such a tag is never closed and swallows everything after it.
    const QString markdown = QString::fromUtf8(source.readAll());
    document.setMarkdown(markdown, QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub |
                                                                   QTextDocument::MarkdownNoHTML));
    // Whatever the reader makes of the source, the manual loses none of it.
    if (const QString missing =
            brevicor::manual::firstMissing(document.toPlainText(), brevicor::manual::landmarks(markdown));
        !missing.isNull()) {
        std::fprintf(stderr, "make_manual: the text stops short of \"%s\"\n", qPrintable(missing));
        return 1;
    }

    const QSizeF page(pdf.width(), pdf.height());
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setMargin(mm(MarginMm));
    root.setBottomMargin(mm(MarginMm + 6)); // room for the page number
    document.rootFrame()->setFrameFormat(root);
    // The text area in format units.
    const double textWidth = mm(210 - 2 * MarginMm);
    const double textHeight = mm(297 - 2 * MarginMm - 6);

    const QList<Heading> headings = styleHeadings(document);
    const bool picturesOk = placePictures(document, pictureFolder, textWidth, textHeight);
    styleTables(document);
    styleCodeBlocks(document);
    const auto entries = addFrontMatter(document, headings, textWidth, pictureFolder);

    document.setPageSize(page);
    for (int pass = 0; pass < 10; ++pass) {
        relayOut(document, page);
        if (!keepBlocksTogether(document))
            break;
    }
    relayOut(document, page);
    // The headings' blocks as they stand after the front matter went in;
    // the contents lists them in the same order. From the last entry back,
    // so the places of the earlier ones stay put.
    QList<QTextBlock> listed;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (const int level = block.blockFormat().headingLevel(); level == 1 || level == 2)
            listed.append(block);
    if (listed.size() != entries.size()) {
        std::fprintf(stderr, "make_manual: the contents lost track of the headings\n");
        return 1;
    }
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        QTextCursor number(&document);
        number.setPosition(entries.at(i));
        number.setPosition(entries.at(i) + 2, QTextCursor::KeepAnchor);
        number.insertText(QString::number(pageOf(document, listed.at(i))), number.charFormat());
    }

    relayOut(document, page);

    QPainter painter(&pdf);
    QFont footer(HeadingFamily);
    footer.setPointSizeF(9);
    const int pages = document.pageCount();
    for (int index = 0; index < pages; ++index) {
        if (index > 0)
            pdf.newPage();
        painter.save();
        const QRectF view(0, index * page.height(), page.width(), page.height());
        painter.translate(0, -view.top());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        painter.setClipRect(view);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        if (index > 0) {
            painter.setFont(footer);
            painter.setPen(QColor(0x55, 0x55, 0x55));
            const QRectF foot(0, page.height() - dots(MarginMm) - dots(2), page.width(), dots(6));
            painter.drawText(foot, Qt::AlignHCenter | Qt::AlignTop, QString::number(index + 1));
        }
    }
    painter.end();
    std::printf("make_manual: %d pages\n", pages);
    return picturesOk ? 0 : 1;
}
