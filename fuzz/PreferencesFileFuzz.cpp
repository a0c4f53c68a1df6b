// The preferences file: what a reading puts in force is written back as
// the same values, whatever the file held.
#include "FuzzSupport.h"

#include "core/PreferencesFile.h"
#include "core/TextFile.h"

using namespace brevicor;

namespace {

struct Values
{
    std::optional<int> startPage;
    QStringList line; // every value as line 2 writes it, the path included

    bool operator==(const Values &) const = default;
};

Values read(PreferencesFile &file, const QString &text)
{
    fuzz::freshState();
    if (!file.applyLines(TextFile::linesOf(text)))
        return {};
    const int page = file.startPage().value_or(PreferencesFile::WelcomePage);
    return {file.startPage(), PreferencesFile::fieldLine(page).split(QStringLiteral("||"))};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const brevicor::fuzz::ReleaseState release;
    PreferencesFile file{QString()};
    const Values first = read(file, fuzz::textOf(data, size));
    if (first.line.isEmpty())
        return 0;
    fuzz::check(first.line.size() == PreferencesFile::FieldCount, "line 2 has forty fields");
    const QString written = PreferencesFile::fileText(first.startPage.value_or(PreferencesFile::WelcomePage));
    PreferencesFile again{QString()};
    const Values second = read(again, written);
    fuzz::check(second == first, "the saved preferences read back as they were read");
    return 0;
}
