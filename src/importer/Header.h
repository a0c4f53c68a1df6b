#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace brevicor {

class ImportWindow;
class TextField;

// "Make A Header": asks for a group title and puts it as a header row into
// one of the importer's import lists, below the selected row or at the end.
// A title that a row of that list already has is refused, and the dialog
// stays open for another. Modal over the importer, at most one; the opener
// does not wait for it.
class Header : public QDialog
{
    Q_OBJECT

public:
    static constexpr int Width = 300;
    static constexpr int Height = 120;

    // Opens the dialog over the importer with the title proposed and all of
    // it selected; fromWhere "PT" sends the row to the Phase Tracker list,
    // anything else to the Dice Roller list.
    static Header *showFor(ImportWindow *importer, const QString &fromWhere, const QString &title);
    // The open dialog, or null.
    static Header *existing();

    ~Header() override;

    QString FromWhere;

    QLabel *StaticText1 = nullptr;
    TextField *EditField1 = nullptr;
    QPushButton *PushButton1 = nullptr; // OK
    QPushButton *PushButton2 = nullptr; // Cancel

    void PushButton1_Action();
    void PushButton2_Action();

    void done(int result) override;

private:
    explicit Header(ImportWindow *importer);

    ImportWindow *m_importer;
    bool m_closed = false;
};

} // namespace brevicor
