#pragma once

#include "core/GlobalState.h"
#include "core/TextFile.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace brevicor {

// The preferences file "Brevicor Preferences 2.22": the version line, then
// one line of forty fields joined by "||" with no line end after it. It
// fills, and is written from, the preference values of globalModule(). The
// page the main window should open on is kept here for the main window to
// apply, since the file knows nothing of widgets.
class PreferencesFile
{
public:
    static const QString FileName;
    static const QString Version;
    static const QString OlderVersionMessage;
    // After a failed save; %1 is the file.
    static const QString NotSavedMessage;
    static constexpr int FieldCount = 40;
    static constexpr int WelcomePage = 9;
    // Two lines of some forty short fields, the data folder's path the
    // longest of them; the bound leaves room for a path of any length the
    // system allows, and for lines a later version may add.
    static inline const TextFile::Bound FileBound{QStringLiteral("preferences"), 64 * 1024, 100};

    // The file in the user's preferences folder (globalModule().paths).
    PreferencesFile();
    explicit PreferencesFile(const QString &path);

    const QString &path() const { return m_path; }
    bool exists() const;

    // Start-up: reads the file when there is one, else writes the defaults
    // and reads them back. False when a file is there that could not be read
    // (too large, not a file, not readable): the defaults are then in force
    // and the file is left as it is, for no later write to replace.
    bool readOrCreate();

    // Reads the file into the preference values. A file that cannot be read
    // changes nothing; one of another version is replaced by the defaults
    // after a message.
    void ReadInPreferences();
    // Puts every default value in force, writes the default file and reads
    // it back. The defaults stay in force when the file cannot be written.
    void DefaultPreferences();
    // Writes the current values; currentPage is the main window's page,
    // stored only when "Open To Last Location" is on. False when nothing
    // could be written: the previous file is then as it was and the user is
    // told which file.
    bool SavePreferences(int currentPage) const;
    // Puts the values of a file's lines in force; false (and nothing
    // changed) when they are of another version.
    bool applyLines(const QStringList &lines);

    // The page the main window opens on, once a reading (or the defaults)
    // decided one; nothing after a file that could not be read.
    std::optional<int> startPage() const { return m_startPage; }

    static QString BtoS(bool value);
    static bool StringtoBoolean(const QString &text);
    // "#rrggbb", or "#aarrggbb" for a colour that is not opaque.
    static QString ColortoString(const QColor &color);
    // The colour a colour text names, or fallback when the text is none.
    static QColor StringtoColor(const QString &text, const QColor &fallback = QColor());

    static const std::array<QColor, DisplayStateCount> &defaultColors();
    static const std::array<QColor, DisplayStateCount> &defaultTextColors();
    static const std::array<QString, KnockoutLevelCount> &defaultKnockoutSettings();
    // Every preference value of a state set to its default.
    static void applyDefaultValues(GlobalState &state);

    // Line 2 as the current values give it.
    static QString fieldLine(int currentPage);
    // The whole file as SavePreferences writes it.
    static QString fileText(int currentPage);

private:
    // False when the file could not be read. With mayRevert false a version
    // mismatch is left alone, so the defaults never run twice.
    bool readFile(bool mayRevert);
    void applyFields(const QStringList &fields);

    QString m_path;
    std::optional<int> m_startPage;
};

} // namespace brevicor
