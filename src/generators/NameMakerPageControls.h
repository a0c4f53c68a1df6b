#pragma once

#include "widgets/ClickableCaption.h"
#include "widgets/IndexedControl.h"
#include "widgets/ListBox.h"
#include "widgets/PictureButton.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>

#include <array>

class QGroupBox;
class QStackedWidget;

namespace brevicor {

class NameMakerPage;
class EditField;

// Control arrays of the Name Maker page.
class MainNameMakerHeader : public IndexedControl<QLabel>
{
public:
    using IndexedControl::IndexedControl;
};

// A tab button; its index is the inner page it stands for.
class MainNameMakerButton : public PictureButton
{
    Q_OBJECT
public:
    MainNameMakerButton(int index, QWidget *parent) : PictureButton(index, parent) {}
};

// The caption drawn on the tab button of the same index.
class MainNMButtonText : public IndexedControl<QLabel>
{
public:
    using IndexedControl::IndexedControl;
};

class MainNMBorderLine : public IndexedControl<QFrame>
{
public:
    using IndexedControl::IndexedControl;
};

class MainNMStandardCheck : public IndexedControl<QCheckBox>
{
public:
    using IndexedControl::IndexedControl;
};

class MainNMControlList : public IndexedControl<ListBox>
{
public:
    using IndexedControl::IndexedControl;
};

class MainNMHeroRadio : public IndexedControl<QRadioButton>
{
public:
    using IndexedControl::IndexedControl;
};

class MainNMSuperThingsRadio : public IndexedControl<QRadioButton>
{
public:
    using IndexedControl::IndexedControl;
};

class MainNMFantasyThingsRadio : public IndexedControl<QRadioButton>
{
public:
    using IndexedControl::IndexedControl;
};

class MainNMSpaceHeroRadio : public IndexedControl<QRadioButton>
{
public:
    using IndexedControl::IndexedControl;
};

// The controls of the Name Maker page (page 1), owned by the page object.
// Inner page i of NameMakerPagePanel holds the options of tab i.
struct NameMakerPageControls
{
    QLabel *NMLogo = nullptr;
    std::array<MainNameMakerHeader *, 13> NameMakerHeader{};
    std::array<MainNameMakerButton *, 8> NameMakerButton{};
    std::array<MainNMButtonText *, 8> NMButtonText{};
    QFrame *Separator1 = nullptr;
    // The frame around the inner page panel: top, right, bottom, left.
    std::array<MainNMBorderLine *, 4> NMBorderLine{};
    QStackedWidget *NameMakerPagePanel = nullptr;
    PictureButton *NMMakeButton = nullptr;
    // Row 0 of both lists is their title row.
    ListBox *NameMakerOutput = nullptr;
    ListBox *NameMakerMyList = nullptr;

    // Inner page 0, "Standard".
    std::array<MainNMStandardCheck *, 2> NMStandardCheck{};
    // The file lists of inner pages 0, 2, 3 and 7: column 0 a check box,
    // column 1 the file name.
    std::array<MainNMControlList *, 4> NMControlList{};
    // Inner page 1, "Super Hero".
    QCheckBox *NMSuperCheck = nullptr;
    QGroupBox *NMSuperGroup = nullptr;
    std::array<MainNMHeroRadio *, 3> NMHeroRadio{};
    // Inner page 4, super hero items.
    QGroupBox *GroupBox1 = nullptr;
    std::array<MainNMSuperThingsRadio *, 3> NMSuperThingsRadio{};
    EditField *NMPowerNamerEdit = nullptr;
    // Inner page 5, fantasy items.
    QGroupBox *NMDeviceGroup = nullptr;
    std::array<MainNMFantasyThingsRadio *, 5> NMFantasyThingsRadio{};
    // Inner page 6, sci-fi items.
    QGroupBox *GroupBox2 = nullptr;
    std::array<MainNMSpaceHeroRadio *, 5> NMSpaceHeroRadio{};

    // Makes the controls on `page` (the main window's page panel holds it),
    // each connected to its handler in `owner`.
    void build(QWidget *page, NameMakerPage *owner);

private:
    void buildInnerPages(NameMakerPage *owner);
};

} // namespace brevicor
