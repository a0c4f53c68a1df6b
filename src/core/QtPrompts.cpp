/*
 * Qt implementation of Prompts. Each dialog is parented to the application's active window.
 * Message dialogs map their captions onto QMessageBox roles. File, folder and colour choosers
 * return an empty path or the starting colour when cancelled.
 */
#include "core/QtPrompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace brevicor {

namespace {

// Every file dialog offers the one registered text type.
QString nameFilter(const QString &filter)
{
    // Only "text/plain" gets a text-file choice, always alongside All files; any other filter
    // offers All files alone.
    if (filter == QLatin1String("text/plain"))
        return QObject::tr("Text files (*.txt *.text);;All files (*)");
    return QObject::tr("All files (*)");
}

QMessageBox::Icon toQt(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::Note:
        return QMessageBox::Information;
    case Prompts::Icon::Caution:
        return QMessageBox::Warning;
    case Prompts::Icon::Stop:
        return QMessageBox::Critical;
    case Prompts::Icon::None:
        break;
    }
    // Icon::None, and any value the switch does not name, shows no icon.
    return QMessageBox::NoIcon;
}

} // namespace

void QtPrompts::messageBox(const QString &message)
{
    // The application's name serves as the title; there is one OK button and no result.
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

Prompts::Button QtPrompts::messageDialog(const MessageDialog &dialog)
{
    // An empty title falls back to the application's name.
    QMessageBox box(toQt(dialog.icon), dialog.title.isEmpty() ? QApplication::applicationName() : dialog.title,
                    dialog.message, QMessageBox::NoButton, QApplication::activeWindow());
    box.setInformativeText(dialog.explanation);
    QPushButton *action = box.addButton(dialog.actionCaption, QMessageBox::AcceptRole);
    QPushButton *cancel = nullptr;
    QPushButton *alternate = nullptr;
    if (!dialog.cancelCaption.isEmpty())
        cancel = box.addButton(dialog.cancelCaption, QMessageBox::RejectRole);
    if (!dialog.alternateCaption.isEmpty())
        alternate = box.addButton(dialog.alternateCaption, QMessageBox::DestructiveRole);
    // Return presses the action button.
    box.setDefaultButton(action);
    if (cancel)
        box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == action)
        return Button::Action;
    if (alternate && box.clickedButton() == alternate)
        return Button::Alternate;
    // Anything other than clicking action or alternate, such as the close box, answers Cancel when
    // a Cancel button exists and Action otherwise. For example, an OK-only dialog closed from its
    // close box answers Action.
    return cancel ? Button::Cancel : Button::Action;
}

QString QtPrompts::openFile(const QString &title, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, nameFilter(filter));
}

QString QtPrompts::saveFile(const QString &title, const QString &folder, const QString &suggestedName,
                            const QString &filter)
{
    // The suggested name is joined onto the folder to give the starting path. For example, folder
    // "/a" and name "b.txt" give "/a/b.txt".
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, QDir(folder).filePath(suggestedName),
                                        nameFilter(filter));
}

QString QtPrompts::selectFolder(const QString &title, const QString &prompt, const QString &actionCaption,
                                const QString &startFolder)
{
    // The prompt serves as the window title when no title is given.
    QFileDialog dialog(QApplication::activeWindow(), title.isEmpty() ? prompt : title, startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!actionCaption.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, actionCaption);
    // A cancelled dialog, or one that returns no selection, gives an empty string, which callers
    // read as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QColor QtPrompts::selectColor(const QString &prompt, const QColor &start)
{
    const QColor picked = QColorDialog::getColor(start, QApplication::activeWindow(), prompt);
    // QColorDialog returns an invalid colour on cancel, so the starting colour comes back
    // unchanged.
    return picked.isValid() ? picked : start;
}

bool QtPrompts::openWithDefaultApplication(const QString &path)
{
    // The local path is turned into a file URL; the result is whether the desktop could open it.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace brevicor
