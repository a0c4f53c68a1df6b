#include "importer/ImportWindowControls.h"

#include <QMimeData>

namespace brevicor {

ImportField::ImportField(int index, QWidget *parent) : SelectAllField(parent), m_index(index) {}

void ImportField::insertFromMimeData(const QMimeData *source)
{
    if (!m_pasteFilter || !source || !source->hasText()) {
        SelectAllField::insertFromMimeData(source);
        return;
    }
    QMimeData filtered;
    filtered.setText(m_pasteFilter(source->text()));
    SelectAllField::insertFromMimeData(&filtered);
}

} // namespace brevicor
