#pragma once

#include "widgets/ClickableCaption.h"
#include "widgets/EditField.h"
#include "widgets/IndexedControl.h"

#include <QLabel>

#include <array>

namespace brevicor {

class PhaseTrackerPage;
class ListBox;
class PictureButton;
class SelectAllField;

// Control arrays of the Phase Tracker page.
class MainPTHeader : public IndexedControl<QLabel>
{
public:
    using IndexedControl::IndexedControl;
};

// The value caption of a stat of the selected character; clicking it edits
// the value in the PTEditField of the same index.
class MainPTStaticField : public ClickableCaption
{
    Q_OBJECT
public:
    MainPTStaticField(int index, QWidget *parent) : ClickableCaption(index, parent) {}
};

class MainPTEditField : public EditField
{
    Q_OBJECT
public:
    MainPTEditField(int index, QWidget *parent) : EditField(index, parent) {}
};

// 0 the turn, 1 the segment.
class MainPTPhaseStatic : public ClickableCaption
{
    Q_OBJECT
public:
    MainPTPhaseStatic(int index, QWidget *parent) : ClickableCaption(index, parent) {}
};

class MainPTPhaseEdit : public EditField
{
    Q_OBJECT
public:
    MainPTPhaseEdit(int index, QWidget *parent) : EditField(index, parent) {}
};

// The controls of the Phase Tracker page (page 2), owned by the page object.
// The stat arrays are indexed like their labels: 1 DEX, 2 SPD, 3 STUN, 4 END,
// 5 BODY, 6 REC, 9 OCV, 10 DCV; members 0, 7 and 8 do not exist (null).
struct PhaseTrackerPageControls
{
    static constexpr std::array<int, 8> StatIndexes{1, 2, 3, 4, 5, 6, 9, 10};

    QLabel *PTLogo = nullptr;
    // Members 1 to 12.
    std::array<MainPTHeader *, 13> PTHeader{};
    std::array<MainPTStaticField *, 11> PTStaticField{};
    std::array<MainPTEditField *, 11> PTEditField{};
    std::array<MainPTPhaseStatic *, 2> PTPhaseStatic{};
    std::array<MainPTPhaseEdit *, 2> PTPhaseEdit{};
    // Who acts in the current segment: column 0 the line shown, column 1 the
    // status word.
    ListBox *PTPhases = nullptr;
    // The words naming the hovered button.
    QLabel *PhaseTrackerWords = nullptr;
    PictureButton *PhaseTrackerLast = nullptr;
    PictureButton *PTMiddle = nullptr;
    PictureButton *PhaseTrackerNext = nullptr;
    // One tracker row of 24 cells per character or group title; only
    // column 0 shows.
    ListBox *PTList = nullptr;
    SelectAllField *PTNotesField = nullptr;

    // Makes the controls on `page` (the main window's page panel holds it),
    // each connected to its handler in `owner`.
    void build(QWidget *page, PhaseTrackerPage *owner);

private:
    void buildStats(QWidget *page, PhaseTrackerPage *owner);
};

} // namespace brevicor
