#include "panels/ListFileGuard.h"

#include "core/GlobalState.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace brevicor {

ListFileGuard::ListFileGuard(const ControlListFile &format, const QString &window) : m_format(format), m_window(window)
{
}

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

void ListFileGuard::wrote(const QString &path, const QList<PanelListRow> &rows)
{
    const std::optional<Stamp> before = m_stamp;
    written(path, rows);
    // A write that left the file as it stood (a save that changed nothing)
    // makes no other window's write this one's.
    if (before != m_stamp)
        globalModule().listWriters.insert(fileKey(path), {m_stamp->key(), m_window});
}

void ListFileGuard::created(const QString &path)
{
    // Read without a word: a file that is no list of this format holds no
    // row to keep, and its first write replaces it all the same.
    QList<PanelListRow> replaced;
    const TextFile::Read file = TextFile::readDecoded(path, m_format.bound());
    if (file.refusal == TextFile::Refusal::NotRefused) {
        const QStringList lines = TextFile::linesOf(file.decoded.text);
        if (m_format.formatProblem(QFileInfo(path).fileName(), lines).isEmpty())
            replaced = ControlListFile::rowsFrom(lines);
    }
    written(path, replaced);
}

QList<PanelListRow> ListFileGuard::asWritten(const QList<PanelListRow> &rows) const
{
    return ControlListFile::rowsFrom(m_format.linesFor(rows));
}

qint64 ListFileGuard::hashedWhole() const
{
    return 4 * m_format.bound().bytes;
}

namespace {

// Adds bytes of the file from where it stands, up to count, to the hash;
// false when they cannot be read.
bool addBytes(QCryptographicHash &hash, QFile &file, qint64 count)
{
    constexpr qint64 Chunk = 1024 * 1024;
    while (count > 0) {
        const QByteArray bytes = file.read(std::min(count, Chunk));
        if (bytes.isEmpty())
            return file.error() == QFileDevice::NoError;
        hash.addData(bytes);
        count -= bytes.size();
    }
    return true;
}

} // namespace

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
    // were; the content tells them apart. Read through, past the reader's
    // bound too: a file the window replaced and could not read, only
    // touched since, still holds what the window knew it to hold. A file
    // far past the bound is known by its size and its first and last
    // bytes, so that no check reads gigabytes.
    if (!TextFile::isPlainFile(path))
        return stamp;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return stamp;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const qint64 whole = hashedWhole();
    bool read = false;
    if (stamp.size <= whole) {
        // One byte more than the cap: a file that grew since its size was
        // taken reads as another, never in full.
        read = addBytes(hash, file, whole + 1);
    } else {
        hash.addData(QByteArray::number(stamp.size) + '|');
        read = addBytes(hash, file, whole / 2) && file.seek(stamp.size - whole / 2) && addBytes(hash, file, whole / 2);
    }
    if (read)
        stamp.digest = hash.result();
    return stamp;
}

ListFileGuard::Check ListFileGuard::check(const QString &path, const QList<PanelListRow> &own,
                                          const QList<int> &ownBase, const QList<bool> &touched)
{
    const Stamp now = stampOf(path);
    // Only touched (its time changed, its bytes not), the file holds what
    // the window read, even when it is no list the window could read.
    const bool sameBytes = m_stamp && !now.digest.isEmpty() && now.digest == m_stamp->digest;
    // Gone, or a folder in its place, the file holds no list of another's;
    // the write says whether it can be made.
    if ((m_stamp && *m_stamp == now) || sameBytes || !TextFile::isPlainFile(path)) {
        m_stamp = now;
        return {};
    }
    const auto opened = m_format.open(path);
    Check changed;
    if (!opened) {
        changed.outcome = Check::Outcome::Unreadable;
        return changed;
    }
    m_stamp = now;
    changed.outcome = Check::Outcome::ReadAgain;
    changed.fileRows = ControlListFile::rowsFrom(opened->lines);
    changed.encoding = opened->encoding;
    QList<PanelListRow> saved = asWritten(changed.fileRows);
    // The window's first look at a file that holds what it opened on: a
    // write would lose nothing of it.
    if (saved == m_rows)
        return {};
    changed.writer = lastWriter(path, now);
    changed.combined = ListMerge::combine(m_rows, asWritten(own), ownBase, saved, touched);
    m_rows = std::move(saved);
    return changed;
}

bool ListFileGuard::untilAsRead(const std::function<Check::Outcome()> &readOnce)
{
    for (;;) {
        switch (readOnce()) {
        case Check::Outcome::AsRead:
            return true;
        case Check::Outcome::Unreadable:
            return false;
        case Check::Outcome::ReadAgain:
            break;
        }
    }
}

QByteArray ListFileGuard::Stamp::key() const
{
    if (!exists)
        return {};
    return QByteArray::number(size) + '|' + QByteArray::number(modified.toMSecsSinceEpoch()) + '|' + digest;
}

QString ListFileGuard::fileKey(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString ListFileGuard::lastWriter(const QString &path, const Stamp &stamp)
{
    const auto &writers = globalModule().listWriters;
    const auto write = writers.constFind(fileKey(path));
    return write != writers.constEnd() && write->first == stamp.key() ? write->second : QString();
}

ListMerge::Sides ListFileGuard::sides(const Check &check) const
{
    return {m_window, check.writer.isEmpty() ? QStringLiteral("another program") : check.writer};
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

Prompts::MessageDialog ListFileGuard::savedElsewhereNotice(const QString &path, const ListMerge::Sides &sides,
                                                           const QString &explanation, QObject *owner)
{
    Prompts::MessageDialog notice;
    notice.icon = Prompts::Icon::Caution;
    notice.message = ListMerge::sentence(QStringLiteral("%1 saved '%2' after %3 last read it.")
                                             .arg(sides.there, QFileInfo(path).fileName(), sides.here));
    notice.explanation = explanation;
    notice.owner = owner;
    return notice;
}

} // namespace brevicor
