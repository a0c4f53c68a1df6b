#pragma once

#include "core/Prompts.h"

#include <QStringList>

#include <functional>

#include <utility>

namespace brevicor::bench {

// Prompts for a benchmark: nothing may ask the user while it is timed. Every
// request is answered as a cancel and remembered, so the benchmark can stop
// with the text of what asked.
class QuietPrompts : public Prompts
{
public:
    // Installs a fresh one in the shared state and returns it.
    static QuietPrompts &install();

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

    // Every open dialog from now on answers with path at once, as a user
    // who picks that file; an empty path makes them ask again.
    void answerOpenFile(const QString &path) { m_openFile = path; }
    // The same for every save dialog.
    void answerSaveFile(const QString &path) { m_saveFile = path; }
    // While on, a notice (a message dialog with one button, which asks
    // nothing) is answered with that button and kept among the notices
    // told, not among what asked.
    void answerNotices(bool on) { m_answerNotices = on; }
    // While set, a question (a message dialog of more than one button) with
    // that message is answered with the button given, after whileAsked has
    // run (another writer saving while the user answers); not taken as
    // asked.
    void answerQuestion(const QString &message, Button button, std::function<void()> whileAsked = {})
    {
        m_question = {message, button, std::move(whileAsked)};
    }
    // The messages of the notices told since the last call; clears them.
    QStringList takeNotices() { return std::exchange(m_notices, {}); }

    // What was asked, one line each; empty when nothing asked.
    const QStringList &asked() const { return m_asked; }

private:
    QStringList m_asked;
    QString m_openFile;
    QString m_saveFile;
    bool m_answerNotices = false;
    QStringList m_notices;
    struct Question
    {
        QString message;
        Button button = Button::Cancel;
        std::function<void()> whileAsked;
    };
    Question m_question;
};

} // namespace brevicor::bench
