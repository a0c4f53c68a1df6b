#pragma once

#include "core/Prompts.h"

class QFileDialog;
class QWidget;

namespace brevicor {

// Prompts shown with Qt's own dialogs.
class QtPrompts : public Prompts
{
public:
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

    // The save dialog saveFile() shows, not yet shown: Qt's own dialog, so
    // that the prompt can stand on a line of its own above the file name.
    static QFileDialog *createSaveDialog(QWidget *parent, const QString &title, const QString &prompt,
                                         const QString &folder, const QString &suggestedName, const QString &filter);
    // The same for openFile() and selectFolder().
    static QFileDialog *createOpenDialog(QWidget *parent, const QString &title, const QString &folder,
                                         const QString &suggestedName, const QString &filter);
    static QFileDialog *createFolderDialog(QWidget *parent, const QString &title, const QString &prompt,
                                           const QString &actionCaption, const QString &startFolder);
};

} // namespace brevicor
