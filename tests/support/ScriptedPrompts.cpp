/*
 * Stands in for the program's prompts during tests. installed() puts one instance into the global
 * module, the test queues answers through the chaining methods, and each prompt override builds a
 * Request and hands it to take(). take() records the request, runs the event loop when asked to,
 * and pops the front answer only when its kind matches, so answers are used strictly in queue
 * order. A missing or cancelled answer gives a neutral result: an empty path, the starting colour,
 * false or a fallback button. checkAllAnswersUsed() fails on leftovers and empties the queue.
 */
#include "support/ScriptedPrompts.h"

#include "core/GlobalState.h"

#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace brevicor::test {

namespace {

const char *kindName(Prompts::Kind kind)
{
    switch (kind) {
    case Prompts::Kind::MessageBox:
        return "message box";
    case Prompts::Kind::MessageDialog:
        return "message dialog";
    case Prompts::Kind::OpenFile:
        return "open dialog";
    case Prompts::Kind::SaveFile:
        return "save dialog";
    case Prompts::Kind::SelectFolder:
        return "folder dialog";
    case Prompts::Kind::SelectColor:
        return "colour picker";
    case Prompts::Kind::OpenWithDefault:
        return "open with default application";
    }
    // Reached only for a value outside the enumerators, since every case returns.
    return "prompt";
}

} // namespace

ScriptedPrompts &ScriptedPrompts::installed()
{
    // An existing ScriptedPrompts is kept, so the answers queued and requests recorded earlier
    // survive repeated calls; any other prompts object is replaced.
    auto *scripted = dynamic_cast<ScriptedPrompts *>(globalModule().prompts.get());
    if (!scripted) {
        globalModule().prompts = std::make_unique<ScriptedPrompts>();
        scripted = static_cast<ScriptedPrompts *>(globalModule().prompts.get());
    }
    return *scripted;
}

ScriptedPrompts &ScriptedPrompts::acceptMessageBox()
{
    m_answers.append(Answer(AnswerKind::MessageBox));
    return *this;
}

ScriptedPrompts &ScriptedPrompts::clickButton(Button button)
{
    Answer a(AnswerKind::Button);
    a.button = button;
    m_answers.append(a);
    return *this;
}

ScriptedPrompts &ScriptedPrompts::pressEscape()
{
    Answer a(AnswerKind::Button);
    a.escape = true;
    m_answers.append(a);
    return *this;
}

ScriptedPrompts &ScriptedPrompts::choosePath(const QString &path)
{
    Answer a(AnswerKind::Path);
    a.path = path;
    m_answers.append(a);
    return *this;
}

ScriptedPrompts &ScriptedPrompts::cancelFileDialog()
{
    Answer a(AnswerKind::Path);
    a.cancelled = true;
    m_answers.append(a);
    return *this;
}

ScriptedPrompts &ScriptedPrompts::pickColor(const QColor &color)
{
    Answer a(AnswerKind::Color);
    a.color = color;
    m_answers.append(a);
    return *this;
}

ScriptedPrompts &ScriptedPrompts::cancelColor()
{
    Answer a(AnswerKind::Color);
    a.cancelled = true;
    m_answers.append(a);
    return *this;
}

ScriptedPrompts &ScriptedPrompts::openWithDefault(bool succeeds)
{
    Answer a(AnswerKind::OpenWith);
    a.flag = succeeds;
    m_answers.append(a);
    return *this;
}

ScriptedPrompts &ScriptedPrompts::throwError(const QString &what)
{
    Answer a(AnswerKind::Error);
    a.error = what;
    m_answers.append(a);
    return *this;
}

ScriptedPrompts &ScriptedPrompts::whileUp(std::function<void()> action)
{
    // whileUp attaches to the answer queued last; with none queued there is nothing to attach to,
    // so the test fails instead.
    if (m_answers.isEmpty())
        ADD_FAILURE() << "whileUp() with no answer queued";
    else
        m_answers.last().whileUp = std::move(action);
    return *this;
}

QStringList ScriptedPrompts::messages() const
{
    QStringList out;
    for (const Request &r : m_requests)
        out.append(r.message);
    return out;
}

QStringList ScriptedPrompts::messageBoxes() const
{
    QStringList out;
    for (const Request &r : m_requests)
        if (r.kind == Kind::MessageBox)
            out.append(r.message);
    return out;
}

void ScriptedPrompts::checkAllAnswersUsed()
{
    if (!m_answers.isEmpty())
        ADD_FAILURE() << m_answers.size() << " queued prompt answer(s) were never asked for";
    // The leftovers are dropped after the failure is reported, so they cannot answer a later
    // prompt.
    m_answers.clear();
}

bool ScriptedPrompts::take(const Request &request, AnswerKind kind, Answer *answer)
{
    // Recorded before any check, so messages() and requests() also list a prompt that fails or
    // throws.
    m_requests.append(request);
    if (m_modalEventLoopMs > 0)
        QTest::qWait(m_modalEventLoopMs);
    // An Error answer throws whatever kind of prompt this is, and is taken off the queue so the
    // next prompt sees the answer behind it.
    if (!m_answers.isEmpty() && m_answers.constFirst().kind == AnswerKind::Error)
        throw std::runtime_error(m_answers.takeFirst().error.toStdString());
    // On a missing or mismatched answer the queue is left as it is, so that answer stays at the
    // front for a later prompt.
    if (m_answers.isEmpty() || m_answers.constFirst().kind != kind) {
        ADD_FAILURE() << "Unexpected " << kindName(request.kind) << ": \"" << request.title.toStdString() << "\" \""
                      << request.message.toStdString() << "\" \"" << request.explanation.toStdString() << "\"";
        return false;
    }
    *answer = m_answers.takeFirst();
    // Runs after the answer is removed, so prompts the action raises take the answers queued after
    // it.
    if (answer->whileUp)
        answer->whileUp();
    return true;
}

void ScriptedPrompts::messageBox(const QString &message)
{
    Request r;
    r.kind = Kind::MessageBox;
    r.message = message;
    Answer a{};
    // The result is ignored: a message box returns nothing, and take() has already reported an
    // unexpected one.
    take(r, AnswerKind::MessageBox, &a);
}

Prompts::Button ScriptedPrompts::messageDialog(const MessageDialog &dialog)
{
    Request r;
    r.kind = Kind::MessageDialog;
    r.icon = dialog.icon;
    r.title = dialog.title;
    r.message = dialog.message;
    r.explanation = dialog.explanation;
    r.owner = dialog.owner;
    // Buttons are listed in action, cancel, alternate order, leaving out empty captions; for
    // example, captions "Save", "" and "Discard" give ["Save", "Discard"].
    for (const QString &caption : {dialog.actionCaption, dialog.cancelCaption, dialog.alternateCaption})
        if (!caption.isEmpty())
            r.buttons.append(caption);
    Answer a{};
    if (!take(r, AnswerKind::Button, &a))
        return dialog.cancelCaption.isEmpty() ? Button::Action : Button::Cancel;
    if (!a.escape) {
        // Example: a click on Action for a dialog whose actionCaption is empty fails the test, yet
        // still returns Action.
        const QString &caption = a.button == Button::Action   ? dialog.actionCaption
                                 : a.button == Button::Cancel ? dialog.cancelCaption
                                                              : dialog.alternateCaption;
        if (caption.isEmpty())
            ADD_FAILURE() << "the dialog has no such button to click: " << dialog.message.toStdString();
        return a.button;
    }
    // Escape answers with what wayOutOf gives for the dialog; when it gives none, the test fails
    // and Cancel is returned.
    const std::optional<Button> wayOut = wayOutOf(dialog);
    if (!wayOut) {
        ADD_FAILURE() << "Escape does not close this dialog: " << dialog.message.toStdString();
        return Button::Cancel;
    }
    return *wayOut;
}

QString ScriptedPrompts::openFile(const QString &title, const QString &folder, const QString &suggestedName,
                                  const QString &filter)
{
    Request r;
    r.kind = Kind::OpenFile;
    r.title = title;
    r.folder = folder;
    r.name = suggestedName;
    r.filter = filter;
    Answer a{};
    // An unexpected prompt and a cancelled one both return an empty path.
    if (!take(r, AnswerKind::Path, &a) || a.cancelled)
        return {};
    return a.path;
}

QString ScriptedPrompts::saveFile(const QString &title, const QString &prompt, const QString &folder,
                                  const QString &suggestedName, const QString &filter)
{
    Request r;
    r.kind = Kind::SaveFile;
    r.title = title;
    r.message = prompt;
    r.folder = folder;
    r.name = suggestedName;
    r.filter = filter;
    Answer a{};
    if (!take(r, AnswerKind::Path, &a) || a.cancelled)
        return {};
    return a.path;
}

QString ScriptedPrompts::selectFolder(const QString &title, const QString &prompt, const QString &actionCaption,
                                      const QString &startFolder)
{
    Request r;
    r.kind = Kind::SelectFolder;
    r.title = title;
    r.message = prompt;
    r.buttons = QStringList{actionCaption};
    r.folder = startFolder;
    Answer a{};
    if (!take(r, AnswerKind::Path, &a) || a.cancelled)
        return {};
    return a.path;
}

QColor ScriptedPrompts::selectColor(const QString &prompt, const QColor &start)
{
    Request r;
    r.kind = Kind::SelectColor;
    r.message = prompt;
    r.color = start;
    Answer a{};
    // A cancelled or unexpected prompt leaves the colour at start.
    if (!take(r, AnswerKind::Color, &a) || a.cancelled)
        return start;
    return a.color;
}

bool ScriptedPrompts::openWithDefaultApplication(const QString &path)
{
    Request r;
    r.kind = Kind::OpenWithDefault;
    r.folder = path;
    Answer a{};
    if (!take(r, AnswerKind::OpenWith, &a))
        return false;
    return a.flag;
}

} // namespace brevicor::test
