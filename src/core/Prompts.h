#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

class QObject;

namespace brevicor {

// Everything that asks the user something, or hands a file to another
// application, goes through this one interface. The program installs the Qt
// implementation; tests install a scripted one and queue the answers.
class Prompts
{
public:
    enum class Kind { MessageBox, MessageDialog, OpenFile, SaveFile, SelectFolder, SelectColor, OpenWithDefault };
    enum class Icon { None, Note, Caution, Stop };
    // Which button closed a message dialog.
    enum class Button { Action, Cancel, Alternate };

    struct Request
    {
        Kind kind = Kind::MessageBox;
        Icon icon = Icon::None;
        QString title;
        QString message; // the text shown; a save or folder dialog's prompt
        QString explanation;
        QStringList buttons; // action, cancel, alternate; empty captions left out
        QString folder;      // suggested folder, or the file to open
        QString name;        // suggested file name
        QString filter;      // registered file type, "text/plain"
        QColor color;        // starting colour of the picker
        const QObject *owner = nullptr; // a message dialog's window (MessageDialog::owner)
    };

    struct MessageDialog
    {
        Icon icon = Icon::Note;
        QString title;
        QString message; // the text shown; a save or folder dialog's prompt
        QString explanation;
        QString actionCaption = QStringLiteral("OK");
        QString cancelCaption;    // empty: no Cancel button
        QString alternateCaption; // empty: no alternate button
        // What Escape and the close box answer. Unset: the Cancel button when
        // there is one, else the action button when it is the only one. A
        // way out must never be the answer that destroys something.
        std::optional<Button> wayOut;
        // The window the dialog speaks for and is shown over; none: the
        // window that is active.
        QObject *owner = nullptr;
    };

    // The answer Escape and the close box give on that dialog; none when
    // only one of its buttons closes it.
    static std::optional<Button> wayOutOf(const MessageDialog &dialog);

    virtual ~Prompts() = default;

    // A plain message box with one OK button.
    virtual void messageBox(const QString &message) = 0;
    virtual Button messageDialog(const MessageDialog &dialog) = 0;
    // The chosen path, or empty when the user cancelled. The dialog lists
    // every file of the folder, those without an extension too, and shows the
    // suggested name in its name field.
    virtual QString openFile(const QString &title, const QString &folder, const QString &suggestedName,
                             const QString &filter) = 0;
    // The prompt is the line the dialog shows above the file name ("Save Your File").
    virtual QString saveFile(const QString &title, const QString &prompt, const QString &folder,
                             const QString &suggestedName, const QString &filter) = 0;
    virtual QString selectFolder(const QString &title, const QString &prompt, const QString &actionCaption,
                                 const QString &startFolder) = 0;
    // The picked colour; the starting colour when the user cancelled.
    virtual QColor selectColor(const QString &prompt, const QColor &start) = 0;
    // Opens a file with the application the system has for it; false on failure.
    virtual bool openWithDefaultApplication(const QString &path) = 0;
};

// The installed implementation (set by the program at start, by tests per case).
Prompts &prompts();

} // namespace brevicor
