/*
 * Lists every numbered picture once, as rows of an X-macro, so that each use of a picture's data
 * expands the same rows. Here the rows become the constexpr PictureTable. Pictures expands them
 * again into one accessor and one Number constant per row. Pictures::info searches this table by
 * number. Pictures::draw scales each picture to its row's size times the screen's device pixel
 * ratio. drawPicture takes its transparent argument, which matches the row's flag. Adding a row
 * here is all it takes to give a picture its accessor, its number constant and its resource path.
 */
#pragma once

#include <QSize>

#include <array>

namespace brevicor {

// Every numbered picture of the program: number, accessor name, the size of
// the control or window it fills, and whether the backdrop behind it shows
// through. The drawing of a picture is resources/pictures/NNN-name.svg; the
// build draws it into the PNGs the program loads (tools/RenderPictures.cpp).
#define BREVICOR_PICTURES(X)                                                                                           \
    X(168, hexbackground, 640, 547, false)                                                                             \
    X(169, BrevicorFirstPageGraphic, 300, 329, true)                                                                   \
    X(170, PairOfDice, 71, 55, true)                                                                                   \
    X(171, namemakerbutton, 71, 55, true)                                                                              \
    X(172, lightbulbbutton, 71, 55, true)                                                                              \
    X(173, phasetrackerbutton, 71, 55, false)                                                                          \
    X(175, MainNameMaker, 300, 45, false)                                                                              \
    X(176, NMButtonNormal, 120, 30, false)                                                                             \
    X(177, NMButtonOver, 120, 30, false)                                                                               \
    X(178, NMButtonSelected, 120, 30, false)                                                                           \
    X(179, namemakerbuttonover, 71, 55, true)                                                                          \
    X(180, PhaseTrackerHead, 335, 45, false)                                                                           \
    X(181, ScrollingArrowsDownBlack, 25, 65, false)                                                                    \
    X(182, ScrollingArrowsDownRed, 25, 65, false)                                                                      \
    X(183, ScrollingArrowsUpBlack, 25, 65, false)                                                                      \
    X(184, ScrollingArrowsUpRed, 25, 65, false)                                                                        \
    X(185, Quillory, 71, 55, true)                                                                                     \
    X(189, MainDice, 270, 45, true)                                                                                    \
    X(190, PairOfDiceOver, 71, 55, false)                                                                              \
    X(191, GameManager, 350, 45, false)                                                                                \
    X(192, InspirationHead, 262, 45, false)                                                                            \
    X(193, lightbulbbuttonover, 71, 55, true)                                                                          \
    X(197, phasetrackerpreference, 64, 48, true)                                                                       \
    X(198, inspirationpreference, 64, 48, true)                                                                        \
    X(199, generalpreference, 64, 48, true)                                                                            \
    X(200, colorwheel, 64, 48, true)                                                                                   \
    X(201, knockedoutpreference, 64, 48, true)                                                                         \
    X(202, dicepreference, 64, 48, true)                                                                               \
    X(203, preferenceheader, 132, 175, true)                                                                           \
    X(206, DiceRollerSettingsDown, 69, 360, true)                                                                      \
    X(207, DiceRollerSettingsOver, 69, 360, true)                                                                      \
    X(208, DiceRollerHideDown, 180, 15, true)                                                                          \
    X(209, DiceRollerHideOver, 180, 15, true)                                                                          \
    X(210, TextHighlight, 64, 48, true)                                                                                \
    X(211, nextphasenormal, 70, 50, true)                                                                              \
    X(212, nextphaseover, 70, 50, true)                                                                                \
    X(213, middlephase, 70, 54, true)                                                                                  \
    X(214, lastphasenormal, 70, 50, true)                                                                              \
    X(215, lastphaseover, 70, 50, true)                                                                                \
    X(216, middlephaseover, 70, 54, true)                                                                              \
    X(217, nextwords, 305, 30, true)                                                                                   \
    X(218, backwords, 305, 30, true)                                                                                   \
    X(219, opencontrolwords, 305, 30, true)                                                                            \
    X(220, resetwords, 305, 30, true)                                                                                  \
    X(221, BrevicorLogo, 490, 541, true)

// One row of the table. Pictures::info returns a pointer into the constexpr PictureTable, which
// lives for the whole run, so those pointers stay valid.
struct PictureInfo
{
    // The key that byNumber, info and forget look up. The numbers are not consecutive (there is no
    // 174), so a number is not an index into the table. Lookup is a linear scan over the 45 rows,
    // and it takes the first row with a matching number.
    int number;
    // The macro argument turned into a string by #name, so it is spelled exactly as the accessor.
    // byName compares it case-sensitively. resourcePath puts it into the file name: row 168 gives
    // ":/pictures/168-hexbackground.png".
    const char *name;
    // Size in device-independent pixels. Pictures::draw multiplies it by the device pixel ratio
    // and rounds: 71 by 55 at a ratio of 1.5 is 106.5 by 82.5, which becomes 107 by 83. A loaded
    // image of any other size is scaled smoothly to that size.
    QSize size;
    // When true, drawPicture draws into an ARGB image cleared to transparent, so the backdrop
    // shows through. When false, it draws into an opaque RGB32 image filled with white.
    bool transparent;
};

// The table, in the order above.
#define BREVICOR_PICTURE_ROW(number, name, width, height, transparent)                                                 \
    PictureInfo{number, #name, QSize(width, height), transparent},
// Class template argument deduction takes the element type and the count of 45 from the expanded
// rows; each row ends in a comma, which a braced list allows. The row macro is undefined straight
// after, so it cannot clash with later expansions of BREVICOR_PICTURES.
inline constexpr std::array PictureTable{BREVICOR_PICTURES(BREVICOR_PICTURE_ROW)};
#undef BREVICOR_PICTURE_ROW

} // namespace brevicor
