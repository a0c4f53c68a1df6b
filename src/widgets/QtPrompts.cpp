#include "widgets/QtPrompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <QUrl>

#include <memory>

namespace brevicor {

namespace {

// The program saves its own files under names without an extension ("Combat
// Sequence", "Sample Characters"), which no pattern of text extensions
// matches: every file shows by default, text files by their extensions one
// choice away.
const QString AllFiles = QStringLiteral("All files (*)");

QStringList nameFilters(const QString &filter)
{
    if (filter == QLatin1String("text/plain"))
        return {AllFiles, QStringLiteral("Text files (*.txt *.text)")};
    return {AllFiles};
}

// Qt's own dialog, not the platform's: it behaves alike everywhere and can
// carry the prompt.
QFileDialog *fileDialog(QWidget *parent, const QString &title, const QString &folder, const QString &filter)
{
    auto *dialog = new QFileDialog(parent, title, folder);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setNameFilters(nameFilters(filter));
    dialog->selectNameFilter(AllFiles);
    // Qt's first column widths cut the size, kind and date short; they fit
    // what they show, and the name takes the room that is left.
    if (auto *details = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))) {
        for (int column = 1; column < details->header()->count(); ++column)
            details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    dialog->resize(dialog->sizeHint().expandedTo(QSize(720, 440)));
    return dialog;
}

// The path the user chose in a dialog that ran, or empty.
QString chosenPath(QFileDialog *dialog)
{
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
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
    return QMessageBox::NoIcon;
}

// Puts the prompt on a row of its own just above the file-name field: the
// rows from the file name down move one row lower.
void addPromptAboveFileName(QFileDialog *dialog, const QString &prompt)
{
    auto *grid = qobject_cast<QGridLayout *>(dialog->layout());
    auto *nameField = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    const int nameIndex = grid && nameField ? grid->indexOf(nameField) : -1;
    auto *label = new QLabel(prompt, dialog);
    label->setObjectName(QStringLiteral("promptLabel"));
    if (nameIndex < 0) {
        // Not the layout this was written for: the prompt still shows, below the rest.
        if (grid)
            grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
        return;
    }
    int nameRow, column, rowSpan, columnSpan;
    grid->getItemPosition(nameIndex, &nameRow, &column, &rowSpan, &columnSpan);
    struct Placed
    {
        QLayoutItem *item;
        int row, column, rowSpan, columnSpan;
    };
    QList<Placed> moved;
    for (int i = grid->count() - 1; i >= 0; --i) {
        int row, col, rows, cols;
        grid->getItemPosition(i, &row, &col, &rows, &cols);
        if (row >= nameRow)
            moved.prepend(Placed{grid->takeAt(i), row + 1, col, rows, cols});
    }
    for (const Placed &p : moved)
        grid->addItem(p.item, p.row, p.column, p.rowSpan, p.columnSpan);
    grid->addWidget(label, nameRow, column, 1, 1);
}

} // namespace

QFileDialog *QtPrompts::createSaveDialog(QWidget *parent, const QString &title, const QString &prompt,
                                         const QString &folder, const QString &suggestedName, const QString &filter)
{
    QFileDialog *dialog = fileDialog(parent, title, folder, filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->selectFile(suggestedName);
    if (!prompt.isEmpty())
        addPromptAboveFileName(dialog, prompt);
    return dialog;
}

QFileDialog *QtPrompts::createOpenDialog(QWidget *parent, const QString &title, const QString &folder,
                                         const QString &suggestedName, const QString &filter)
{
    QFileDialog *dialog = fileDialog(parent, title, folder, filter);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // The file of that name is chosen when it is there; the name shows either way.
    if (!suggestedName.isEmpty())
        dialog->selectFile(suggestedName);
    return dialog;
}

QFileDialog *QtPrompts::createFolderDialog(QWidget *parent, const QString &title, const QString &prompt,
                                           const QString &actionCaption, const QString &startFolder)
{
    QFileDialog *dialog = fileDialog(parent, title.isEmpty() ? prompt : title, startFolder, QString());
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    if (!actionCaption.isEmpty())
        dialog->setLabelText(QFileDialog::Accept, actionCaption);
    if (!prompt.isEmpty())
        addPromptAboveFileName(dialog, prompt);
    return dialog;
}

void QtPrompts::messageBox(const QString &message)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

Prompts::Button QtPrompts::messageDialog(const MessageDialog &dialog)
{
    auto *owner = qobject_cast<QWidget *>(dialog.owner);
    QMessageBox box(toQt(dialog.icon), dialog.title.isEmpty() ? QApplication::applicationName() : dialog.title,
                    dialog.message, QMessageBox::NoButton, owner ? owner->window() : QApplication::activeWindow());
    box.setInformativeText(dialog.explanation);
    QPushButton *action = box.addButton(dialog.actionCaption, QMessageBox::AcceptRole);
    QPushButton *cancel = nullptr;
    QPushButton *alternate = nullptr;
    if (!dialog.cancelCaption.isEmpty())
        cancel = box.addButton(dialog.cancelCaption, QMessageBox::RejectRole);
    if (!dialog.alternateCaption.isEmpty())
        alternate = box.addButton(dialog.alternateCaption, QMessageBox::DestructiveRole);
    box.setDefaultButton(action);
    const std::optional<Button> wayOut = wayOutOf(dialog);
    // Escape and the close box press this button; without one they do
    // nothing and the box waits for a button.
    QPushButton *escape = nullptr;
    if (wayOut == Button::Action)
        escape = action;
    else if (wayOut == Button::Cancel)
        escape = cancel;
    else if (wayOut == Button::Alternate)
        escape = alternate;
    box.setEscapeButton(escape);
    box.exec();
    if (box.clickedButton() == action)
        return Button::Action;
    if (alternate && box.clickedButton() == alternate)
        return Button::Alternate;
    if (cancel && box.clickedButton() == cancel)
        return Button::Cancel;
    // Closed without a button (the program quitting under it): the way out,
    // or the answer that takes no step.
    return wayOut.value_or(Button::Cancel);
}

QString QtPrompts::openFile(const QString &title, const QString &folder, const QString &suggestedName,
                            const QString &filter)
{
    std::unique_ptr<QFileDialog> dialog(
        createOpenDialog(QApplication::activeWindow(), title, folder, suggestedName, filter));
    return chosenPath(dialog.get());
}

QString QtPrompts::saveFile(const QString &title, const QString &prompt, const QString &folder,
                            const QString &suggestedName, const QString &filter)
{
    std::unique_ptr<QFileDialog> dialog(
        createSaveDialog(QApplication::activeWindow(), title, prompt, folder, suggestedName, filter));
    return chosenPath(dialog.get());
}

QString QtPrompts::selectFolder(const QString &title, const QString &prompt, const QString &actionCaption,
                                const QString &startFolder)
{
    std::unique_ptr<QFileDialog> dialog(
        createFolderDialog(QApplication::activeWindow(), title, prompt, actionCaption, startFolder));
    return chosenPath(dialog.get());
}

QColor QtPrompts::selectColor(const QString &prompt, const QColor &start)
{
    const QColor picked = QColorDialog::getColor(start, QApplication::activeWindow(), prompt);
    return picked.isValid() ? picked : start;
}

bool QtPrompts::openWithDefaultApplication(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace brevicor
