#pragma once

#include "core/Prompts.h"

#include <QList>

#include <functional>

namespace brevicor::test {

// Prompts that answer from a queue the test fills beforehand, and remember
// every request. A prompt nobody queued an answer for fails the test with
// its text.
class ScriptedPrompts : public Prompts
{
public:
    // The instance installed in the shared state for the running test.
    static ScriptedPrompts &installed();

    // Queue the answer to the next prompt, which must be of this kind.
    ScriptedPrompts &acceptMessageBox();
    // A click on a button of the next message dialog; one the dialog does
    // not have fails the test.
    ScriptedPrompts &clickButton(Button button);
    // Escape (or the close box) on the next message dialog: it answers what
    // that dialog gives for a way out; one without a way out fails the test.
    ScriptedPrompts &pressEscape();
    ScriptedPrompts &choosePath(const QString &path); // next open, save or folder dialog
    ScriptedPrompts &cancelFileDialog();              // next open, save or folder dialog
    ScriptedPrompts &pickColor(const QColor &color);  // next colour picker
    ScriptedPrompts &cancelColor();
    ScriptedPrompts &openWithDefault(bool succeeds = true);
    // The next prompt, of whatever kind, throws std::runtime_error with this
    // text: a failure inside a dialog's handling.
    ScriptedPrompts &throwError(const QString &what);
    // What happens while the prompt of the answer queued last is up, before
    // it is answered: another program saving a file, another window's
    // command. Prompts it asks take the answers queued after that one.
    ScriptedPrompts &whileUp(std::function<void()> action);

    // Every prompt runs the event loop for this long before it answers, as a
    // modal dialog does while it is up (timers fire, posted events arrive).
    void setModalEventLoopMs(int ms) { m_modalEventLoopMs = ms; }

    const QList<Request> &requests() const { return m_requests; }
    // The requests' messages, for a compact assertion.
    QStringList messages() const;
    // The texts of the plain message boxes alone.
    QStringList messageBoxes() const;
    int pendingAnswers() const { return int(m_answers.size()); }
    void checkAllAnswersUsed();

    void messageBox(const QString &message) override;
    Button messageDialog(const MessageDialog &dialog) override;
    QString openFile(const QString &title, const QString &folder, const QString &suggestedName,
                     const QString &filter) override;
    QString saveFile(const QString &title, const QString &prompt, const QString &folder, const QString &suggestedName,
                     const QString &filter) override;
    QString selectFolder(const QString &title, const QString &prompt, const QString &actionCaption,
                         const QString &startFolder) override;
    QColor selectColor(const QString &prompt, const QColor &start) override;
    bool openWithDefaultApplication(const QString &path) override;

private:
    enum class AnswerKind { MessageBox, Button, Path, Color, OpenWith, Error };
    struct Answer
    {
        Answer() = default;
        explicit Answer(AnswerKind k) : kind(k) {}
        AnswerKind kind = AnswerKind::MessageBox;
        Button button = Button::Cancel;
        QString path;
        QColor color;
        bool flag = false;
        bool cancelled = false;
        bool escape = false;
        QString error; // not empty: the prompt throws this
        std::function<void()> whileUp;
    };

    // The queued answer for this request, or nothing (and a test failure).
    bool take(const Request &request, AnswerKind kind, Answer *answer);

    QList<Answer> m_answers;
    QList<Request> m_requests;
    int m_modalEventLoopMs = 0;
};

} // namespace brevicor::test
