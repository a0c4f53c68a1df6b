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

void ListFileGuard::created(const QString &path)
{
    written(path, {});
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

ListFileGuard::Check ListFileGuard::check(const QString &path, const QList<PanelListRow> &own)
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
        return {Check::Outcome::Unreadable, {}, {}, {}};
    m_stamp = now;
    Check changed{Check::Outcome::ReadAgain, ControlListFile::rowsFrom(opened->lines), {}, opened->encoding};
    QList<PanelListRow> saved = asWritten(changed.fileRows);
    // Only touched, or the window's first look at a file that holds what it
    // opened on: a write would lose nothing of it.
    if (saved == m_rows)
        return {};
    changed.combined = ListMerge::combine(m_rows, asWritten(own), saved);
    m_rows = std::move(saved);
    return changed;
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

Prompts::MessageDialog ListFileGuard::savedElsewhereNotice(const QString &path, const QString &explanation)
{
    Prompts::MessageDialog notice;
    notice.icon = Prompts::Icon::Caution;
    notice.message = QStringLiteral("'%1' was saved by another window or program after this one read it.")
                         .arg(QFileInfo(path).fileName());
    notice.explanation = explanation;
    return notice;
}

} // namespace brevicor
