# Shared controls: picture buttons and captions, placement in window
# coordinates, the select-all field and the one menu bar.
target_sources(brevicor_widgets PRIVATE
  ClickableCaption.cpp ClickableCaption.h
  Menu.cpp Menu.h
  MenuItem.cpp MenuItem.h
  PictureButton.cpp PictureButton.h
  Placement.cpp Placement.h
  PressTracker.h
  SelectAllField.cpp SelectAllField.h
  SystemFont.cpp SystemFont.h
)
target_sources(brevicor_widgets PRIVATE
  UpDownArrows.cpp UpDownArrows.h
)
