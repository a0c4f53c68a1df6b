#pragma once

#include "core/Prompts.h"
#include "core/TextFile.h"
#include "panels/ControlListFile.h"
#include "panels/PanelListRow.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace brevicor {

// What a control panel last read of its list file or wrote to it: the file's
// size, modification time and content, and the rows they held. The panel
// rewrites the whole file at every save, delete and move, and the importer
// may have saved into that file meanwhile; before each rewrite the panel asks
// check(), which reads the file again when it is no longer what the panel
// read, so the panel makes its change to the rows saved there rather than
// write its older copy over them.
class ListFileGuard
{
public:
    explicit ListFileGuard(const ControlListFile &format);

    // The rows the panel opened on, from its hand-over. The file itself is
    // looked at by the first check(): another window may have saved it
    // since the hand-over was read.
    void opened(const QList<PanelListRow> &rows);
    // The panel wrote these rows to path.
    void written(const QString &path, const QList<PanelListRow> &rows);

    struct Check
    {
        enum class Outcome {
            AsRead,     // nothing of another writer to keep: write on
            ReadAgain,  // rows holds the file as saved elsewhere
            Unreadable, // changed, and its reader refused it (the user told)
        };
        Outcome outcome = Outcome::AsRead;
        QList<PanelListRow> rows;
        TextFile::Encoding encoding = TextFile::Encoding::Utf8;
    };
    // Whether the file at path still holds what the panel last read or
    // wrote. When another writer changed it, its rows come back with the
    // include ticks the panel changed since (shown: the panel's list as it
    // stands) carried over by name, as the rows the panel now shows. A file
    // that is gone, or is no plain file, holds nothing to keep.
    Check check(const QString &path, const QList<PanelListRow> &shown);

    // The rows read again, with each include tick that differs between the
    // rows last read and the rows shown (the first of a name in each, letter
    // case ignored) set as shown: a tick is the panel's own change until its
    // next write.
    static QList<PanelListRow> withOwnTicks(QList<PanelListRow> readAgain, const QList<PanelListRow> &lastRead,
                                            const QList<PanelListRow> &shown);

    // Whether two paths name the same file.
    static bool sameFile(const QString &first, const QString &second);

    // What a panel tells the user before it writes a list it read again.
    static Prompts::MessageDialog savedElsewhereNotice(const QString &path);

private:
    struct Stamp
    {
        bool exists = false;
        qint64 size = -1;
        QDateTime modified;
        QByteArray digest; // of the content; empty past the reader's bound

        bool operator==(const Stamp &other) const = default;
    };
    Stamp stampOf(const QString &path) const;
    // The rows as a read of their written lines gives them back: each the
    // format's width, flags and fields as a write spells them.
    QList<PanelListRow> asWritten(const QList<PanelListRow> &rows) const;

    ControlListFile m_format;
    // Unset until the file was looked at.
    std::optional<Stamp> m_stamp;
    // The rows the file held when the panel last read or wrote it.
    QList<PanelListRow> m_rows;
};

} // namespace brevicor
