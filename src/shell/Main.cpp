#include "shell/Main.h"

#include "phase/Phases.h"
#include "phase/PhasesHost.h"

#include "core/GlobalState.h"
#include "shell/MainMenuStrip.h"
#include "widgets/Menu.h"
#include "widgets/Pictures.h"
#include "widgets/Placement.h"
#include "widgets/SystemFont.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>

namespace brevicor {

namespace {

Main *&slot()
{
    static Main *window = nullptr;
    return window;
}

// The content area paints the hex backdrop under every page.
class MainContent : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawTiledPixmap(rect(), Pictures::hexbackground());
    }
};

QLabel *staticText(QWidget *parent, const QString &name, const QString &text, const QRect &geometry, int size,
                   bool bold, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    placeInWindow(label, geometry);
    label->setFont(systemFont(size, bold));
    label->setAlignment(alignment);
    return label;
}

QLabel *pictureCanvas(QWidget *parent, const QString &name, const QPixmap &picture, const QRect &geometry)
{
    auto *canvas = new QLabel(parent);
    canvas->setObjectName(name);
    placeInWindow(canvas, geometry);
    canvas->setPixmap(picture);
    canvas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return canvas;
}

} // namespace

Main *Main::instance()
{
    prepare();
    Main *window = slot();
    window->Open();
    return window;
}

void Main::prepare()
{
    Main *&window = slot();
    if (!window)
        window = new Main;
}

Main *Main::existing()
{
    // The window makes itself the side windows' host as it starts up, and
    // is the only one.
    return static_cast<Main *>(SideWindowHost::existing());
}

void Main::destroyInstance()
{
    Main *&window = slot();
    delete window;
    window = nullptr;
}

Main::Main()
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildFrame();
    buildControls();
    connectMenuRefresh();
}

Main::~Main()
{
    if (slot() == this)
        slot() = nullptr;
    // The engine outlives the window; it must not call a host that is gone.
    if (Phases *pt = globalModule().PT.get(); pt && m_phaseTrackerHost && &pt->host() == m_phaseTrackerHost.get())
        pt->setHost(nullptr);
}

void Main::buildFrame()
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Brevicor v2.22"));
    m_content = new MainContent(this);
    m_content->setObjectName(QStringLiteral("MainContent"));
    markContentArea(m_content);
    setCentralWidget(m_content);
    setMenuBar(Menu::instance().createBarFor(this));
    Menu::instance().setCommandTarget(this);
    // Every command sees what is typed in the page's open field, as Save
    // does: a dialog built from the row must not show the value before it.
    connect(&Menu::instance(), &Menu::targetCommandStarting, this, [this] { commitPageEditing(); });
    // The pages are drawn for 640 x 525 (420 without the button menu): the
    // window takes exactly the content's size, cannot be dragged larger or
    // maximised, and follows the content when the button menu comes and goes.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setContentHeight(HeightWithButtons);
}

void Main::buildControls()
{
    MainPagePanel = new QStackedWidget(m_content);
    MainPagePanel->setObjectName(QStringLiteral("MainPagePanel"));
    MainPagePanel->setGeometry(14, 14, 606, 390);
    for (int i = 0; i < PageCount; ++i) {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("MainPage%1").arg(i));
        MainPagePanel->addWidget(page);
    }
    buildStrip();
    // The tool pages come when first shown (MainPages.cpp).
    buildAboutAndWelcome();

    RefreshMain = new QTimer(this);
    RefreshMain->setObjectName(QStringLiteral("RefreshMain"));
    RefreshMain->setInterval(globalModule().ticks.refreshPeriodMs);
    connect(RefreshMain, &QTimer::timeout, this, &Main::RefreshMain_Action);
    // Open() starts it once start-up has made what the first tick needs.

    connect(MainPagePanel, &QStackedWidget::currentChanged, this, [this] { MainPagePanel_Change(); });
}

void Main::buildAboutAndWelcome()
{
    QWidget *about = pageWidget(PageAbout);
    StaticText1 = staticText(about, QStringLiteral("StaticText1"), QStringLiteral("About Brevicor 2.22"),
                             QRect(19, 17, 600, 41), 36, true, Qt::AlignHCenter | Qt::AlignTop);
    BVLogo =
        pictureCanvas(about, QStringLiteral("BVLogo"), Pictures::BrevicorFirstPageGraphic(), QRect(25, 64, 300, 329));
    StaticText6 = staticText(about, QStringLiteral("StaticText6"),
                             QStringLiteral("Brevicor version 2.22 as of Thursday, February 17th, 2005\n\n"
                                            "A game master's companion for the table: notes, names, combat phases, "
                                            "dice and inspiration in one window.\n\n"
                                            "Design and programming: the Brevicor team.\n"
                                            "Pictures, word lists and idea recipes: the Brevicor team.\n\n"
                                            "Thanks to every game master who tried it at the table."),
                             QRect(337, 74, 275, 245), 9, false, Qt::AlignLeft | Qt::AlignTop);
    StaticText6->setWordWrap(true);
    // Small print over the hex lines is hard to read: it gets a plain card.
    QPalette card = StaticText6->palette();
    card.setColor(QPalette::Window, Qt::white);
    card.setColor(QPalette::WindowText, Qt::black);
    StaticText6->setPalette(card);
    StaticText6->setAutoFillBackground(true);
    StaticText6->setMargin(8);
    // The card ends below the last line rather than at the foot of the area.
    StaticText6->resize(StaticText6->width(),
                        qMin(StaticText6->height(), StaticText6->heightForWidth(StaticText6->width())));

    QWidget *welcome = pageWidget(PageWelcome);
    StaticText9 = staticText(welcome, QStringLiteral("StaticText9"), QStringLiteral("Welcome to Brevicor 2.22"),
                             QRect(19, 17, 600, 41), 36, true, Qt::AlignHCenter | Qt::AlignTop);
    Canvas6 = pictureCanvas(welcome, QStringLiteral("Canvas6"), Pictures::BrevicorFirstPageGraphic(),
                            QRect(170, 64, 300, 329));
}

int Main::page() const
{
    return MainPagePanel->currentIndex();
}

void Main::setPage(int page)
{
    if (page < 0 || page >= PageCount)
        return;
    // Built before it shows, so it is never seen empty.
    ensurePage(page);
    MainPagePanel->setCurrentIndex(page);
}

QWidget *Main::pageWidget(int page) const
{
    return MainPagePanel->widget(page);
}

void Main::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    constexpr Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange && (windowState() & enlarged))
        setWindowState(windowState() & ~enlarged);
}

int Main::contentHeight() const
{
    return m_content->height();
}

void Main::setContentHeight(int height)
{
    m_content->setFixedSize(Width, height);
    adjustSize();
}

} // namespace brevicor
