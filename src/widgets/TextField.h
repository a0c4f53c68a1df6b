#pragma once

#include <QPlainTextEdit>

#include <functional>
#include <optional>

class QMenu;

namespace brevicor {

// The program's text field, of one line (the default) or several, with the
// guards a window sets on what the user may type, paste or drop. It is a
// plain edit field: Edit > Select All stays disabled while it has the focus
// (SelectAllField is the kind that offers it). One class serves both kinds
// of line, because one control array mixes them.
//
// Positions and lengths count UTF-16 code units, as QString does; text()
// gives line ends as "\n".
class TextField : public QPlainTextEdit
{
    Q_OBJECT

public:
    // Returns true to consume the key: it is then neither typed nor passed on.
    using KeyDownHook = std::function<bool(QKeyEvent *)>;
    // What text the user pastes or drops becomes before it goes in, where
    // the selection now is (its line ends already "\n", joined for a one-line
    // field); nothing goes in when it returns an empty text.
    using InsertFilter = std::function<QString(const QString &)>;
    // Why the user may not change the text from `before` to `after`; an
    // empty text lets the change in. Every way the user changes the text
    // asks it first (keys, Cut and Delete from the menus, paste, drops,
    // drags), so a refused change never happens: the text, its undo steps
    // and the edited signal stay as they were, and the user is told why. A
    // drop that puts nothing in is ignored, so the field it came from keeps
    // the text.
    using ChangeGuard = std::function<QString(const QString &before, const QString &after)>;

    explicit TextField(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

    bool isMultiLine() const { return m_multiLine; }
    void setMultiLine(bool multiLine);

    // The most characters the user can type or paste in; 0 for no limit.
    // Text set by code is kept whole.
    int maximumLength() const { return m_maximumLength; }
    void setMaximumLength(int length);

    // Setting the start puts the insertion point there, nothing selected;
    // setting the length then selects that much from the start.
    int selectionStart() const;
    void setSelectionStart(int start);
    int selectionLength() const;
    void setSelectionLength(int length);

    // For a field whose text goes into a tab-separated list: a TAB the user
    // puts in, however (a key that types one, paste, drop, an input method),
    // goes in as a blank, before the key hook, the insert filter and the
    // change guard see it. Text set by code is kept whole.
    void setTabsAsBlanks(bool on) { m_tabsAsBlanks = on; }
    bool tabsAsBlanks() const { return m_tabsAsBlanks; }

    void setKeyDownHook(KeyDownHook hook) { m_keyDownHook = std::move(hook); }
    void setInsertFilter(InsertFilter filter) { m_insertFilter = std::move(filter); }
    void setChangeGuard(ChangeGuard guard) { m_changeGuard = std::move(guard); }

    // The right-click menu, its Cut and Delete asking the change guard as the
    // keys do; the caller owns it.
    QMenu *contextMenu(const QPoint &position);

public slots:
    // Hides QPlainTextEdit's, which Edit > Cut calls by its name, so that
    // the change guard is asked first.
    void cut();

signals:
    void gotFocus();
    void lostFocus();
    // The user changed the text, however (typing, paste, cut, drop, undo,
    // the context menu); not for setText, nor for a key that changes nothing.
    void edited();
    // A key was pressed in the field, whether or not it changes the text (an
    // arrow, Ctrl+C, Tab moving the focus on), before the field handles it.
    // Not for a modifier key pressed alone, nor for a menu command's shortcut,
    // which the menu takes before the field sees it.
    void keyPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    QString entered(const QString &text) const;
    int room() const;
    std::optional<QString> afterKey(const QKeyEvent *event) const;
    QString withoutSelection() const;
    QString plainInsert(const QMimeData *source) const;
    QString changeRefusal(const QString &after) const;
    bool refuses(const QString &after) const;
    void deleteSelection();

    bool m_multiLine = false;
    bool m_settingText = false;
    bool m_tabsAsBlanks = false;
    // What the last insertFromMimeData put in of the text it was given.
    enum class Inserted { Nothing, Part, All };
    Inserted m_inserted = Inserted::Nothing;
    int m_maximumLength = 0;
    KeyDownHook m_keyDownHook;
    InsertFilter m_insertFilter;
    ChangeGuard m_changeGuard;
};

} // namespace brevicor
