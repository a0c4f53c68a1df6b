#include "shell/SplashWindow.h"

#include "core/GlobalState.h"
#include "shell/Main.h"
#include "widgets/Pictures.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace brevicor {

namespace {

QPointer<SplashWindow> &slot()
{
    static QPointer<SplashWindow> window;
    return window;
}

} // namespace

SplashWindow *SplashWindow::instance()
{
    QPointer<SplashWindow> &window = slot();
    if (!window) {
        window = new SplashWindow;
        window->Open();
    }
    return window;
}

SplashWindow *SplashWindow::existing()
{
    return slot();
}

SplashWindow::SplashWindow()
{
    setObjectName(QStringLiteral("SplashWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Splash Screen"));
    setFixedSize(500, 547);

    Canvas1 = new QLabel(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(-1, 0, 490, 541);
    Canvas1->setPixmap(Pictures::BrevicorLogo());
    // A press anywhere on the splash, the logo included, hands over.
    Canvas1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(globalModule().ticks.splashDelayMs);
    connect(Timer1, &QTimer::timeout, this, &SplashWindow::Timer1_Action);
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::Open()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Timer1->setSingleShot(true);
    Timer1->start();
}

void SplashWindow::Timer1_Action()
{
    handOver();
}

void SplashWindow::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    handOver();
}

void SplashWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawTiledPixmap(rect(), Pictures::hexbackground());
    // After this paint has gone to the screen, not before it.
    if (!m_preparing) {
        m_preparing = true;
        QTimer::singleShot(0, this, &SplashWindow::prepareMainWindow);
    }
}

void SplashWindow::prepareMainWindow()
{
    if (!m_handedOver)
        Main::prepare();
}

void SplashWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Nothing else brings up the main window: a splash closed without
    // handing over would leave the program running with no window at all.
    if (!m_handedOver)
        handOver();
}

void SplashWindow::handOver()
{
    if (m_handedOver)
        return;
    m_handedOver = true;
    // Closing first stops the timer, so a press and the timer never both
    // bring up the main window; start-up messages come after the splash is gone.
    Timer1->stop();
    hide();
    close();
    // The logo is not shown again: its megabyte goes back before the main
    // window is built, rather than when the splash is deleted after it.
    Canvas1->clear();
    Pictures::forget(Pictures::BrevicorLogoNumber);
    Main *main = Main::instance();
    if (!main->startupFailed())
        main->show();
}

} // namespace brevicor
