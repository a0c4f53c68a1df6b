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

void ListFileGuard::read(const QString &path, const QList<PanelListRow> &rows, const QByteArray &bytes)
{
    m_stamp = stampOf(path, bytes);
    m_rows = asWritten(rows);
}

void ListFileGuard::wrote(const QString &path, const QList<PanelListRow> &rows, const QByteArray &bytes)
{
    const std::optional<Stamp> before = m_stamp;
    read(path, rows, bytes);
    // A write that left the file as it stood (a save that changed nothing)
    // makes no other window's write this one's.
    if (before != m_stamp)
        globalModule().listWriters.insert(fileKey(path), {m_stamp->key(), m_window});
}

ControlListFile::Saved ListFileGuard::write(const QString &path, const QStringList &lines,
                                            TextFile::Encoding readIn)
{
    const QByteArray bytes = ControlListFile::bytesFor(lines, readIn);
    const ControlListFile::Saved saved = m_format.saveBytes(path, bytes);
    if (saved == ControlListFile::Saved::Written)
        wrote(path, ControlListFile::rowsFrom(lines), bytes);
    return saved;
}

void ListFileGuard::created(const QString &path)
{
    // Read without a word: a file that is no list of this format holds no
    // row to keep, and its first write replaces it all the same.
    const Look look = lookAt(path);
    QList<PanelListRow> replaced;
    if (look.bytes) {
        const TextFile::Read file = TextFile::decodeWithin(*look.bytes, m_format.bound());
        if (file.refusal == TextFile::Refusal::NotRefused) {
            const QStringList lines = TextFile::linesOf(file.decoded.text);
            if (m_format.formatProblem(QFileInfo(path).fileName(), lines).isEmpty())
                replaced = ControlListFile::rowsFrom(lines);
        }
    }
    m_stamp = look.stamp;
    m_rows = asWritten(replaced);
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

// Adds count bytes of the content from the place from on (fewer where it
// ends) to the hash; false when they cannot be read.
using AddBytes = std::function<bool(QCryptographicHash &hash, qint64 from, qint64 count)>;

// What tells content of this size apart: up to whole bytes, the content
// itself; past it, its size and its first and last halves of whole bytes.
// Empty when it cannot be read.
QByteArray digestOf(qint64 size, qint64 whole, const AddBytes &add)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    bool read = false;
    if (size <= whole) {
        // One byte more than the cap: a file that grew since its size was
        // taken reads as another, never in full.
        read = add(hash, 0, whole + 1);
    } else {
        hash.addData(QByteArray::number(size) + '|');
        read = add(hash, 0, whole / 2) && add(hash, size - whole / 2, whole / 2);
    }
    return read ? hash.result() : QByteArray();
}

// Adds bytes of the file from where it stands, up to count, to the hash,
// and to kept where given; false when they cannot be read.
bool addBytes(QCryptographicHash &hash, QFile &file, qint64 count, QByteArray *kept)
{
    constexpr qint64 Chunk = 1024 * 1024;
    while (count > 0) {
        const QByteArray bytes = file.read(std::min(count, Chunk));
        if (bytes.isEmpty())
            return file.error() == QFileDevice::NoError;
        hash.addData(bytes);
        if (kept)
            kept->append(bytes);
        count -= bytes.size();
    }
    return true;
}

} // namespace

ListFileGuard::Look ListFileGuard::lookAt(const QString &path) const
{
    Look look;
    Stamp &stamp = look.stamp;
    const QFileInfo info(path);
    stamp.exists = info.exists();
    if (!stamp.exists)
        return look;
    stamp.size = info.size();
    stamp.modified = info.lastModified();
    // Two saves within the clock's step can leave size and time as they
    // were; the content tells them apart. Read through, past the reader's
    // bound too: a file the window replaced and could not read, only
    // touched since, still holds what the window knew it to hold. A file
    // far past the bound is known by its size and its first and last
    // bytes, so that no check reads gigabytes.
    look.plainFile = TextFile::isPlainFile(path);
    if (!look.plainFile)
        return look;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return look;
    const bool readWhole = stamp.size <= hashedWhole();
    QByteArray bytes;
    stamp.digest = digestOf(stamp.size, hashedWhole(), [&](QCryptographicHash &hash, qint64 from, qint64 count) {
        return file.seek(from) && addBytes(hash, file, count, readWhole ? &bytes : nullptr);
    });
    if (readWhole && !stamp.digest.isEmpty())
        look.bytes = std::move(bytes);
    return look;
}

ListFileGuard::Stamp ListFileGuard::stampOf(const QString &path, const QByteArray &bytes) const
{
    Stamp stamp;
    stamp.exists = true;
    stamp.size = bytes.size();
    // The time the file has now, which may be of a save by another since:
    // that save's bytes still tell it apart.
    stamp.modified = QFileInfo(path).lastModified();
    stamp.digest = digestOf(stamp.size, hashedWhole(), [&bytes](QCryptographicHash &hash, qint64 from, qint64 count) {
        hash.addData(QByteArrayView(bytes).sliced(from, std::min<qint64>(count, bytes.size() - from)));
        return true;
    });
    return stamp;
}

ListFileGuard::Check ListFileGuard::check(const QString &path, const QList<PanelListRow> &own,
                                          const QList<int> &ownBase, const QList<bool> &touched)
{
    const Look now = lookAt(path);
    // Only touched (its time changed, its bytes not), the file holds what
    // the window read, even when it is no list the window could read.
    const bool sameBytes = m_stamp && !now.stamp.digest.isEmpty() && now.stamp.digest == m_stamp->digest;
    // Gone, or a folder in its place, the file holds no list of another's;
    // the write says whether it can be made.
    if ((m_stamp && *m_stamp == now.stamp) || sameBytes || !now.plainFile) {
        m_stamp = now.stamp;
        return {};
    }
    // The rows come from the very bytes the stamp is of: a second read
    // could meet a save made since the look, and the window would then know
    // the file by one content and hold the rows of another. A file the look
    // did not read whole is far past the bound.
    TextFile::Read file;
    if (now.bytes)
        file = TextFile::decodeWithin(*now.bytes, m_format.bound());
    else
        file.refusal = now.stamp.size > hashedWhole() ? TextFile::Refusal::TooLarge : TextFile::Refusal::Unreadable;
    const auto opened = m_format.open(path, std::move(file));
    Check changed;
    if (!opened) {
        changed.outcome = Check::Outcome::Unreadable;
        return changed;
    }
    m_stamp = now.stamp;
    changed.outcome = Check::Outcome::ReadAgain;
    changed.fileRows = ControlListFile::rowsFrom(opened->lines);
    changed.encoding = opened->encoding;
    QList<PanelListRow> saved = asWritten(changed.fileRows);
    // The window's first look at a file that holds what it opened on: a
    // write would lose nothing of it.
    if (saved == m_rows)
        return {};
    changed.writer = lastWriter(path, now.stamp);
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
