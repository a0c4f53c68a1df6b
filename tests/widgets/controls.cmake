brevicor_test(test_controls WIDGETS
  ClickableCaptionTest.cpp
  MenuBarStyleTest.cpp
  MenuTest.cpp
  PageBuildingTeardownTest.cpp
  PictureButtonTest.cpp
  PlacementTest.cpp
  SelectAllFieldTest.cpp
)
