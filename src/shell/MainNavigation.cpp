/*
 * Builds the strip of five picture buttons, each with a caption beneath it, below the page panel,
 * and handles their clicks and hovering along with the View menu's page commands. The table in the
 * anonymous namespace gives each strip slot its position, caption and picture. buildStrip captures
 * each slot's index i in the connections, so a button or caption reaches the handlers with its own
 * i. Both paths lead to setPage(i), and hovering either one turns caption i red. buildStrip must
 * run before any handler here, because the handlers index MenuButton and MenuText.
 */
#include "shell/Main.h"

#include "shell/MainMenuStrip.h"
#include "widgets/Pictures.h"
#include "widgets/SystemFont.h"

#include <QApplication>
#include <QStackedWidget>

namespace brevicor {

namespace {

struct StripEntry
{
    int buttonLeft;
    int textLeft;
    int textWidth;
    const char *caption;
    QPixmap (*picture)();
};

// Entry i becomes strip slot i and calls setPage(i) when clicked, so the order of entries must
// follow the page numbers.
const StripEntry strip[5] = {
    {49, 23, 120, "Game Manager", &Pictures::Quillory},
    {177, 149, 120, "Name Maker", &Pictures::namemakerbutton},
    {297, 274, 110, "Phase Tracker", &Pictures::phasetrackerbutton},
    {415, 396, 110, "Dice Roller", &Pictures::PairOfDice},
    {523, 502, 110, "Inspiration", &Pictures::lightbulbbutton},
};

} // namespace

void Main::buildStrip()
{
    for (int i = 0; i < 5; ++i) {
        const StripEntry &entry = strip[i];
        auto *button = new MainMenuButton(i, m_content);
        button->setObjectName(QStringLiteral("MenuButton%1").arg(i));
        button->setPicture(entry.picture());
        // Every button is 71 by 55 at y 426, and every caption sits at y 485 just below. For
        // example, the Game Manager button spans x 49 to 120, and its 120-wide caption from x 23
        // to 143 is centred under it.
        button->setGeometry(entry.buttonLeft, 426, 71, 55);
        connect(button, &PictureButton::mouseUp, this, [this, i] { MenuButton_MouseUp(i); });
        connect(button, &PictureButton::mouseEnter, this, [this, i] { MenuButton_MouseEnter(i); });
        connect(button, &PictureButton::mouseExit, this, [this, i] { MenuButton_MouseExit(i); });
        MenuButton[i] = button;

        auto *text = new MainMenuText(i, m_content);
        text->setObjectName(QStringLiteral("MenuText%1").arg(i));
        text->setText(QString::fromLatin1(entry.caption));
        text->setFont(systemFont(14, true));
        text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        text->setTextColor(Qt::black);
        text->setGeometry(entry.textLeft, 485, entry.textWidth, 20);
        connect(text, &ClickableCaption::mouseUp, this, [this, i] { MenuText_MouseUp(i); });
        connect(text, &ClickableCaption::mouseEnter, this, [this, i] { MenuText_MouseEnter(i); });
        connect(text, &ClickableCaption::mouseExit, this, [this, i] { MenuText_MouseExit(i); });
        MenuText[i] = text;
    }
}

void Main::MenuButton_MouseUp(int index)
{
    setPage(index);
}

void Main::MenuButton_MouseEnter(int index)
{
    // Entering turns the caption red and leaving turns it black again. The caption forwards its
    // own hover here, so pointing at either control marks the same caption.
    MenuText[index]->setTextColor(Qt::red);
}

void Main::MenuButton_MouseExit(int index)
{
    MenuText[index]->setTextColor(Qt::black);
}

// The caption under a strip button acts as the button itself.

void Main::MenuText_MouseUp(int index)
{
    MenuButton_MouseUp(index);
}

void Main::MenuText_MouseEnter(int index)
{
    MenuButton_MouseEnter(index);
}

void Main::MenuText_MouseExit(int index)
{
    MenuButton_MouseExit(index);
}

bool Main::ViewMenu_Action(int index)
{
    // Indices 0 to 4 pick a page. Index 5 swaps the height: HeightWithButtons becomes
    // HeightWithoutButtons and the reverse. Any other index does nothing, and every path returns
    // false.
    if (index >= 0 && index <= 4) {
        setPage(index);
        repaint();
    } else if (index == 5) {
        setContentHeight(contentHeight() == HeightWithButtons ? HeightWithoutButtons : HeightWithButtons);
        MiniDiceResize();
    }
    return false;
}

void Main::MainPagePanel_Change()
{
    // Every page change enables all five buttons and captions again.
    for (int i = 0; i < 5; ++i) {
        MenuText[i]->setEnabled(true);
        MenuButton[i]->setEnabled(true);
    }
}

} // namespace brevicor
