#pragma once

#include "shell/ListBox.h"
#include "shell/PageContext.h"

#include <QObject>
#include <QString>

class QKeyEvent;

namespace brevicor {

struct InspirationPageControls;

// The Inspiration page's behaviour: the category tabs, the recipe files of
// the tab in front, and the idea sheet the generator writes into.
class InspirationPage : public QObject
{
    Q_OBJECT

public:
    InspirationPage(InspirationPageControls &controls, PageContext context, QObject *parent = nullptr);

    // Entry points the menus and start-up call through Main.
    // Lists the recipe files of the data folder's Inspiration tabs.
    void LoadInspiration();
    // A new idea on the idea sheet, after the page's own save prompt.
    void InspireMe();

    // What the menus read: the idea sheet as it stands.
    QString ideaText() const;

    // Control handlers.
    bool InspirationButton_MouseDown(int index);
    void InspirationButton_MouseUp(int index);
    void InspirationButton_MouseEnter(int index);
    void InspirationButton_MouseExit(int index);
    bool InspirationStartButton_MouseDown();
    void InspirationStartButton_MouseUp();
    void InspirationStartButton_MouseEnter();
    void InspirationStartButton_MouseExit();
    bool InspirationListBox_CellClick(const ListBox::Click &click);
    void InspirationListBox_CellAction(int row, int column);
    bool InspirationListBox_CellBackgroundPaint(int row, int column, ListBox::CellPaint &paint);
    bool IdeaOutput_KeyDown(QKeyEvent *event);

private:
    InspirationPageControls &m_controls;
    PageContext m_context;
};

} // namespace brevicor
