#include "phasepage/SeparatorGuard.h"

#include "core/Prompts.h"
#include "phasepage/SeparatorFilter.h"
#include "widgets/SelectAllField.h"

#include <QKeyEvent>
#include <QTextCursor>

#include <optional>

namespace brevicor::SeparatorGuard {

namespace {

struct Surroundings
{
    QString before;
    QString after;
};

Surroundings surroundings(const SelectAllField *field)
{
    const QString text = field->text();
    const QTextCursor cursor = field->textCursor();
    return {text.left(cursor.selectionStart()), text.mid(cursor.selectionEnd())};
}

// What the key leaves of the text, or nothing when it neither types nor
// takes away.
std::optional<QString> afterKey(const QKeyEvent *event, const Surroundings &around, bool selected)
{
    if (event->matches(QKeySequence::Cut))
        return around.before + around.after;
    if (event->key() == Qt::Key_Backspace)
        return (selected ? around.before : around.before.chopped(qMin<qsizetype>(1, around.before.size()))) +
               around.after;
    if (event->key() == Qt::Key_Delete)
        return around.before + (selected ? around.after : around.after.mid(1));
    const QString typed = event->text();
    if (typed.isEmpty() || !typed.at(0).isPrint())
        return std::nullopt;
    return around.before + typed + around.after;
}

// True, and the user told, when `after` holds a refused marker more often
// than the field's text does.
bool refused(const SelectAllField *field, const QString &after, TypedMarkers::Field kind)
{
    const QString now = field->text();
    for (const QString &marker : TypedMarkers::refusedIn(kind)) {
        if (after.count(marker) > now.count(marker)) {
            prompts().messageBox(TypedMarkers::refusalMessage(kind, marker));
            return true;
        }
    }
    return false;
}

} // namespace

bool typingMakesMarker(const SelectAllField *field, const QKeyEvent *event, TypedMarkers::Field kind)
{
    const std::optional<QString> after = afterKey(event, surroundings(field), field->textCursor().hasSelection());
    return after && refused(field, *after, kind);
}

QString pastedUnlessMarker(const SelectAllField *field, const QString &inserted, TypedMarkers::Field kind)
{
    const Surroundings around = surroundings(field);
    return refused(field, around.before + inserted + around.after, kind) ? QString() : inserted;
}

bool typingMakesSeparator(const SelectAllField *field, const QKeyEvent *event)
{
    if (event->text() != QLatin1String("#"))
        return false;
    const Surroundings around = surroundings(field);
    return SeparatorFilter::refusesTyped(around.before + around.after, around.before.size(), QLatin1Char('#'));
}

QString pasted(const SelectAllField *field, const QString &inserted)
{
    const Surroundings around = surroundings(field);
    return SeparatorFilter::filteredInsert(inserted, around.before, around.after);
}

} // namespace brevicor::SeparatorGuard
