#pragma once

#include <QElapsedTimer>
#include <QKeySequence>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QAbstractButton;
class QMessageBox;
class QWidget;

namespace brevicor::test {

// Key presses and clicks that go through the X server (xdotool), as a
// user's do: they meet the platform's key bindings, the focus changes and
// the modal boxes the program shows, in the order the server delivers them.
namespace real {

// Runs xdotool with these arguments; false (and a test failure) when it fails.
bool xdotool(const QStringList &arguments);

// The key as xdotool names it: "ctrl+shift+e", "ctrl+comma".
QString keyName(const QKeySequence &key);

// Presses and lets go of the keys in the window that has the focus.
bool pressKeys(const QString &keys);
bool pressKeys(const QKeySequence &key);
// Types the text in the window that has the focus.
bool type(const QString &text);

// Moves the pointer onto the point of the widget and clicks the left button.
bool click(QWidget *widget, QPoint local);
bool click(QWidget *widget);

// Presses the left button on a point of one widget, moves the pointer in
// steps onto a point of another and lets go there: a drag, as the hand makes it.
bool drag(QWidget *from, QPoint fromLocal, QWidget *to, QPoint toLocal);

// Makes the window the active one and waits until it is.
bool activate(QWidget *window);

// The close box of the window's title bar: the window manager's request to
// close it (WM_DELETE_WINDOW), sent through the X server as a window manager
// sends it.
bool closeBox(QWidget *window);

} // namespace real

// Answers the next message box that comes up modally, with a real click on
// the button answer() picks (nullptr: the default button, by Return). When
// no box comes up within ten seconds the test fails and the modal window in
// its place is closed, so no test waits for a hand that never comes.
class RealMessageBox
{
public:
    using Answer = std::function<QAbstractButton *(QMessageBox *)>;

    // Keys pressed in the box instead of a click: "Escape".
    struct Keys
    {
        QString names;
    };

    // The box's close box instead of a click.
    struct CloseBox
    {
    };

    explicit RealMessageBox(Answer answer = {});
    // Answers only the box that shows this text, leaving others alone.
    RealMessageBox(const QString &text, Answer answer);
    // Answers only the box that shows this text, with these keys.
    RealMessageBox(Keys keys, const QString &text);
    // Answers only the box that shows this text, by its close box.
    RealMessageBox(CloseBox, const QString &text);

    bool answered() const { return m_answered; }
    // The box's text, once it has come up.
    QString text() const { return m_text; }
    QStringList buttons() const { return m_buttons; }

    // The button of the box with this caption, for answer().
    static QAbstractButton *button(QMessageBox *box, const QString &caption);

private:
    void poll();

    Answer m_answer;
    QString m_keys;
    bool m_closeBox = false;
    QString m_expected;
    QTimer m_timer;
    QElapsedTimer m_started;
    QElapsedTimer m_answeredAt;
    QPointer<QMessageBox> m_box;
    bool m_answered = false;
    QString m_text;
    QStringList m_buttons;
};

} // namespace brevicor::test
