#include "widgets/SelectAllField.h"

#include "core/TextFile.h"
#include "widgets/KeptClick.h"
#include "widgets/Menu.h"
#include "widgets/MenuItem.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <limits>

namespace brevicor {

namespace {

// Every kind of line end, the document's own separators among them, as "\n":
// one form for the pages to save and for a one-line field to join.
QString withPlainLineEnds(const QString &text)
{
    QString plain = TextFile::normalizeLineEnds(text);
    plain.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    plain.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return plain;
}

} // namespace

SelectAllField::SelectAllField(QWidget *parent) : QPlainTextEdit(parent)
{
    // Tab moves on to the next control, as in every edit field of the program.
    setTabChangesFocus(true);
    setMultiLine(false);
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        if (!m_settingText && (removed > 0 || added > 0))
            emit edited();
    });
}

QString SelectAllField::text() const
{
    // toPlainText() would turn no-break spaces into plain ones; the raw text
    // keeps what the user typed, with only the line ends made "\n".
    return withPlainLineEnds(document()->toRawText());
}

void SelectAllField::setText(const QString &text)
{
    m_settingText = true;
    setPlainText(withPlainLineEnds(text));
    m_settingText = false;
}

void SelectAllField::setMultiLine(bool multiLine)
{
    m_multiLine = multiLine;
    setLineWrapMode(multiLine ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // A one-line field is only a little taller than its text.
    document()->setDocumentMargin(multiLine ? 4 : 1);
    setVerticalScrollBarPolicy(multiLine ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void SelectAllField::setMaximumLength(int length)
{
    m_maximumLength = qMax(0, length);
}

int SelectAllField::selectionStart() const
{
    return textCursor().selectionStart();
}

void SelectAllField::setSelectionStart(int start)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(qBound(0, start, qMax(0, document()->characterCount() - 1)));
    setTextCursor(cursor);
}

int SelectAllField::selectionLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void SelectAllField::setSelectionLength(int length)
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int end = qMax(0, document()->characterCount() - 1);
    cursor.setPosition(start);
    cursor.setPosition(qBound(start, start + qMax(0, length), end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void SelectAllField::EnableMenuItems()
{
    if (MenuItem *selectAll = Menu::instance().item(QStringLiteral("EditSelectAll")))
        selectAll->setEnabled(text().length() > 0);
}

bool SelectAllField::EditSelectAll_Action()
{
    setSelectionStart(0);
    setSelectionLength(text().length());
    return false;
}

int SelectAllField::room() const
{
    if (m_maximumLength <= 0)
        return std::numeric_limits<int>::max();
    return qMax(0, m_maximumLength - (text().length() - selectionLength()));
}

void SelectAllField::keyPressEvent(QKeyEvent *event)
{
    if (m_keyDownHook && m_keyDownHook(event)) {
        event->accept();
        return;
    }
    const bool lineEnd = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (lineEnd && !m_multiLine) {
        // Left to the window, whose default button Return presses.
        event->ignore();
        return;
    }
    const QString typed = event->text();
    const bool types = lineEnd || (!typed.isEmpty() && typed.at(0).isPrint());
    if (types && typed.length() > room()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void SelectAllField::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    QString text = withPlainLineEnds(source->text());
    // A line end pasted where only one line belongs joins the lines.
    if (!m_multiLine)
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (m_insertFilter) {
        text = m_insertFilter(text);
        if (text.isEmpty())
            return;
    }
    if (text.length() > room()) {
        text.truncate(room());
        // Half a character would be no character at all.
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
    }
    textCursor().insertText(text);
    ensureCursorVisible();
}

void SelectAllField::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    emit gotFocus();
}

bool SelectAllField::event(QEvent *event)
{
    return Menu::leavesKeyToMenu(event) || QPlainTextEdit::event(event);
}

void SelectAllField::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    // What the window does about the loss may show a message.
    const KeptClick click(event->reason());
    emit lostFocus();
}

} // namespace brevicor
