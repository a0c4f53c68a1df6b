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

signals:
    void gotFocus();
    void lostFocus();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_index = -1;
    KeyDownHook m_keyDownHook;
};

} // namespace brevicor
