#pragma once

#include "widgets/PressTracker.h"

#include <QColor>
#include <QLabel>

namespace brevicor {

// A static caption that works as a button, like PictureButton: a left press
// is accepted and the release acts wherever it happens (mouseUp). When a hover
// colour is set, the caption's text takes it while the pointer is over it.
//
// Members of a control array derive from it and pass their index.
class ClickableCaption : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableCaption(QWidget *parent = nullptr);
    ClickableCaption(int index, QWidget *parent);

    int index() const { return m_index; }

    // The colour at rest; black unless set.
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    // An invalid colour (the default): the caption keeps its colour under the pointer.
    QColor hoverTextColor() const { return m_hoverTextColor; }
    void setHoverTextColor(const QColor &color);

    // The colour the text is drawn in now (while enabled).
    QColor shownTextColor() const;
    bool isUnderPointer() const { return m_underPointer; }

signals:
    void mouseDown(QPoint pos);
    // After a press on this caption, wherever the release happens.
    void mouseUp(QPoint pos);
    void mouseEnter();
    void mouseExit();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyColor();

    int m_index = -1;
    PressTracker m_press;
    bool m_underPointer = false;
    QColor m_textColor = Qt::black;
    QColor m_hoverTextColor;
};

} // namespace brevicor
