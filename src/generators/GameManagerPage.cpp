#include "generators/GameManagerPage.h"

#include "core/FileKindTable.h"
#include "core/Prompts.h"
#include "core/SaveChangesQuestion.h"
#include "core/TextFile.h"
#include "generators/GameManagerFolder.h"
#include "generators/GameManagerPageControls.h"
#include "widgets/SelectAllField.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QStyle>

namespace brevicor {

namespace {

enum Column { NameColumn = 0, PathColumn = 1, KindColumn = 2, DepthColumn = 3 };

// Each level of the tree draws its names this much further right, on top of
// the list's own indentation.
constexpr int OffsetPerLevel = 2;

// A run without a blank longer than this is broken anywhere (loadNote).
constexpr qsizetype LongestWordWrappedRun = 1000;

// Whether the text holds a run of this many characters without a blank.
bool hasUnbrokenRun(const QString &text, qsizetype length)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run >= length)
            return true;
    }
    return false;
}

} // namespace

const QString GameManagerPage::KindFile = QStringLiteral("File");
const QString GameManagerPage::KindFolderClosed = QStringLiteral("Folder Closed");
const QString GameManagerPage::KindFolderOpen = QStringLiteral("Folder Open");
const QString GameManagerPage::SaveQuestion = QStringLiteral("Do you want to save your changes?");
const QString GameManagerPage::NotLaunchedMessage =
    QStringLiteral("\"%1\" is a program or a launcher, and Brevicor does not start programs from the Game Manager "
                   "folder.\n\nIf you trust it, start it yourself outside Brevicor.");
const QString GameManagerPage::TooLargeMessage =
    QStringLiteral("\"%1\" is too large to show in the Game Manager.\n\nNotes of up to %2 are shown here; open "
                   "larger files with another application.");
const QString GameManagerPage::NotOpenedMessage =
    QStringLiteral("Brevicor could not open \"%1\".\n\nThere may be no application for this kind of file.");

GameManagerPage::GameManagerPage(QWidget *pageWidget, PageContext context, QObject *parent)
    : QObject(parent), m_context(std::move(context))
{
    m_controls.build(pageWidget, this);
    m_context.refreshMenusOnSelection(m_controls.GMFileList);
}

bool &GameManagerPage::memoChanged() const
{
    return m_context.files->Changed(FileKindGameNotes);
}

// --- The tree.

void GameManagerPage::addRow(const QString &name, const QString &path, bool isFolder, int depth)
{
    const QStringList cells{name, path, isFolder ? KindFolderClosed : KindFile, QString::number(depth)};
    // While a folder's opening is being handled, these become its children.
    if (isFolder)
        m_controls.GMFileList->addFolder(cells);
    else
        m_controls.GMFileList->addRow(cells);
}

void GameManagerPage::LoadGMFiles()
{
    m_controls.GMFileList->removeAllRows();
    // A missing root leaves the tree empty, without a word.
    const QString root = m_context.files->SaveFileLocation(FileKindGameManagerRoot);
    for (const GameManagerFolder::Entry &entry : GameManagerFolder::entries(root))
        addRow(entry.name, entry.path, entry.folder, 0);
}

void GameManagerPage::expandGMFolderRow(int row)
{
    m_controls.GMFileList->setExpanded(row, true);
}

bool GameManagerPage::loopsBack(int row, const QString &canonical) const
{
    if (canonical == QFileInfo(m_context.files->SaveFileLocation(FileKindGameManagerRoot)).canonicalFilePath())
        return true;
    const ListBox *list = m_controls.GMFileList;
    for (int above = list->parentRow(row); above >= 0; above = list->parentRow(above)) {
        if (QFileInfo(list->cell(above, PathColumn)).canonicalFilePath() == canonical)
            return true;
    }
    return false;
}

void GameManagerPage::GMFileList_ExpandRow(int row)
{
    ListBox *list = m_controls.GMFileList;
    const int depth = int(TextFile::numericValue(list->cell(row, DepthColumn))) + 1;
    list->setCell(row, KindColumn, KindFolderOpen);
    // A folder that has gone, or a link that leads back to a folder it sits
    // in (which would list itself without end, also when the open folders
    // are opened again after a save), stays open and empty. A link leading
    // anywhere else opens as the folder it leads to.
    const QString canonical = GameManagerFolder::folderAt(list->cell(row, PathColumn));
    if (canonical.isEmpty() || loopsBack(row, canonical))
        return;
    for (const GameManagerFolder::Entry &entry : GameManagerFolder::entries(list->cell(row, PathColumn)))
        addRow(entry.name, entry.path, entry.folder, depth);
}

void GameManagerPage::GMFileList_CollapseRow(int row)
{
    // The list takes the folder's rows away, those of folders opened inside
    // it too, whatever the folder holds by now.
    m_controls.GMFileList->setCell(row, KindColumn, KindFolderClosed);
}

int GameManagerPage::textOffset(int row) const
{
    return OffsetPerLevel * int(TextFile::numericValue(cell(row, DepthColumn)));
}

void GameManagerPage::GMFileList_CellPaint(int row, int column, ListBox::CellPaint &paint) const
{
    if (column == NameColumn && textOffset(row) > 0)
        paint.drawText = false; // drawn by GMFileList_CellTextPaint
}

void GameManagerPage::GMFileList_CellTextPaint(QPainter &painter, int row, int column, const QRect &rect) const
{
    const int offset = textOffset(row);
    if (column != NameColumn || offset <= 0)
        return;
    const ListBox *list = m_controls.GMFileList;
    const QStyle *style = list->style() ? list->style() : QApplication::style();
    // Where the list's style puts a cell's text, moved right by the offset.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list->viewport()) + 1;
    const QRect textRect = rect.adjusted(margin + offset, 0, -margin, 0);
    const QFontMetrics metrics(list->font());
    painter.setFont(list->font());
    painter.setPen(list->isSelected(row) ? list->highlightedTextColor() : list->palette().color(QPalette::Text));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(cell(row, NameColumn), Qt::ElideRight, textRect.width()));
}

// --- Clicks.

bool GameManagerPage::keepsMemoAfterAsking()
{
    // A cancelled dialog or a failed write keeps the memo and the row.
    // "Don't Save" gives the memo up at once: it stays on screen until a
    // note takes its place, and no later click asks about it.
    return !SaveChangesQuestion::allowsLeavingAlone(
        prompts(), SaveChangesQuestion::dialog(SaveQuestion),
        [this] { return m_context.files->saveAsProposed(FileKindGameNotes, text()); }, memoChanged());
}

bool GameManagerPage::GMFileList_CellClick(const ListBox::Click &click)
{
    const int row = click.row;
    if (row < 0)
        return false;
    // The live selection, not a row number kept from earlier: rows opening
    // above it move it down, and before the first selection nothing is shown.
    const bool sameRow = row == selectedRow();
    const bool leaving = !sameRow && memoChanged();
    if (leaving && keepsMemoAfterAsking())
        return true;
    // The note already shown is not read again over what was typed since.
    // A note read in leaves the memo's flag as it stands: after "Save" or
    // "Don't Save" it is already clear, and without the warning, where
    // nothing was asked, a memo marked changed stays marked, so the quit and
    // the next click still offer it once the warning is back on.
    if (!(sameRow && memoChanged()))
        loadNote(row);
    return false;
}

void GameManagerPage::loadNote(int row)
{
    if (cell(row, KindColumn) != KindFile)
        return;
    const QString file = GameManagerFolder::fileAt(cell(row, PathColumn));
    if (file.isEmpty() || !GameManagerFolder::isNote(cell(row, PathColumn), file))
        return;
    // Notes beyond the bound are not loaded into the text area, which takes
    // a few seconds for much more; every page that saves into the folder
    // writes within it.
    const TextFile::Bound &bound = *FileKindTable::readerBound(FileKindGameNotes);
    const TextFile::Read read = TextFile::readDecoded(file, bound);
    if (read.refusal == TextFile::Refusal::TooLarge) {
        prompts().messageBox(TooLargeMessage.arg(cell(row, NameColumn), TextFile::boundText(bound)));
        return;
    }
    // One that cannot be read leaves the memo as it is.
    if (read.refusal != TextFile::Refusal::NotRefused)
        return;
    const TextFile::Decoded &note = read.decoded;
    // Wrapping at word boundaries searches an unbroken run afresh for every
    // line it fills, which takes minutes for a run of a megabyte; a note
    // holding a long one is broken anywhere instead.
    m_controls.GMDisplay->setWordWrapMode(hasUnbrokenRun(note.text, LongestWordWrappedRun)
                                              ? QTextOption::WrapAnywhere
                                              : QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_controls.GMDisplay->setText(note.text);
    // The memo's save proposes this file, whatever row is selected later,
    // and writes it back in its own encoding and line ends, so that an edit
    // changes nothing else of the file.
    m_context.files->loadedFrom(FileKindGameNotes, cell(row, PathColumn), note);
}

void GameManagerPage::GMFileList_DoubleClick()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    ListBox *list = m_controls.GMFileList;
    if (cell(row, KindColumn) != KindFile) {
        list->setExpanded(row, !list->isExpanded(row));
        return;
    }
    // A note was loaded by its click.
    if (!GameManagerFolder::isNote(cell(row, PathColumn), GameManagerFolder::fileAt(cell(row, PathColumn))))
        openWithDefaultApplication(row);
}

void GameManagerPage::openWithDefaultApplication(int row)
{
    const QString path = cell(row, PathColumn);
    const QString file = GameManagerFolder::fileAt(path);
    if (file.isEmpty())
        return;
    const QString name = cell(row, NameColumn);
    if (GameManagerFolder::isLaunchable(path, file)) {
        prompts().messageBox(NotLaunchedMessage.arg(name));
        return;
    }
    if (!prompts().openWithDefaultApplication(file))
        prompts().messageBox(NotOpenedMessage.arg(name));
}

void GameManagerPage::GMFileList_Change()
{
    m_GMRow = selectedRow();
    // A new memo is proposed beside the selection (a file row's own
    // folder); a note still goes back where it came from.
    const QString path = cell(m_GMRow, PathColumn);
    m_context.files->proposeNewTextIn(FileKindGameNotes,
                                      m_GMRow >= 0 && !path.isEmpty() ? GameManagerFolder::folderOf(path) : QString());
}

// --- The memo.

void GameManagerPage::GMDisplay_KeyDown()
{
    memoChanged() = true;
}

void GameManagerPage::GMDisplay_Edited()
{
    memoChanged() = true;
    // Emptied whole, the memo is a new one: its save no longer proposes the
    // note it was read from, but "Game Manager Memo" where the tree points.
    if (text().isEmpty() && !memoFile().isEmpty())
        m_context.files->forgetOwnFile(FileKindGameNotes);
}

// --- What the menus read.

QString GameManagerPage::text() const
{
    return m_controls.GMDisplay->text();
}

int GameManagerPage::rowCount() const
{
    return m_controls.GMFileList->rowCount();
}

int GameManagerPage::selectedRow() const
{
    return m_controls.GMFileList->selectedRow();
}

QString GameManagerPage::cell(int row, int column) const
{
    return m_controls.GMFileList->cell(row, column);
}

void GameManagerPage::selectNothing()
{
    // The memo remembers its own file, so no row has to stand for it.
    m_controls.GMFileList->setSelectedRow(-1);
    m_context.refreshMenus();
}

QString GameManagerPage::memoFile() const
{
    return m_context.files->ownFile(FileKindGameNotes);
}

} // namespace brevicor
