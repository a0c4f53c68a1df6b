#include "panels/ListFileGuard.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace brevicor {

ListFileGuard::ListFileGuard(const ControlListFile &format) : m_format(format) {}

void ListFileGuard::opened(const QList<PanelListRow> &rows)
{
    m_stamp.reset();
    m_rows = asWritten(rows);
}

void ListFileGuard::written(const QString &path, const QList<PanelListRow> &rows)
{
    m_stamp = stampOf(path);
    m_rows = asWritten(rows);
}

QList<PanelListRow> ListFileGuard::asWritten(const QList<PanelListRow> &rows) const
{
    return ControlListFile::rowsFrom(m_format.linesFor(rows));
}

ListFileGuard::Stamp ListFileGuard::stampOf(const QString &path) const
{
    Stamp stamp;
    const QFileInfo info(path);
    stamp.exists = info.exists();
    if (!stamp.exists)
        return stamp;
    stamp.size = info.size();
    stamp.modified = info.lastModified();
    // Two saves within the clock's step can leave size and time as they
    // were; the content tells them apart.
    if (const auto bytes = TextFile::readBytes(path, m_format.bound().bytes))
        stamp.digest = QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256);
    return stamp;
}

ListFileGuard::Check ListFileGuard::check(const QString &path, const QList<PanelListRow> &shown)
{
    const Stamp now = stampOf(path);
    // Gone, or a folder in its place, the file holds no list of another's;
    // the write says whether it can be made.
    if ((m_stamp && *m_stamp == now) || !TextFile::isPlainFile(path)) {
        m_stamp = now;
        return {};
    }
    const auto opened = m_format.open(path);
    if (!opened)
        return {Check::Outcome::Unreadable, {}, {}};
    const QList<PanelListRow> rows = ControlListFile::rowsFrom(opened->lines);
    m_stamp = now;
    // Only touched, or the panel's first look at a file that holds what it
    // opened on: a write would lose nothing of it.
    if (asWritten(rows) == m_rows)
        return {};
    Check changed{Check::Outcome::ReadAgain, withOwnTicks(rows, m_rows, shown), opened->encoding};
    m_rows = asWritten(rows);
    return changed;
}

namespace {

const PanelListRow *firstNamed(const QList<PanelListRow> &rows, const QString &name)
{
    for (const PanelListRow &row : rows)
        if (row.name().compare(name, Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}

} // namespace

QList<PanelListRow> ListFileGuard::withOwnTicks(QList<PanelListRow> readAgain, const QList<PanelListRow> &lastRead,
                                                const QList<PanelListRow> &shown)
{
    for (PanelListRow &row : readAgain) {
        const PanelListRow *before = firstNamed(lastRead, row.name());
        const PanelListRow *now = firstNamed(shown, row.name());
        if (before && now && before->checked != now->checked)
            row.checked = now->checked;
    }
    return readAgain;
}

bool ListFileGuard::sameFile(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    const QFileInfo one(first);
    const QFileInfo other(second);
    if (one.exists() && other.exists())
        return one.canonicalFilePath() == other.canonicalFilePath();
    return one.absoluteFilePath() == other.absoluteFilePath();
}

Prompts::MessageDialog ListFileGuard::savedElsewhereNotice(const QString &path)
{
    Prompts::MessageDialog notice;
    notice.icon = Prompts::Icon::Caution;
    notice.message = QStringLiteral("'%1' was saved by another window after this one read it.")
                         .arg(QFileInfo(path).fileName());
    notice.explanation = QStringLiteral("The list now shows the file as it was saved there, and your change "
                                        "is made to that list, so nothing saved there is lost.");
    return notice;
}

} // namespace brevicor
