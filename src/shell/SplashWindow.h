#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace brevicor {

// The logo shown at launch: it gives way to the main window after ten
// seconds or at the first press, whichever comes first.
class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    // The open splash window, made when none is open.
    static SplashWindow *instance();
    static SplashWindow *existing();

    ~SplashWindow() override;

    QLabel *Canvas1 = nullptr;
    QTimer *Timer1 = nullptr;

    void Open();
    void Timer1_Action();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // The close box hands over as a press does.
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    SplashWindow();
    // Closes the splash, then brings up the main window (which starts up).
    void handOver();
    // Makes the menus and the main window, not yet started up, while the
    // user looks at the splash: a press then only has to start it up.
    void prepareMainWindow();

    bool m_handedOver = false;
    bool m_preparing = false;
};

} // namespace brevicor
