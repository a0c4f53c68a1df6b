/*
 * Keeps at most one "Make A Header" dialog alive through a guarded static pointer. showFor reuses
 * the open dialog or builds a new one, refills its title and target, and brings it forward. OK
 * checks the title against the target list's rows, inserts a header row after the selection and
 * marks that list changed; Cancel only rejects. done() sets a closed flag, because the dialog is
 * deleted later on close, so that existing() stops returning it as soon as it is finished.
 */
#include "importer/Header.h"

#include "core/NamedRows.h"
#include "core/Prompts.h"
#include "importer/ImportList.h"
#include "importer/ImportRules.h"
#include "importer/ImportWindow.h"
#include "widgets/PageBuilding.h"
#include "widgets/SystemFont.h"
#include "widgets/TextField.h"

#include <QPointer>
#include <QPushButton>

namespace brevicor {

using pagebuild::control;

namespace {

QPointer<Header> &slot()
{
    // QPointer becomes null when the dialog is deleted, so the slot never points at a dialog that
    // WA_DeleteOnClose has already removed.
    static QPointer<Header> dialog;
    return dialog;
}

} // namespace

Header *Header::showFor(ImportWindow *importer, const QString &fromWhere, const QString &title)
{
    Header *dialog = existing();
    if (!dialog) {
        dialog = new Header(importer);
        slot() = dialog;
    }
    dialog->EditField1->setText(title);
    dialog->EditField1->setSelectionStart(0);
    // The whole proposed title is selected, so typing replaces it.
    dialog->EditField1->setSelectionLength(int(title.size()));
    dialog->FromWhere = fromWhere;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    dialog->EditField1->setFocus();
    return dialog;
}

Header *Header::existing()
{
    Header *dialog = slot().data();
    // Between done() and the deferred delete the pointer is still set, so the flag is what keeps a
    // dialog that is closing from being reused.
    return dialog && !dialog->m_closed ? dialog : nullptr;
}

Header::Header(ImportWindow *importer) : QDialog(importer), m_importer(importer)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Header"));
    setWindowTitle(QStringLiteral("Make A Header"));
    setFixedSize(Width, Height);
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(false);

    StaticText1 = control<QLabel>(this, QStringLiteral("StaticText1"), QRect(10, 10, 280, 22));
    pagebuild::setCaption(StaticText1, QStringLiteral("Make A Header"), systemFont(14, true), Qt::AlignHCenter);
    EditField1 = control<TextField>(this, QStringLiteral("EditField1"), QRect(20, 42, 260, 22));
    EditField1->setFont(systemFont(12));
    // The title goes into a list file.
    EditField1->setTabsAsBlanks(true);
    pagebuild::setWhiteBackground(EditField1);
    PushButton2 = control<QPushButton>(this, QStringLiteral("PushButton2"), QRect(110, 82, 80, 24));
    PushButton2->setText(QStringLiteral("Cancel"));
    PushButton1 = control<QPushButton>(this, QStringLiteral("PushButton1"), QRect(200, 82, 80, 24));
    PushButton1->setText(QStringLiteral("OK"));
    for (QPushButton *button : {PushButton1, PushButton2}) {
        button->setFont(systemFont(12));
        // With auto-default off, a button that has the focus does not take over the Return key.
        button->setAutoDefault(false);
    }
    // Return in the one-line field presses OK.
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &Header::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &Header::PushButton2_Action);
    pagebuild::fitCaptions(this);
}

Header::~Header() = default;

void Header::done(int result)
{
    m_closed = true;
    QDialog::done(result);
}

void Header::PushButton1_Action()
{
    // Only "PT", in any letter case, picks the Phase Tracker list.
    const ImportList::List target = FromWhere.compare(QLatin1String("PT"), Qt::CaseInsensitive) == 0
                                        ? ImportList::List::PhaseTracker
                                        : ImportList::List::DiceRoller;
    ListBox *list = m_importer->importList(target);
    // The title is compared in its stored form, with TABs as blanks and "##" as "#", since that is
    // what the row will hold.
    const QString title = ImportList::storable(EditField1->text());
    if (NamedRows::first(ImportWindow::rowNames(list), title) >= 0) {
        // The message names the title as typed, and returning here leaves the dialog open with the
        // text for another try.
        prompts().messageBox(ImportRules::duplicateTitleMessage(EditField1->text()));
        return;
    }
    // Example: with 5 rows and row 2 selected, the header goes in at row 3; with no row selected,
    // it goes in at row 5, the end.
    ImportWindow::insertListRow(list, ImportList::insertionRow(list->selectedRow(), list->rowCount()),
                                ImportList::headerRow(target, title));
    m_importer->markListChanged(target);
    accept();
}

void Header::PushButton2_Action()
{
    reject();
}

} // namespace brevicor
