#include "widgets/PageBuilding.h"

#include "widgets/EditField.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace brevicor {
namespace {

// A window's destructor cuts what its controls would still tell it while
// they are taken apart; what they tell anyone else is left alone.
TEST(PageBuildingTeardown, OnlyTheWindowsOwnConnectionsAreCut)
{
    auto window = std::make_unique<QWidget>();
    QWidget other;
    auto *inner = new QWidget(window.get());
    auto *field = new EditField(inner);
    int heardByWindow = 0;
    int heardByOther = 0;
    QObject::connect(field, &EditField::lostFocus, window.get(), [&] { ++heardByWindow; });
    QObject::connect(field, &EditField::lostFocus, &other, [&] { ++heardByOther; });

    pagebuild::disconnectControls(window.get());
    emit field->lostFocus();

    EXPECT_EQ(heardByWindow, 0) << "a control nested in a container is cut too";
    EXPECT_EQ(heardByOther, 1);
}

} // namespace
} // namespace brevicor
