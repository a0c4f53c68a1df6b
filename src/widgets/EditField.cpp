#include "widgets/EditField.h"

#include "core/KeyCode.h"
#include "widgets/KeptClick.h"
#include "widgets/Menu.h"

#include <QKeyEvent>
#include <QValidator>

namespace brevicor {

// Every change of the text passes a validator, whatever made it (a key, the
// Edit menu's Paste, the context menu, a drop, an input method), so this is
// the one place that sees inserted text before it shows.
class EditField::InsertionFilter : public QValidator
{
public:
    explicit InsertionFilter(EditField *field) : QValidator(field), m_field(field) {}

    State validate(QString &input, int &pos) const override
    {
        if (m_field->m_settingText)
            return Acceptable;
        const QString &accepted = m_field->m_accepted;
        int cursor = pos;
        const QString kept = typedInsertion(
            m_field->m_shownText, input, [&accepted](QChar c) { return accepted.isEmpty() || accepted.contains(c); },
            &cursor, m_field->m_maxLength);
        if (kept != input) {
            input = kept;
            pos = cursor;
        }
        return Acceptable;
    }

private:
    EditField *m_field;
};

EditField::EditField(QWidget *parent) : EditField(-1, parent) {}

EditField::EditField(int index, QWidget *parent) : QLineEdit(parent), m_index(index)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { m_shownText = text; });
    setValidator(new InsertionFilter(this));
}

void EditField::setAcceptedCharacters(const QString &characters)
{
    m_accepted = characters;
}

void EditField::setMaxLength(int length)
{
    // QLineEdit's own limit would also cut text set by code, and a paste
    // before the filter saw it; the filter applies it to what the user adds.
    m_maxLength = length;
}

void EditField::setText(const QString &text)
{
    m_settingText = true;
    QLineEdit::setText(text);
    m_settingText = false;
}

void EditField::setInPlaceLook()
{
    setFrame(false);
    setTextMargins(0, 0, 0, 0);
    QPalette pal = palette();
    pal.setColor(QPalette::Text, QColor(0xFF, 0x00, 0x00));
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
}

bool EditField::event(QEvent *event)
{
    if (Menu::leavesKeyToMenu(event))
        return true;
    // Tab would move the focus before keyPressEvent saw it; the hook sees it
    // first like every other key, and may keep it from leaving the field.
    if (event->type() == QEvent::KeyPress && m_keyDownHook) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && m_keyDownHook(key)) {
            key->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void EditField::keyPressEvent(QKeyEvent *event)
{
    if (m_keyDownHook && m_keyDownHook(event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EditField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit gotFocus();
}

void EditField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // What the window does about the loss may show a message.
    const KeptClick click(event->reason());
    emit lostFocus();
}

} // namespace brevicor
