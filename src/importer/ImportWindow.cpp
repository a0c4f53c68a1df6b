#include "importer/ImportWindow.h"

#include "core/FileKindTable.h"
#include "core/GlobalState.h"
#include "core/Prompts.h"
#include "core/WindowPositions.h"
#include "importer/DiceFilter.h"
#include "importer/ExportFile.h"
#include "importer/PTFilter.h"
#include "panels/DiceListFile.h"
#include "widgets/Menu.h"
#include "widgets/PageBuilding.h"
#include "widgets/Pictures.h"
#include "widgets/SideWindowHost.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

namespace brevicor {

namespace {

QPointer<ImportWindow> &slot()
{
    static QPointer<ImportWindow> window;
    return window;
}

} // namespace

ImportWindow *ImportWindow::instance()
{
    if (ImportWindow *open = existing())
        return open;
    // The main window owns it, so that it stays beside it and goes with it.
    auto *window = new ImportWindow(SideWindowHost::existingWindow());
    slot() = window;
    window->Open();
    return window;
}

ImportWindow *ImportWindow::existing()
{
    ImportWindow *window = slot().data();
    return window && !window->m_closed ? window : nullptr;
}

void ImportWindow::showWindow()
{
    ImportWindow *window = instance();
    window->show();
    window->raise();
    window->activateWindow();
}

ImportWindow::ImportWindow(QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    SetupBindings();
    // The menu's shortcuts (Preferences, Import Character...) work here too.
    Menu::instance().addShortcutsTo(this);
}

ImportWindow::~ImportWindow()
{
    pagebuild::disconnectControls(this);
}

void ImportWindow::Layout()
{
    setObjectName(QStringLiteral("ImportWindow"));
    setWindowTitle(QStringLiteral("Brevicor Importer"));
    setFixedSize(Width, Height);
    setModal(false);
    setSizeGripEnabled(false);
}

void ImportWindow::Open()
{
    // The stored place, unless its title bar would be off every screen.
    move(WindowPositions::startPlacement(WindowPositions::Window::Import, Width));
    GetExportList();
    m_opened = true;
}

void ImportWindow::done(int result)
{
    m_closed = true;
    QDialog::done(result);
}

void ImportWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawTiledPixmap(rect(), Pictures::hexbackground());
}

void ImportWindow::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    if (m_opened && !m_closed)
        WindowPositions().WriteWindowLocations(QStringLiteral("Import"), pos());
}

void ImportWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape would close the window and lose the import lists unasked; the
    // window closes by its close box only.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ImportWindow::closeEvent(QCloseEvent *event)
{
    if (m_closed) {
        QDialog::closeEvent(event);
        return;
    }
    // The close box would throw unsaved import lists away.
    if (closeAsking())
        event->accept();
    else
        event->ignore();
}

const FileKindTable &ImportWindow::files() const
{
    static const FileKindTable none;
    SideWindowHost *main = SideWindowHost::existing();
    return main ? main->files() : none;
}

// ---- tabs ---------------------------------------------------------------------

bool ImportWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TabPanel1->tabBar() || watched == TabPanel1) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            if (watched == TabPanel1->tabBar())
                return TabPanel1_MouseDown();
            break;
        case QEvent::KeyPress: {
            // The keyboard's way of switching tabs is locked like the mouse's.
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool switches =
                key->matches(QKeySequence::NextChild) || key->matches(QKeySequence::PreviousChild) ||
                (watched == TabPanel1->tabBar() && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
                                                    key->key() == Qt::Key_Home || key->key() == Qt::Key_End));
            if (switches)
                return TabPanel1_MouseDown();
            break;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool ImportWindow::TabPanel1_MouseDown()
{
    // The tabs stay shut until an export is chosen, so their handlers only
    // ever run on a character that was read.
    return ExportList->selectedRow() < 0;
}

void ImportWindow::TabPanel1_Change()
{
    SelectedCell = -1;
    ExportList->invalidateCell(-1, -1);
    if (TabPanel1->currentIndex() == TabPhaseTracker)
        applyNameRule();
    updateDefaultButton();
}

void ImportWindow::SetupBindings()
{
    const auto follow = [this](ListBox *list, std::initializer_list<QWidget *> controls) {
        const auto apply = [list, controls = QList<QWidget *>(controls)] {
            for (QWidget *control : controls)
                control->setEnabled(list->selectedRow() >= 0);
        };
        connect(list, &ListBox::selectedRowChanged, this, apply);
        apply();
    };
    follow(DRList, {DRButton[0], DRGroup[0], DRGroup[1], DRGroup[2]});
    follow(PTList, {PTButton[3]});
    follow(DRExport, {DRButton[3]});
}

// ---- the export list ------------------------------------------------------------

void ImportWindow::GetExportList()
{
    // The rows to come are other rows: none of them is the export chosen
    // before.
    SelectedCell = 0;
    ExportList->removeAllRows();
    const brevicor::ExportFolder folder(brevicor::ExportFolder::importFolderPath());
    if (folder.exists()) {
        ExportFolder = folder;
        for (const QString &name : folder.shownNames())
            ExportList->addRow(name);
    } else {
        ExportFolder.reset();
    }
}

void ImportWindow::PushButton1_Action()
{
    const QString start = brevicor::ExportFolder::importFolderPath();
    const QString picked =
        prompts().selectFolder(QStringLiteral("Select Import Folder"), QStringLiteral("Select an Import folder"),
                               QStringLiteral("Select"), start);
    if (!picked.isEmpty())
        globalModule().PathToImportFolder = picked;
    GetExportList();
}

bool ImportWindow::ExportList_CellClick(const ListBox::Click &click)
{
    const int row = click.row;
    if (row < 0)
        return true;
    const QString name = ExportList->cell(row, 0);
    // The row remembers its file, so a name cut short ("Ajax.bvf.bak" shows
    // as "Ajax.bvf") still finds it.
    const QString path = ExportFolder ? ExportFolder->filePath(row) : QString();
    const ExportFile file(path);
    switch (file.status()) {
    case ExportFile::Status::Missing:
        if (ExportFolder)
            prompts().messageBox(ExportFile::movedMessage(name, ExportFolder->folderName()));
        GetExportList();
        break;
    case ExportFile::Status::Unreadable:
        break;
    case ExportFile::Status::NoMarker:
        prompts().messageBox(ExportFile::wrongFormatMessage(name));
        return true;
    case ExportFile::Status::TooLarge:
        prompts().messageBox(ExportFile::tooLargeMessage(name));
        return true;
    case ExportFile::Status::NotAFile:
        prompts().messageBox(ExportFile::notAFileMessage(name));
        return true;
    case ExportFile::Status::Loaded: {
        // Filtered whole before anything shows it, so an export with more
        // rows than its list may hold leaves the window as it was.
        const DiceFilter::Result powers = DiceFilter::filter(file.text());
        if (const qsizetype most = DiceListFile().bound().lines; powers.rows.size() > most) {
            prompts().messageBox(ExportFile::tooManyRowsMessage(name, most));
            return true;
        }
        FilterForPhaseTracker(file.text());
        DRTitle->setText(name + QStringLiteral("'s Power/Skill List"));
        FilterForDiceRoller(powers);
        break;
    }
    }
    if (row < ExportList->rowCount()) {
        SelectedCell = row + 1;
        ExportList->invalidateCell(row, -1);
        ExportList->setSelectedRow(row);
    }
    return true;
}

bool ImportWindow::ExportList_CellBackgroundPaint(int row, int, ListBox::CellPaint &paint)
{
    if (row + 1 == SelectedCell)
        paint.background = ExportList->highlightColor();
    return false;
}

void ImportWindow::FilterForPhaseTracker(const QString &text)
{
    // Every field is written, an empty text where the file names nothing, so
    // no value of the character read before stays behind.
    const PTFilter::Result read = PTFilter::filter(text);
    PTEdit[6]->setText(read.name);
    for (int i = 0; i < PTFilter::StatCount; ++i)
        PTEdit[i]->setText(read.stats[i]);
    PTEdit[7]->setText(QString());
}

void ImportWindow::FilterForDiceRoller(const DiceFilter::Result &read)
{
    // The row editors keep what they show, but no longer belong to a row.
    m_loadedPowerRow = -1;
    DRList->removeAllRows();
    for (const QStringList &row : read.rows)
        DRList->addRow(row);
}

QString ImportWindow::chosenExportName() const
{
    const int row = ExportList->selectedRow();
    return row >= 0 ? ExportList->cell(row, 0) : QString();
}

} // namespace brevicor
