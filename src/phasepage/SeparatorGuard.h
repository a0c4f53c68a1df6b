#pragma once

#include "phasepage/TypedMarkers.h"

#include <QString>

class QKeyEvent;

namespace brevicor {

class TextField;

// Keeps the combat record's separator "##" out of a text field that feeds a
// tracker cell, and the markers its kind refuses (TypedMarkers) out of a
// field that feeds a cell or a reminder: what a key or a paste would make of
// the text already there, with the field's selection gone.
namespace SeparatorGuard {

// True when the key types a "#" beside another one.
bool typingMakesSeparator(const TextField *field, const QKeyEvent *event);

// The inserted text with what would form "##" taken out.
QString pasted(const TextField *field, const QString &inserted);

// Has the field refuse, whichever way the user changes it, a change that
// leaves one more marker its kind refuses.
void refuseMarkers(TextField *field, TypedMarkers::Field kind);

} // namespace SeparatorGuard

} // namespace brevicor
