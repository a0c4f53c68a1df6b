#pragma once

#include "core/Prompts.h"

#include <QStringList>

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

    // What was asked, one line each; empty when nothing asked.
    const QStringList &asked() const { return m_asked; }

private:
    QStringList m_asked;
    QString m_openFile;
};

} // namespace brevicor::bench
