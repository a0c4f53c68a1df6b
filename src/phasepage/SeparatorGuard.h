#pragma once

#include <QString>

class QKeyEvent;

namespace brevicor {

class SelectAllField;

// Keeps the combat record's separator "##" out of a text field that feeds a
// tracker cell: what a key or a paste would put next to the text already
// there, with the field's selection gone.
namespace SeparatorGuard {

// True when the key types a "#" beside another one.
bool typingMakesSeparator(const SelectAllField *field, const QKeyEvent *event);

// The inserted text with what would form "##" taken out.
QString pasted(const SelectAllField *field, const QString &inserted);

} // namespace SeparatorGuard

} // namespace brevicor
