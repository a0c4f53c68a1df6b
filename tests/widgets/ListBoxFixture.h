/*
 * Gives each ListBox test a shown, active top-level window holding one list, plus helpers that
 * fill rows, read column 0 back, and send mouse and key input at cell centres taken from cellRect.
 * SetUp must run first: every helper uses list, which it creates as a child of window so the
 * window's unique_ptr frees it.
 */
#pragma once

#include "widgets/ListBox.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace brevicor::test {

// A shown window holding one ListBox, as a page holds it.
class ListBoxFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(420, 360);
        list = new ListBox(window.get());
        list->setGeometry(10, 10, 240, 220);
        window->show();
        window->activateWindow();
        // A fatal assertion here stops the test before its body; keyboard and focus tests need the
        // window to be active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void fill(const QStringList &names)
    {
        for (const QString &name : names)
            list->addRow(name);
    }

    // Column 0 of every row, top to bottom.
    QStringList names() const
    {
        QStringList out;
        for (int row = 0; row < list->rowCount(); ++row)
            out.append(list->cell(row, 0));
        return out;
    }

    QPoint centre(int row, int column = 0) const { return list->cellRect(row, column).center(); }

    void click(int row, int column = 0, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(list->viewport(), button, modifiers, centre(row, column));
    }

    // A double click as the window system delivers it.
    void doubleClick(const QPoint &pos, bool secondPressDelivered = true)
    {
        QWidget *viewport = list->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, pos);
        // With secondPressDelivered false there is no second press, and the double-click event
        // follows the first click directly.
        if (secondPressDelivered)
            QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pos);
    }

    // A point of the viewport below the last row.
    QPoint belowRows() const
    {
        const int last = list->rowCount() - 1;
        // With no rows last is -1 and y falls back to 20; otherwise y is 20 pixels under the last
        // row, e.g. a bottom of 59 gives 79.
        const int y = last >= 0 ? list->cellRect(last, 0).bottom() + 20 : 20;
        return QPoint(20, y);
    }

    // The key goes to the viewport's parent widget rather than to the viewport.
    void key(Qt::Key k) { QTest::keyClick(list->viewport()->parentWidget(), k); }

    std::unique_ptr<QWidget> window;
    ListBox *list = nullptr;
};

} // namespace brevicor::test
