#pragma once

#include <QPlainTextEdit>

#include <functional>

namespace brevicor {

// The edit field that gives Edit > Select All its meaning: while it has the
// keyboard focus, the menu refresh enables Select All exactly when the field
// holds text, and choosing Select All selects all of it. One class serves
// single-line fields (the default) and fields of several lines, because one
// control array mixes both.
//
// Positions and lengths count UTF-16 code units, as QString does; text()
// gives line ends as "\n".
class SelectAllField : public QPlainTextEdit
{
    Q_OBJECT

public:
    // Returns true to consume the key: it is then neither typed nor passed on.
    using KeyDownHook = std::function<bool(QKeyEvent *)>;
    // What text the user pastes or drops becomes before it goes in, where
    // the selection now is (its line ends already "\n", joined for a one-line
    // field); nothing goes in when it returns an empty text.
    using InsertFilter = std::function<QString(const QString &)>;

    explicit SelectAllField(QWidget *parent = nullptr);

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

    void setKeyDownHook(KeyDownHook hook) { m_keyDownHook = std::move(hook); }
    void setInsertFilter(InsertFilter filter) { m_insertFilter = std::move(filter); }

    // The menu refresh runs this while the field has the focus.
    Q_INVOKABLE void EnableMenuItems();
    // Select All's handler; false leaves the command free for others.
    Q_INVOKABLE bool EditSelectAll_Action();

signals:
    void gotFocus();
    void lostFocus();
    // The user changed the text, however (typing, paste, cut, drop, undo,
    // the context menu); not for setText, nor for a key that changes nothing.
    void edited();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

private:
    int room() const;

    bool m_multiLine = false;
    bool m_settingText = false;
    int m_maximumLength = 0;
    KeyDownHook m_keyDownHook;
    InsertFilter m_insertFilter;
};

} // namespace brevicor
