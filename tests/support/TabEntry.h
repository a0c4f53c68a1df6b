#pragma once

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>

namespace brevicor::test {

// The ways a user puts a TAB into a text field.
enum class TabWay {
    Typed,    // the key that reaches the field as a TAB: Tab with Alt held
    Pasted,   // Edit > Paste
    Dropped,  // dragged in from elsewhere
    Composed, // committed by an input method
};

inline const char *tabWayName(TabWay way)
{
    switch (way) {
    case TabWay::Typed:
        return "Typed";
    case TabWay::Pasted:
        return "Pasted";
    case TabWay::Dropped:
        return "Dropped";
    case TabWay::Composed:
        return "Composed";
    }
    return "";
}

// Puts before + TAB + after into the field, which has the keyboard focus,
// at its insertion point, the way given.
inline void enterWithTab(QWidget *field, TabWay way, const QString &before, const QString &after)
{
    const QString text = before + QLatin1Char('\t') + after;
    switch (way) {
    case TabWay::Typed:
        QTest::keyClicks(field, before);
        QTest::keyClick(field, Qt::Key_Tab, Qt::AltModifier);
        QTest::keyClicks(field, after);
        break;
    case TabWay::Pasted:
        QApplication::clipboard()->setText(text);
        QMetaObject::invokeMethod(field, "paste", Qt::DirectConnection);
        break;
    case TabWay::Dropped: {
        auto *area = qobject_cast<QAbstractScrollArea *>(field);
        QWidget *target = area ? area->viewport() : field;
        QMimeData data;
        data.setText(text);
        const QPoint at = target->rect().center();
        // The platform enters the field before it drops there.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        break;
    }
    case TabWay::Composed: {
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QCoreApplication::sendEvent(field, &composed);
        break;
    }
    }
}

} // namespace brevicor::test
