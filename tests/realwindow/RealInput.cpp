/*
 * Drives real input through the X server for the window tests. Most helpers build an xdotool
 * argument list and run it through xdotool(), which records a gtest failure when the run fails.
 * click and drag map widget points to global screen coordinates first, while closeBox sends
 * WM_DELETE_WINDOW over Qt's own xcb connection instead. RealMessageBox polls every 20 ms for the
 * modal message box it expects and answers it once, by close box, click or keys. It then keeps
 * polling until the box is gone, and rejects a box that never came or never closed.
 */
#include "RealInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace brevicor::test {

namespace real {

bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // A ten-second timeout, a crash or a nonzero exit code all count as failure; stderr goes into
    // the failure message.
    const bool ran =
        process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ran)
        ADD_FAILURE() << "xdotool " << arguments.join(QLatin1Char(' ')).toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
    return ran;
}

QString keyName(const QKeySequence &key)
{
    // Only the first combination of the sequence is used. Modifiers come first, ctrl before shift,
    // so Ctrl+Shift+E gives "ctrl+shift+e"; Alt and Meta are never named.
    const QKeyCombination combination = key[0];
    QString name;
    if (combination.keyboardModifiers() & Qt::ControlModifier)
        name += QStringLiteral("ctrl+");
    if (combination.keyboardModifiers() & Qt::ShiftModifier)
        name += QStringLiteral("shift+");
    const Qt::Key k = combination.key();
    // Letters map by their offset from Key_A: Key_C is two past it, giving 'c'. Shift is carried
    // by the prefix, not by case.
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return name + QChar(u'a' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return name + QChar(u'0' + (k - Qt::Key_0));
    switch (k) {
    case Qt::Key_Comma:
        return name + QStringLiteral("comma");
    case Qt::Key_Question:
        return name + QStringLiteral("question");
    case Qt::Key_Return:
        return name + QStringLiteral("Return");
    case Qt::Key_Escape:
        return name + QStringLiteral("Escape");
    default:
        // An unnamed key still returns the modifier prefix, such as "ctrl+", after recording the
        // failure.
        ADD_FAILURE() << "no xdotool name for " << key.toString().toStdString();
        return name;
    }
}

bool pressKeys(const QString &keys)
{
    // --clearmodifiers has xdotool set aside modifiers held at the time, so only the named ones
    // take part.
    return xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
}

bool pressKeys(const QKeySequence &key)
{
    return pressKeys(keyName(key));
}

bool type(const QString &text)
{
    // Types with 20 ms between characters.
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

bool click(QWidget *widget, QPoint local)
{
    const QPoint at = widget->mapToGlobal(local);
    // The server takes the move before the click, in the order sent. (Not
    // --sync: it waits for the pointer to move, forever when it is there.)
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

bool click(QWidget *widget)
{
    return click(widget, widget->rect().center());
}

bool drag(QWidget *from, QPoint fromLocal, QWidget *to, QPoint toLocal)
{
    const QPoint start = from->mapToGlobal(fromLocal);
    const QPoint end = to->mapToGlobal(toLocal);
    const auto moveTo = [](QPoint p) {
        return QStringList{QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())};
    };
    // Press, moves and release go in one xdotool run, in this order.
    QStringList arguments = moveTo(start) + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")};
    // Several moves, the first past the distance that starts a drag.
    constexpr int steps = 8;
    for (int i = 1; i <= steps; ++i)
        arguments += moveTo(start + (end - start) * i / steps);
    arguments += QStringList{QStringLiteral("mouseup"), QStringLiteral("1")};
    return xdotool(arguments);
}

bool activate(QWidget *window)
{
    window->raise();
    window->activateWindow();
    // Waits first for the window system to report the window active, then for QApplication to
    // agree, up to five seconds each.
    return QTest::qWaitForWindowActive(window, 5000) &&
           QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 5000);
}

bool closeBox(QWidget *window)
{
    // Null on any platform other than X11.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        ADD_FAILURE() << "no X display to send the close box's request through";
        return false;
    }
    xcb_connection_t *connection = x11->connection();
    const auto atom = [connection](const char *name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        // A failed intern gives XCB_ATOM_NONE; the reply xcb allocated is released with std::free.
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    };
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    // The id of the native top-level window that holds the widget.
    request.window = xcb_window_t(window->window()->winId());
    request.type = atom("WM_PROTOCOLS");
    request.data.data32[0] = atom("WM_DELETE_WINDOW");
    request.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask, the X server delivers the event to the client that created the
    // window, which here is this program.
    const xcb_void_cookie_t sent = xcb_send_event_checked(connection, 0, request.window, XCB_EVENT_MASK_NO_EVENT,
                                                          reinterpret_cast<const char *>(&request));
    xcb_generic_error_t *error = xcb_request_check(connection, sent);
    // An uninterned WM_PROTOCOLS counts as not delivered, even when the server raised no error.
    const bool delivered = error == nullptr && request.type != XCB_ATOM_NONE;
    if (!delivered)
        ADD_FAILURE() << "the X server refused the close box's request";
    std::free(error);
    return delivered;
}

} // namespace real

// Each constructor with text delegates to the Answer one, which starts the timer. The first poll
// still comes only from the event loop, after m_expected and the mode are set.
RealMessageBox::RealMessageBox(CloseBox, const QString &text) : RealMessageBox(Answer())
{
    m_expected = text;
    m_closeBox = true;
}

RealMessageBox::RealMessageBox(const QString &text, Answer answer) : RealMessageBox(std::move(answer))
{
    m_expected = text;
}

RealMessageBox::RealMessageBox(Keys keys, const QString &text) : RealMessageBox(Answer())
{
    m_expected = text;
    m_keys = keys.names;
}

RealMessageBox::RealMessageBox(Answer answer) : m_answer(std::move(answer))
{
    m_started.start();
    m_timer.setInterval(20);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

QAbstractButton *RealMessageBox::button(QMessageBox *box, const QString &caption)
{
    // Compares text() exactly, so a caption with a mnemonic must include its '&'.
    for (QAbstractButton *b : box->buttons())
        if (b->text() == caption)
            return b;
    ADD_FAILURE() << "the box has no button " << caption.toStdString();
    return nullptr;
}

void RealMessageBox::poll()
{
    if (m_answered) {
        // An answer that never arrived would leave the test waiting on the box.
        if (m_box && m_box->isVisible() && m_answeredAt.elapsed() > 10000) {
            ADD_FAILURE() << "the message box did not take the answer";
            m_box->reject();
        }
        if (!m_box || !m_box->isVisible())
            m_timer.stop();
        return;
    }
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // A modal box with other text counts as no box: it is left alone while the ten-second deadline
    // runs.
    if (box && !m_expected.isEmpty() && box->text() != m_expected)
        box = nullptr;
    if (box && box->isVisible() && QApplication::activeWindow() != box) {
        // Keys go to the window that has the focus; without a window
        // manager nothing hands it to a new box.
        box->activateWindow();
        // Answers only on a later poll, once the box holds the focus that keys go to.
        return;
    }
    if (box && box->isVisible()) {
        m_answered = true;
        // The timer stays stopped while the answer goes out. It restarts only if the answer was
        // sent, to watch for the box to close.
        m_timer.stop();
        m_text = box->text();
        for (QAbstractButton *b : box->buttons())
            m_buttons.append(b->text());
        // Answered as the user does, through the window system; the box
        // closes when the key or the click arrives.
        QAbstractButton *chosen = m_answer ? m_answer(box) : nullptr;
        const QString keys = m_keys.isEmpty() ? QStringLiteral("Return") : m_keys;
        // The close box wins over a chosen button, and a button over keys. With no keys given,
        // Return presses the default button.
        const bool sent = m_closeBox ? real::closeBox(box) : chosen ? real::click(chosen) : real::pressKeys(keys);
        m_box = box;
        m_answeredAt.start();
        // When sending failed, the box is rejected directly and the timer stays stopped.
        if (!sent)
            box->reject();
        else
            m_timer.start();
        return;
    }
    // Ten seconds counted from construction.
    if (m_started.elapsed() > 10000) {
        m_timer.stop();
        m_answered = true;
        ADD_FAILURE() << "no message box came up"
                      << (m_expected.isEmpty() ? std::string() : ": " + m_expected.toStdString());
        // Whatever modal dialog stands in its place, such as a box with other text, is rejected so
        // the test is not left blocked.
        if (auto *other = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            other->reject();
    }
}

} // namespace brevicor::test
