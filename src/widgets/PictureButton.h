#pragma once

#include "widgets/PressTracker.h"

#include <QPixmap>
#include <QWidget>

class QIcon;

namespace brevicor {

// A picture that works as a button. A left press is always accepted, so the
// release comes back to this button wherever the pointer is let go, and the
// release is what acts (mouseUp). While the pointer is over the button the
// hover picture, when there is one, replaces the picture at rest.
//
// Members of a control array derive from it and pass their index; the one
// handler of the array reads index() from the sender.
class PictureButton : public QWidget
{
    Q_OBJECT

public:
    explicit PictureButton(QWidget *parent = nullptr);
    PictureButton(int index, QWidget *parent);

    int index() const { return m_index; }

    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);
    // A null picture: the picture at rest shows also under the pointer.
    QPixmap hoverPicture() const { return m_hoverPicture; }
    void setHoverPicture(const QPixmap &picture);
    void setPictures(const QPixmap &rest, const QPixmap &hover);
    // The icon's Normal form at rest, its Active form (when it has one) under
    // the pointer, both at the button's size.
    void setIcon(const QIcon &icon);

    // What is drawn now.
    QPixmap shownPicture() const;
    bool isUnderPointer() const { return m_underPointer; }

    QSize sizeHint() const override;

signals:
    void mouseDown(QPoint pos);
    // After a press on this button, wherever the release happens.
    void mouseUp(QPoint pos);
    void mouseEnter();
    void mouseExit();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_index = -1;
    PressTracker m_press;
    bool m_underPointer = false;
    QPixmap m_picture;
    QPixmap m_hoverPicture;
};

} // namespace brevicor
