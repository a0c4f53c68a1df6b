#pragma once

#include "widgets/PressTracker.h"

#include "widgets/ClickableCaption.h"
#include "widgets/SelectAllField.h"

#include <QLabel>
#include <QWidget>

#include <functional>

namespace brevicor {

// The layouts were measured in a narrower system font than many systems
// have: a one-line caption (label, check box or button) that would be cut
// off at its designed width is set up to two points smaller than "System
// points" instead. Run again whenever the caption changes.
void fitCaption(QWidget *control, int points, bool bold = false);
// Captions that read as one set (the levels of a scale): each fitted as
// above, then all given the smallest size any of them needed.
void fitCaptionsAlike(const QList<QWidget *> &controls, int points, bool bold = false);

// A canvas of the Preferences window's colour pages that the window paints:
// the swatch or sample box of one display state.
class PreferenceWindowCanvas : public QWidget
{
    Q_OBJECT

public:
    using Painter = std::function<void(int index, QPainter &painter)>;

    PreferenceWindowCanvas(int index, QWidget *parent);

    int index() const { return m_index; }
    void setPainter(Painter painter) { m_painter = std::move(painter); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
    Painter m_painter;
};

// Colors(0..10): the row background swatch of display state i. A press is
// accepted and the release picks, wherever it happens.
class PreferenceWindowColors : public PreferenceWindowCanvas
{
    Q_OBJECT

public:
    PreferenceWindowColors(int index, QWidget *parent) : PreferenceWindowCanvas(index, parent) {}

signals:
    void mouseDown(QPoint pos);
    void mouseUp(QPoint pos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    PressTracker m_press;
};

// TextBackground(0..10): the box behind the text-colour sample of state i;
// it takes no clicks, the name label over it does.
class PreferenceWindowTextBackground : public PreferenceWindowCanvas
{
    Q_OBJECT

public:
    PreferenceWindowTextBackground(int index, QWidget *parent) : PreferenceWindowCanvas(index, parent) {}
};

// ColorName(0..21): the bold name of a display state drawn in its text
// colour over its swatch (0..10) or sample box (11..21).
class PreferenceWindowColorName : public ClickableCaption
{
    Q_OBJECT

public:
    PreferenceWindowColorName(int index, QWidget *parent) : ClickableCaption(index, parent) {}
};

// PathToDataText: the data-folder path, wrapped over as many lines as its
// area holds. A path has few spaces, so it may break anywhere. A path too
// long for the area loses characters from its middle, never the folder's
// own name at its end; the text stays the whole path for Save to read.
class PreferenceWindowPathText : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // What the area shows of the path.
    QString shownText() const;
    // The height a text takes wrapped to the area's width.
    int wrappedHeight(const QString &text) const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// KnockoutSettings(0..3): the STUN threshold of knock-out level i. Typed
// keys go through the window's key filter (the select-all field's key-down
// hook); pasted or dropped text passes the same rule.
class PreferenceWindowKnockoutSettings : public SelectAllField
{
    Q_OBJECT

public:
    PreferenceWindowKnockoutSettings(int index, QWidget *parent);

    int index() const { return m_index; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    int m_index;
};

} // namespace brevicor
