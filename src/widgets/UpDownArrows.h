#pragma once

#include <QTimer>
#include <QWidget>

namespace brevicor {

// A pair of little arrow buttons, one above the other, that step a number
// shown beside them. A press on the upper half reports up(), on the lower
// half down(); held down, the arrow repeats. A disabled pair draws grey and
// reports nothing.
class UpDownArrows : public QWidget
{
    Q_OBJECT

public:
    explicit UpDownArrows(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {13, 23}; }

signals:
    void up();
    void down();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    enum class Half { None, Upper, Lower };
    void step();
    void stopRepeat();

    Half m_pressed = Half::None;
    QTimer m_repeat;
};

} // namespace brevicor
