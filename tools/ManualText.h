// What the finished manual must hold of its Markdown source, and the check
// that it does: shared by the tool that makes the PDF and the test that reads
// the PDF back.

#pragma once

#include <QString>
#include <QStringList>

namespace brevicor::manual {

// The texts the finished manual must show, in the order of the source: every
// heading (those inside code blocks are file contents, not headings), then the
// source's last line (a table row gives each of its cells). Inline markup
// (emphasis, code spans, links) is taken off, as the reader shows them.
QStringList landmarks(const QString &markdown);

// The text as the check compares it: compatibility forms folded (a PDF's
// "fi" ligature reads as "fi") and every run of white space one space.
QString comparable(const QString &text);

// The first landmark that the text does not hold after the landmarks before
// it, or an empty string when it holds them all in order.
QString firstMissing(const QString &text, const QStringList &landmarks);

} // namespace brevicor::manual
