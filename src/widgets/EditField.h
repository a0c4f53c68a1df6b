#pragma once

#include <QLineEdit>

#include <functional>

namespace brevicor {

// A plain one-line edit field, the kind in which Edit > Select All stays
// disabled: the in-place number edits of the pages and the power-namer field.
// It reports gaining and losing the focus, and lets its window see each key
// first.
class EditField : public QLineEdit
{
    Q_OBJECT

public:
    // Returns true to consume the key: it is then neither typed nor passed on.
    using KeyDownHook = std::function<bool(QKeyEvent *)>;

    explicit EditField(QWidget *parent = nullptr);
    EditField(int index, QWidget *parent);

    // The member's index in its control array, -1 for a single field.
    int index() const { return m_index; }

    void setKeyDownHook(KeyDownHook hook) { m_keyDownHook = std::move(hook); }

    // Red on white without a frame: the look of a value caption being edited
    // in its place.
    void setInPlaceLook();

    // Text the user pastes, drops or otherwise inserts keeps only these
    // characters, as though it had been typed through a key filter that
    // accepts them; empty (the default) lets everything in. Typed keys are
    // the key-down hook's to filter. Text set by code is kept whole: a
    // caption's "---" or a value read from a file shows as it stands.
    void setAcceptedCharacters(const QString &characters);
    QString acceptedCharacters() const { return m_accepted; }
    // Hides QLineEdit::setText so that text set by code is never filtered.
    void setText(const QString &text);
    // Hides QLineEdit's: the most characters typing, pasting or dropping
    // leaves in the field, applied to what the filter keeps as it would be
    // to keys typed one by one. Text set by code is kept whole, however long.
    void setMaxLength(int length);
    int maxLength() const { return m_maxLength; }

signals:
    void gotFocus();
    void lostFocus();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    class InsertionFilter;

    int m_index = -1;
    KeyDownHook m_keyDownHook;
    QString m_accepted;
    int m_maxLength = 32767; // QLineEdit's own default
    QString m_shownText;     // the text before the change being validated
    bool m_settingText = false;
};

} // namespace brevicor
