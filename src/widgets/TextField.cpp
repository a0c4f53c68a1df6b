#include "widgets/TextField.h"

#include "core/KeyCode.h"
#include "core/ListField.h"
#include "core/Prompts.h"
#include "core/TextFile.h"
#include "widgets/KeptClick.h"
#include "widgets/Menu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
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

// The text with the cursor's selection (or the span between from and to)
// taken out and `inserted` put in its place.
QString spliced(const QString &text, int from, int to, const QString &inserted = {})
{
    return text.left(from) + inserted + text.mid(to);
}

QString spliced(const QString &text, const QTextCursor &cursor, const QString &inserted = {})
{
    return spliced(text, cursor.selectionStart(), cursor.selectionEnd(), inserted);
}

} // namespace

TextField::TextField(QWidget *parent) : QPlainTextEdit(parent)
{
    // Tab moves on to the next control, as in every edit field of the program.
    setTabChangesFocus(true);
    setMultiLine(false);
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        if (!m_settingText && (removed > 0 || added > 0))
            emit edited();
    });
}

QString TextField::text() const
{
    // toPlainText() would turn no-break spaces into plain ones; the raw text
    // keeps what the user typed, with only the line ends made "\n".
    return withPlainLineEnds(document()->toRawText());
}

void TextField::setText(const QString &text)
{
    m_settingText = true;
    setPlainText(withPlainLineEnds(text));
    m_settingText = false;
}

void TextField::setMultiLine(bool multiLine)
{
    m_multiLine = multiLine;
    setLineWrapMode(multiLine ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // A one-line field is only a little taller than its text.
    document()->setDocumentMargin(multiLine ? 4 : 1);
    setVerticalScrollBarPolicy(multiLine ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TextField::setMaximumLength(int length)
{
    m_maximumLength = qMax(0, length);
}

int TextField::selectionStart() const
{
    return textCursor().selectionStart();
}

void TextField::setSelectionStart(int start)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(qBound(0, start, qMax(0, document()->characterCount() - 1)));
    setTextCursor(cursor);
}

int TextField::selectionLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TextField::setSelectionLength(int length)
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int end = qMax(0, document()->characterCount() - 1);
    cursor.setPosition(start);
    cursor.setPosition(qBound(start, start + qMax(0, length), end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

int TextField::room() const
{
    if (m_maximumLength <= 0)
        return std::numeric_limits<int>::max();
    return qMax(0, m_maximumLength - (text().length() - selectionLength()));
}

QString TextField::entered(const QString &text) const
{
    return m_tabsAsBlanks ? ListField::tabsAsBlanks(text) : text;
}

void TextField::keyPressEvent(QKeyEvent *event)
{
    // Tab alone moves the focus on before the field sees it; one that
    // reaches the field all the same and would type a TAB (with Alt or Meta
    // held; not with Ctrl, which the text control never types and a tab
    // panel may want) types a blank instead, as the space bar would,
    // through the same hooks and guards.
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool controlOnly = mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier);
    if (!controlOnly && entered(event->text()) != event->text()) {
        QKeyEvent blank(event->type(), Qt::Key_Space, event->modifiers(), entered(event->text()), event->isAutoRepeat(),
                        event->count());
        keyPressEvent(&blank);
        event->setAccepted(blank.isAccepted());
        return;
    }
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
    if (const std::optional<QString> after = afterKey(event); after && refuses(*after)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// What the key leaves of the text, or nothing when it neither types nor
// takes away (Undo and Redo only go back to texts the field held, each
// reached through this guard; Paste is asked where it inserts). The keys are
// taken in the order, and with the reach, that the text control gives them.
std::optional<QString> TextField::afterKey(const QKeyEvent *event) const
{
    const QString now = text();
    QTextCursor cursor = textCursor();
    const auto removing = [&](QTextCursor::MoveOperation move) {
        if (!cursor.hasSelection())
            cursor.movePosition(move, QTextCursor::KeepAnchor);
        return spliced(now, cursor);
    };
    const auto backspace = [&] {
        // One character back, both halves of a surrogate pair, as the key
        // takes them: a combining mark goes alone.
        if (!cursor.hasSelection() && cursor.position() > 0) {
            int from = cursor.position() - 1;
            if (from > 0 && now.at(from).isLowSurrogate() && now.at(from - 1).isHighSurrogate())
                --from;
            cursor.setPosition(from, QTextCursor::KeepAnchor);
        }
        return spliced(now, cursor);
    };
    const Qt::KeyboardModifiers shiftOnly = Qt::ShiftModifier | Qt::GroupSwitchModifier;
    if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~shiftOnly))
        return backspace();
    if (event->matches(QKeySequence::InsertParagraphSeparator) || event->matches(QKeySequence::InsertLineSeparator))
        return spliced(now, cursor, QStringLiteral("\n"));
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) || event->matches(QKeySequence::Paste))
        return std::nullopt;
    if (event->matches(QKeySequence::Cut))
        return cursor.hasSelection() ? std::optional(withoutSelection()) : std::nullopt;
    if (event->matches(QKeySequence::Delete))
        return removing(QTextCursor::NextCharacter);
    if (event->matches(QKeySequence::Backspace))
        return backspace();
    if (event->matches(QKeySequence::DeleteEndOfWord))
        return removing(QTextCursor::NextWord);
    if (event->matches(QKeySequence::DeleteStartOfWord))
        return removing(QTextCursor::PreviousWord);
    if (event->matches(QKeySequence::DeleteEndOfLine)) {
        const QTextBlock block = cursor.block();
        const bool lastInBlock = cursor.position() == block.position() + block.length() - 2;
        cursor.movePosition(lastInBlock ? QTextCursor::Right : QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        return spliced(now, cursor);
    }
    if (event->matches(QKeySequence::DeleteCompleteLine)) {
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        return spliced(now, cursor);
    }
    const QString typed = event->text();
    if (typed.isEmpty() || !typed.at(0).isPrint())
        return std::nullopt;
    return spliced(now, cursor, typed);
}

QString TextField::withoutSelection() const
{
    return spliced(text(), textCursor());
}

QString TextField::changeRefusal(const QString &after) const
{
    return m_changeGuard ? m_changeGuard(text(), after) : QString();
}

bool TextField::refuses(const QString &after) const
{
    const QString message = changeRefusal(after);
    if (message.isEmpty())
        return false;
    prompts().messageBox(message);
    return true;
}

void TextField::cut()
{
    if (textCursor().hasSelection() && refuses(withoutSelection()))
        return;
    QPlainTextEdit::cut();
}

void TextField::deleteSelection()
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection() || refuses(withoutSelection()))
        return;
    cursor.removeSelectedText();
    ensureCursorVisible();
}

QMenu *TextField::contextMenu(const QPoint &position)
{
    QMenu *menu = createStandardContextMenu(position);
    // The text control's own Cut and Delete would take the selection out
    // unasked.
    const std::pair<const char *, void (TextField::*)()> guarded[] = {{"edit-cut", &TextField::cut},
                                                                      {"edit-delete", &TextField::deleteSelection}};
    for (const auto &[name, handler] : guarded) {
        if (QAction *action = menu->findChild<QAction *>(QLatin1String(name))) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, handler);
        }
    }
    return menu;
}

void TextField::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = contextMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextField::mouseMoveEvent(QMouseEvent *event)
{
    // A drag moves the selection out of the field unless the field is read
    // only, when it copies it: what the move would leave behind is asked
    // before the drag starts, without a word, since the copy keeps the text.
    const bool copyOnly = (event->buttons() & Qt::LeftButton) && !isReadOnly() && textCursor().hasSelection() &&
                          !changeRefusal(withoutSelection()).isEmpty();
    if (copyOnly)
        setReadOnly(true);
    QPlainTextEdit::mouseMoveEvent(event);
    if (copyOnly)
        setReadOnly(false);
}

void TextField::dropEvent(QDropEvent *event)
{
    // Text moved within the field is taken out before it is put in again;
    // the two together are asked before either happens.
    if (event->source() == viewport() && event->dropAction() == Qt::MoveAction && event->mimeData()->hasText()) {
        const QTextCursor selection = textCursor();
        int at = cursorForPosition(event->position().toPoint()).position();
        if (at > selection.selectionEnd())
            at -= selection.selectionEnd() - selection.selectionStart();
        else if (at > selection.selectionStart())
            at = selection.selectionStart();
        if (refuses(spliced(withoutSelection(), at, at, plainInsert(event->mimeData())))) {
            event->setDropAction(Qt::IgnoreAction);
            event->ignore();
            return;
        }
    }
    m_inserted = Inserted::Nothing;
    QPlainTextEdit::dropEvent(event);
    // A drop that put nothing in (refused, or nothing left of it) is no
    // move: the field it was dragged from keeps its text. One that put in
    // only part of it (the rest did not fit, or was filtered out) is a copy,
    // or else no move, so the part left out is not lost from there.
    const bool partMoved =
        m_inserted == Inserted::Part && event->source() != viewport() && event->dropAction() == Qt::MoveAction;
    if (partMoved && (event->possibleActions() & Qt::CopyAction)) {
        event->setDropAction(Qt::CopyAction);
    } else if (m_inserted == Inserted::Nothing || partMoved) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
    }
}

void TextField::inputMethodEvent(QInputMethodEvent *event)
{
    // A TAB the input method commits goes in as a blank, as a pasted one.
    if (entered(event->commitString()) != event->commitString()) {
        QInputMethodEvent blank(event->preeditString(), event->attributes());
        blank.setCommitString(entered(event->commitString()), event->replacementStart(), event->replacementLength());
        inputMethodEvent(&blank);
        event->setAccepted(blank.isAccepted());
        return;
    }
    const QString commit = event->commitString();
    if (!commit.isEmpty() || event->replacementLength() > 0) {
        // The selection goes first; the replacement counts from where it was.
        const QString rest = withoutSelection();
        const int at = textCursor().selectionStart() + event->replacementStart();
        const int from = qBound(0, at, int(rest.size()));
        const int to = qBound(from, at + event->replacementLength(), int(rest.size()));
        if (refuses(spliced(rest, from, to, commit))) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::inputMethodEvent(event);
}

QString TextField::plainInsert(const QMimeData *source) const
{
    QString text = withPlainLineEnds(source->text());
    // A line end pasted where only one line belongs joins the lines.
    if (!m_multiLine)
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return entered(text);
}

void TextField::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    QString text = plainInsert(source);
    const QString given = text;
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
    if (refuses(spliced(this->text(), textCursor(), text)))
        return;
    textCursor().insertText(text);
    m_inserted = text.isEmpty() ? Inserted::Nothing : text == given ? Inserted::All : Inserted::Part;
    ensureCursorVisible();
}

void TextField::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    emit gotFocus();
}

bool TextField::event(QEvent *event)
{
    if (Menu::leavesKeyToMenu(event))
        return true;
    // Here rather than in keyPressEvent, which never sees the Tab that
    // moves the focus on.
    if (event->type() == QEvent::KeyPress && !isModifierKey(static_cast<QKeyEvent *>(event)))
        emit keyPressed();
    return QPlainTextEdit::event(event);
}

void TextField::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    // What the window does about the loss may show a message.
    const KeptClick click(event->reason());
    emit lostFocus();
}

} // namespace brevicor
