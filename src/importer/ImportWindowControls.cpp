/*
 * ImportField hands pasted text through its paste filter when one is set and the data carries
 * text; any other paste goes to TextField unchanged.
 */
#include "importer/ImportWindowControls.h"

#include <QMimeData>

namespace brevicor {

ImportField::ImportField(int index, QWidget *parent) : TextField(parent), m_index(index) {}

void ImportField::insertFromMimeData(const QMimeData *source)
{
    if (!m_pasteFilter || !source || !source->hasText()) {
        TextField::insertFromMimeData(source);
        return;
    }
    QMimeData filtered;
    filtered.setText(m_pasteFilter(source->text()));
    TextField::insertFromMimeData(&filtered);
}

} // namespace brevicor
