/*
 * Turns a text field's state into the arguments of SeparatorFilter and TypedMarkers; the field's
 * text is split around its selection, so a key or a paste is judged as if the selection were
 * already gone.
 */
#include "phasepage/SeparatorGuard.h"

#include "phasepage/SeparatorFilter.h"
#include "widgets/TextField.h"

#include <QKeyEvent>
#include <QTextCursor>

#include <functional>

namespace brevicor::SeparatorGuard {

namespace {

struct Surroundings
{
    QString before;
    QString after;
};

Surroundings surroundings(const TextField *field)
{
    const QString text = field->text();
    const QTextCursor cursor = field->textCursor();
    return {text.left(cursor.selectionStart()), text.mid(cursor.selectionEnd())};
}

} // namespace

void refuseMarkers(TextField *field, TypedMarkers::Field kind)
{
    field->setChangeGuard(std::bind_front(&TypedMarkers::changeRefusal, kind));
}

bool typingMakesSeparator(const TextField *field, const QKeyEvent *event)
{
    if (event->text() != QLatin1String("#"))
        return false;
    const Surroundings around = surroundings(field);
    // The joined sides with the cursor at the end of before are the text and position the key
    // types into: before "a#" and after "b" give "a#b" at 2, which is refused.
    return SeparatorFilter::refusesTyped(around.before + around.after, around.before.size(), QLatin1Char('#'));
}

QString pasted(const TextField *field, const QString &inserted)
{
    const Surroundings around = surroundings(field);
    return SeparatorFilter::filteredInsert(inserted, around.before, around.after);
}

} // namespace brevicor::SeparatorGuard
