#pragma once

#include "widgets/PictureTable.h"

#include <QPixmap>
#include <QSize>
#include <QString>

#include <span>

namespace brevicor {

// The numbered pictures, each loaded the first time it is asked for and kept until forget() lets it go, so every window and control that
// shows one shares a single pixmap. GUI thread only.
//
// A picture is rendered for the screen's device pixel ratio: its
// deviceIndependentSize() is the documented size; lay out with that, not
// with width()/height().
class Pictures
{
public:
    // One accessor per picture, named as the picture: Pictures::hexbackground().
#define BREVICOR_PICTURE_ACCESSOR(number, name, width, height, transparent)                                            \
    static QPixmap name()                                                                                              \
    {                                                                                                                  \
        return byNumber(number);                                                                                       \
    }
    BREVICOR_PICTURES(BREVICOR_PICTURE_ACCESSOR)
#undef BREVICOR_PICTURE_ACCESSOR

    // And its number, for byNumber() and forget(): Pictures::BrevicorLogoNumber.
#define BREVICOR_PICTURE_NUMBER(number, name, width, height, transparent) static constexpr int name##Number = number;
    BREVICOR_PICTURES(BREVICOR_PICTURE_NUMBER)
#undef BREVICOR_PICTURE_NUMBER

    // The picture of that number, loaded on first use; a null pixmap for a
    // number that names no picture or whose resource cannot be read (a later
    // call tries again). Throws NilObjectError without a GUI application.
    static QPixmap byNumber(int number);
    // The same by accessor name (case-sensitive); null for an unknown name.
    static QPixmap byName(const QString &name);
    // Lets go of a picture that is shown once (the splash's logo), so that
    // its memory goes back once no control holds it; a later call draws it
    // again.
    static void forget(int number);

    static std::span<const PictureInfo> all();
    // nullptr for a number that names no picture.
    static const PictureInfo *info(int number);
    // The picture of that number as drawn for a screen of that device pixel
    // ratio, not kept; null for an unknown number or an unreadable resource.
    static QPixmap draw(int number, qreal ratio);
    // ":/pictures/NNN-name.png" (its double-density form, NNN-name@2x.png,
    // comes from pictures@2x.rcc beside the program); empty for an unknown
    // number.
    static QString resourcePath(int number);

    // How many pictures byNumber() has loaded from the resources so far in
    // this run.
    static int renderCount();

    // For tests: forget every loaded picture and the count, and read the
    // pictures from another folder (an empty folder stands for missing
    // resources); a double-density file given replaces the one beside the
    // program.
    static void resetForTesting(const QString &folder = QStringLiteral(":/pictures"),
                                const QString &doubleDensity = QString());
};

} // namespace brevicor
