/*
 * Each request either matches an answer set up through the answer methods, or is added to the
 * asked list under a label naming its kind. An unmatched request returns the value of a cancel: an
 * empty path, the starting colour, false or Button::Cancel.
 */
#include "support/QuietPrompts.h"

#include "core/GlobalState.h"

namespace brevicor::bench {

QuietPrompts &QuietPrompts::install()
{
    // The shared state takes ownership. The returned reference stays valid only while that slot
    // still holds this object.
    auto prompts = std::make_unique<QuietPrompts>();
    QuietPrompts &installed = *prompts;
    globalModule().prompts = std::move(prompts);
    return installed;
}

void QuietPrompts::messageBox(const QString &message)
{
    m_asked.append(QStringLiteral("message box: ") + message);
}

Prompts::Button QuietPrompts::messageDialog(const MessageDialog &dialog)
{
    // A notice is a dialog with neither a cancel nor an alternate caption. Because it is tested
    // first, a one-button dialog carrying the question's message is taken as a notice.
    if (m_answerNotices && dialog.cancelCaption.isEmpty() && dialog.alternateCaption.isEmpty()) {
        m_notices.append(dialog.message);
        return Button::Action;
    }
    // An empty question message means no question is set, so a dialog with an empty message never
    // matches here.
    if (!m_question.message.isEmpty() && dialog.message == m_question.message) {
        if (m_question.whileAsked)
            m_question.whileAsked();
        return m_question.button;
    }
    m_asked.append(QStringLiteral("message dialog: ") + dialog.message);
    return Button::Cancel;
}

QString QuietPrompts::openFile(const QString &title, const QString &, const QString &, const QString &)
{
    if (!m_openFile.isEmpty())
        return m_openFile;
    m_asked.append(QStringLiteral("open file: ") + title);
    return {};
}

QString QuietPrompts::saveFile(const QString &title, const QString &, const QString &, const QString &, const QString &)
{
    if (!m_saveFile.isEmpty())
        return m_saveFile;
    m_asked.append(QStringLiteral("save file: ") + title);
    return {};
}

QString QuietPrompts::selectFolder(const QString &title, const QString &, const QString &, const QString &)
{
    // Folder, colour and default-application requests have no preset answer, so each one is
    // recorded as asked.
    m_asked.append(QStringLiteral("select folder: ") + title);
    return {};
}

QColor QuietPrompts::selectColor(const QString &prompt, const QColor &start)
{
    m_asked.append(QStringLiteral("select colour: ") + prompt);
    return start;
}

bool QuietPrompts::openWithDefaultApplication(const QString &path)
{
    m_asked.append(QStringLiteral("open with default application: ") + path);
    return false;
}

} // namespace brevicor::bench
