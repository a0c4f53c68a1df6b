#pragma once

#include "core/Prompts.h"
#include "core/TextFile.h"
#include "panels/ControlListFile.h"
#include "panels/ListMerge.h"
#include "panels/PanelListRow.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace brevicor {

// What a window last read of a list file or wrote to it: the file's size,
// modification time and content, and the rows they held. A control panel
// rewrites the whole file at every save, delete and move, and the importer
// or another program may have saved into that file meanwhile; before each
// rewrite the window asks check(), which reads the file again when it is no
// longer what the window read and combines its rows with the window's
// (ListMerge), so the window makes its change to the rows saved there rather
// than write its older copy over them.
class ListFileGuard
{
public:
    // window: the window that reads and writes through the guard, as a
    // notice names it ("the importer"); its writes are known by that name
    // to the guards of the other windows.
    ListFileGuard(const ControlListFile &format, const QString &window);

    // The rows the panel opened on, from its hand-over. The file itself is
    // looked at by the first check(): another window may have saved it
    // since the hand-over was read.
    void opened(const QList<PanelListRow> &rows);
    // The window read these rows from path, in these bytes (those of
    // ControlListFile::Opened). The file is known by the bytes the window
    // read, never by another look at it: a save that lands after the read
    // is one the next check() finds.
    void read(const QString &path, const QList<PanelListRow> &rows, const QByteArray &bytes);
    // The window wrote these rows to path, in these bytes: as read(), and
    // the other windows' guards know the file holding those bytes as this
    // window's.
    void wrote(const QString &path, const QList<PanelListRow> &rows, const QByteArray &bytes);
    // Writes the lines to path as the format writes them
    // (ControlListFile::saveLines; a failure is told), and wrote() the
    // bytes written.
    ControlListFile::Saved write(const QString &path, const QStringList &lines, TextFile::Encoding readIn);
    // The window made a new list at path, replacing the file that stood
    // there, and owns it: the rows that file holds now are the window's to
    // drop, so a file only touched since is replaced at the first write,
    // and a change saved there since is combined against those rows.
    void created(const QString &path);

    struct Check
    {
        enum class Outcome {
            AsRead,     // nothing of another writer to keep: write on
            ReadAgain,  // saved elsewhere: combined says what to hold now
            Unreadable, // changed, and its reader refused it (the user told)
        };
        Outcome outcome = Outcome::AsRead;
        // The rows of the file as read again.
        QList<PanelListRow> fileRows;
        // The window's rows combined with them.
        ListMerge::Combined combined;
        TextFile::Encoding encoding = TextFile::Encoding::Utf8;
        // The window of this program whose write the file holds, as a
        // notice names it; empty when none of them wrote it.
        QString writer;
    };
    // The format of the list file the window reads and writes.
    const ControlListFile &format() const { return m_format; }

    // Whether the file at path still holds what the window last read or
    // wrote. When another writer changed it, the window's rows (own, as it
    // holds them now, the rows it would write; ownBase and touched as
    // ListMerge::combine takes them) are combined with the file's against
    // the rows last read or written, which the file's rows then become. A
    // file that is gone, or is no plain file, holds nothing to keep.
    Check check(const QString &path, const QList<PanelListRow> &own, const QList<int> &ownBase,
                const QList<bool> &touched = {});

    // Looks at the file as often as it takes to find it as the window last
    // read or wrote it: readOnce is one check() by the window and what the
    // window makes of a change (its list combined, the user told). While
    // the window tells, a notice up, the file may be saved once more, so
    // it is looked at again after every reading; a write made right after
    // this returned true loses nothing saved there. False when the file
    // changed and can no longer be read (the user told): nothing may be
    // written over it.
    static bool untilAsRead(const std::function<Check::Outcome()> &readOnce);

    // Up to this size a file is told apart by its whole content; past it,
    // by its size and its first and last halves of this many bytes: a few
    // times the reader's bound, which no list is past.
    qint64 hashedWhole() const;

    // Whether two paths name the same file.
    static bool sameFile(const QString &first, const QString &second);

    // What a window (owner) tells the user of a list it read again: that
    // the other writer saved the file after the window read it, and the
    // explanation of what the list now holds. It is shown over the window.
    static Prompts::MessageDialog savedElsewhereNotice(const QString &path, const ListMerge::Sides &sides,
                                                       const QString &explanation, QObject *owner);
    // The writers a notice of that check names: this window, and the one
    // that saved the file since, "another program" when it was none of
    // this program's.
    ListMerge::Sides sides(const Check &check) const;

private:
    struct Stamp
    {
        bool exists = false;
        qint64 size = -1;
        QDateTime modified;
        QByteArray digest; // of the content (hashedWhole); empty when it cannot be read

        bool operator==(const Stamp &other) const = default;
        // The stamp as one value, as the record of the last writers keeps it.
        QByteArray key() const;
    };
    // A look at the file: its stamp, and its bytes when the look read it
    // whole, so that what the window makes of the file is what the stamp
    // is of.
    struct Look
    {
        Stamp stamp;
        bool plainFile = false;
        std::optional<QByteArray> bytes;
    };
    Look lookAt(const QString &path) const;
    // The stamp of the file at path as holding these bytes, which the
    // window read or wrote there: the stamp a look would take of them.
    Stamp stampOf(const QString &path, const QByteArray &bytes) const;
    // The rows as a read of their written lines gives them back: each the
    // format's width, flags and fields as a write spells them.
    QList<PanelListRow> asWritten(const QList<PanelListRow> &rows) const;

    static QString fileKey(const QString &path);
    // Which window of this program wrote the file as it now stands; empty
    // for none.
    static QString lastWriter(const QString &path, const Stamp &stamp);

    ControlListFile m_format;
    QString m_window;
    // Unset until the file was looked at.
    std::optional<Stamp> m_stamp;
    // The rows the file held when the panel last read or wrote it.
    QList<PanelListRow> m_rows;
};

} // namespace brevicor
