# Shared controls: picture buttons and captions, placement in window
# coordinates, the text, select-all and edit fields, the one menu bar, and the
# helpers the pages are built with.
target_sources(brevicor_widgets PRIVATE
  ClickableCaption.cpp ClickableCaption.h
  EditField.cpp EditField.h
  KeptClick.cpp KeptClick.h
  IndexedControl.h
  Menu.cpp Menu.h
  MenuBarStyle.cpp MenuBarStyle.h
  MenuItem.cpp MenuItem.h
  PageBuilding.cpp PageBuilding.h
  PageContext.h
  PictureButton.cpp PictureButton.h
  Placement.cpp Placement.h
  PressTracker.h
  QtPrompts.cpp QtPrompts.h
  SelectAllField.cpp SelectAllField.h
  SideWindowHost.cpp SideWindowHost.h
  SystemFont.cpp SystemFont.h
  TextField.cpp TextField.h
  UpDownArrows.cpp UpDownArrows.h
)
