brevicor_test(test_controls WIDGETS
  ClickableCaptionTest.cpp
  PictureButtonTest.cpp
  PlacementTest.cpp
)
