// An export file through the Dice Roller filter: every row has the list
// file's fields, is saved as one list-file line and loads as a preset.
#include "ListFileFuzz.h"

#include "importer/DiceFilter.h"
#include "importer/ExportFile.h"
#include "panels/DiceListFile.h"
#include "panels/DiceLoadList.h"

using namespace brevicor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const brevicor::fuzz::ReleaseState release;
    fuzz::freshState();
    const QString text = fuzz::exportTextOf(data, size);
    const DiceFilter::Result result = DiceFilter::filter(text);
    const DiceListFile format;
    QList<PanelListRow> rows;
    for (const QStringList &cells : result.rows) {
        fuzz::check(cells.size() == DiceFilter::ColumnCount, "a row has seventeen cells");
        rows.append(PanelListRow(cells.first() == ControlListFile::TrueText, cells.mid(1)));
    }
    const auto saved = fuzz::checkListRoundTrip(format, fuzz::savedText(format, rows));
    fuzz::check(saved.has_value() && saved->size() == rows.size(), "the imported rows save as one line each");
    DiceLoadList::build(*saved);
    return 0;
}
