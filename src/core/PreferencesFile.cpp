#include "core/PreferencesFile.h"

#include "core/Prompts.h"
#include "core/TextFile.h"
#include "core/WholeNumber.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace brevicor {

const QString PreferencesFile::FileName = QStringLiteral("Brevicor Preferences 2.22");
const QString PreferencesFile::Version = QStringLiteral("2.22");
const QString PreferencesFile::OlderVersionMessage =
    QStringLiteral("Your preferences are for an earlier version of Brevicor.\n\nReverting to default settings.");

const QString PreferencesFile::NotSavedMessage =
    QStringLiteral("Brevicor could not save the preferences file \"%1\".\n\nThe new settings are in use until "
                   "Brevicor quits.");

namespace {

const QString separator = QStringLiteral("||");

// Field numbers of line 2, counted from 1 as the file's readers know them.
enum Field {
    FieldDisplayMenuGraphics = 1,
    FieldOpenToLastLocation = 2,
    FieldPage = 3,
    FieldWarnIfChangesMade = 4,
    FieldPathToDataFiles = 5,
    FieldDoubleClickSpeed = 6,
    FieldShowOnlyActionPhases = 7,
    FieldAutomaticPost12 = 8,
    FieldAutomaticRecovery = 9,
    FieldCalculateBleedingDamage = 10,
    FieldAutomaticKnockout = 11,
    FieldShowPost12Message = 12,
    FieldFirstColor = 13,
    FieldFirstTextColor = 24,
    FieldFirstKnockout = 35,
    FieldHitLocationDefault = 39,
    FieldOverwriteDefault = 40,
};

QString field(const QStringList &fields, int number)
{
    return fields.value(number - 1);
}

// A text field as line 2 can hold it. "||" parts the fields and has no
// escape: a "|" at the end of a field would join the separator after it and
// shift the rest of the line, and a line end would cut line 2 short. Read
// and written through here alike, so what is read is written back the same.
QString storable(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    while (out.contains(separator))
        out.replace(separator, QStringLiteral("|"));
    while (out.endsWith(QLatin1Char('|')))
        out.chop(1);
    return out;
}

// The whole file through one save, so a failed write leaves the previous file
// as it was. A first start may find no preferences folder yet.
bool writeWhole(const QString &path, int currentPage)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return TextFile::write(path, PreferencesFile::fileText(currentPage));
}

} // namespace

PreferencesFile::PreferencesFile() : m_path(QDir(globalModule().paths.preferencesDir()).filePath(FileName)) {}

PreferencesFile::PreferencesFile(const QString &path) : m_path(path) {}

bool PreferencesFile::exists() const
{
    return QFileInfo::exists(m_path);
}

bool PreferencesFile::readOrCreate()
{
    if (!exists()) {
        DefaultPreferences();
        return true;
    }
    // A file that cannot be read (or is too large to be one) leaves the
    // defaults in force rather than the blank values the program starts
    // with; the file stays as it is.
    if (readFile(true))
        return true;
    applyDefaultValues(globalModule());
    m_startPage = WelcomePage;
    return false;
}

void PreferencesFile::ReadInPreferences()
{
    readFile(true);
}

void PreferencesFile::DefaultPreferences()
{
    // The defaults go into memory first: if the file cannot be written (or
    // still holds another version when read back) they are what stays in
    // force, instead of the blank values the program starts with.
    applyDefaultValues(globalModule());
    m_startPage = WelcomePage;
    if (writeWhole(m_path, WelcomePage))
        readFile(false);
}

bool PreferencesFile::SavePreferences(int currentPage) const
{
    // Told here, for the Preferences window's Save and the quit alike: a
    // silent failure at quit would lose the evening's settings unnoticed.
    if (writeWhole(m_path, currentPage))
        return true;
    prompts().messageBox(NotSavedMessage.arg(QDir::toNativeSeparators(m_path)));
    return false;
}

bool PreferencesFile::readFile(bool mayRevert)
{
    const auto lines = TextFile::openLines(m_path, FileBound);
    if (!lines)
        return false;
    if (!applyLines(*lines) && mayRevert) {
        prompts().messageBox(OlderVersionMessage);
        DefaultPreferences();
    }
    return true;
}

bool PreferencesFile::applyLines(const QStringList &lines)
{
    if (lines.value(0) != Version)
        return false;
    applyFields(lines.value(1).split(separator));
    return true;
}

void PreferencesFile::applyFields(const QStringList &fields)
{
    GlobalState &g = globalModule();
    auto flag = [&fields](int number) { return StringtoBoolean(field(fields, number)); };

    g.prefDisplayMenuGraphics = flag(FieldDisplayMenuGraphics);
    g.prefOpenToLastLocation = flag(FieldOpenToLastLocation);
    m_startPage = g.prefOpenToLastLocation ? wholeNumber(field(fields, FieldPage)) : WelcomePage;
    g.prefWarnIfChangesMade = flag(FieldWarnIfChangesMade);
    g.prefPathToDataFiles = storable(field(fields, FieldPathToDataFiles));
    g.prefDoubleClickSpeed = wholeNumber(field(fields, FieldDoubleClickSpeed));
    g.prefShowOnlyActionPhases = flag(FieldShowOnlyActionPhases);
    g.prefAutomaticPost12 = flag(FieldAutomaticPost12);
    g.prefAutomaticRecovery = flag(FieldAutomaticRecovery);
    g.prefCalculateBleedingDamage = flag(FieldCalculateBleedingDamage);
    g.prefAutomaticKnockout = flag(FieldAutomaticKnockout);
    g.prefShowPost12Message = flag(FieldShowPost12Message);
    for (int i = 0; i < DisplayStateCount; ++i)
        g.prefColors[i] = StringtoColor(field(fields, FieldFirstColor + i), defaultColors()[i]);
    for (int i = 0; i < DisplayStateCount; ++i)
        g.prefTextColor[i] = StringtoColor(field(fields, FieldFirstTextColor + i), defaultTextColors()[i]);
    for (int i = 0; i < KnockoutLevelCount; ++i)
        g.prefKnockoutSettings[i] = storable(field(fields, FieldFirstKnockout + i));
    g.prefHitLocationDefault = flag(FieldHitLocationDefault);
    g.prefOverwriteDefault = flag(FieldOverwriteDefault);
}

QString PreferencesFile::fieldLine(int currentPage)
{
    const GlobalState &g = globalModule();
    QStringList fields;
    fields.reserve(FieldCount);
    fields << BtoS(g.prefDisplayMenuGraphics) << BtoS(g.prefOpenToLastLocation)
           << QString::number(g.prefOpenToLastLocation ? currentPage : WelcomePage) << BtoS(g.prefWarnIfChangesMade)
           << storable(g.prefPathToDataFiles) << QString::number(g.prefDoubleClickSpeed)
           << BtoS(g.prefShowOnlyActionPhases) << BtoS(g.prefAutomaticPost12) << BtoS(g.prefAutomaticRecovery)
           << BtoS(g.prefCalculateBleedingDamage) << BtoS(g.prefAutomaticKnockout) << BtoS(g.prefShowPost12Message);
    for (const QColor &color : g.prefColors)
        fields << ColortoString(color);
    for (const QColor &color : g.prefTextColor)
        fields << ColortoString(color);
    for (const QString &threshold : g.prefKnockoutSettings)
        fields << storable(threshold);
    fields << BtoS(g.prefHitLocationDefault) << BtoS(g.prefOverwriteDefault);
    return fields.join(separator);
}

QString PreferencesFile::fileText(int currentPage)
{
    return Version + QLatin1Char('\n') + fieldLine(currentPage);
}

void PreferencesFile::applyDefaultValues(GlobalState &g)
{
    g.prefDisplayMenuGraphics = true;
    g.prefOpenToLastLocation = true;
    g.prefWarnIfChangesMade = true;
    g.prefPathToDataFiles = QStringLiteral("Data Files");
    g.prefDoubleClickSpeed = 15;
    g.prefShowOnlyActionPhases = true;
    g.prefAutomaticPost12 = true;
    g.prefAutomaticRecovery = true;
    g.prefCalculateBleedingDamage = true;
    g.prefAutomaticKnockout = true;
    g.prefShowPost12Message = true;
    g.prefColors = defaultColors();
    g.prefTextColor = defaultTextColors();
    g.prefKnockoutSettings = defaultKnockoutSettings();
    g.prefHitLocationDefault = false;
    g.prefOverwriteDefault = true;
}

QString PreferencesFile::BtoS(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool PreferencesFile::StringtoBoolean(const QString &text)
{
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QString PreferencesFile::ColortoString(const QColor &color)
{
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

QColor PreferencesFile::StringtoColor(const QString &text, const QColor &fallback)
{
    // Only the forms ColortoString writes: colour names and short forms would
    // make a damaged field look like a deliberate choice.
    // Checked by hand: a regular expression here would load and compile the
    // whole matcher during start-up for one short field.
    const bool hexDigits = std::all_of(text.begin() + qMin<qsizetype>(1, text.size()), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
    if (!text.startsWith(u'#') || (text.size() != 7 && text.size() != 9) || !hexDigits)
        return fallback;
    const QColor color = QColor::fromString(text);
    return color.isValid() ? color : fallback;
}

const std::array<QColor, DisplayStateCount> &PreferencesFile::defaultColors()
{
    static const std::array<QColor, DisplayStateCount> colors = {
        QColor(0xFF, 0xFF, 0xFF), QColor(0xE8, 0xEB, 0xFF), QColor(0x66, 0xFF, 0xCC), QColor(0xB3, 0xB3, 0xB3),
        QColor(0xFF, 0xFF, 0xB3), QColor(0xFF, 0xCC, 0x66), QColor(0x00, 0xFF, 0x00), QColor(0x66, 0xCC, 0xFF),
        QColor(0xFF, 0x66, 0xFF), QColor(0xC1, 0xFF, 0xFF), QColor(0x00, 0x67, 0x00),
    };
    return colors;
}

const std::array<QColor, DisplayStateCount> &PreferencesFile::defaultTextColors()
{
    static const std::array<QColor, DisplayStateCount> colors = [] {
        std::array<QColor, DisplayStateCount> c;
        c.fill(QColor(0x00, 0x00, 0x00));
        c[DisplayDexHeader] = QColor(0xF2, 0xF2, 0xF2);
        return c;
    }();
    return colors;
}

const std::array<QString, KnockoutLevelCount> &PreferencesFile::defaultKnockoutSettings()
{
    static const std::array<QString, KnockoutLevelCount> thresholds = {QStringLiteral("0"), QStringLiteral("-11"),
                                                                       QStringLiteral("-21"), QStringLiteral("-31")};
    return thresholds;
}

} // namespace brevicor
