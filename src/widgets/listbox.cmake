# The one list control of every page and window, its sources split by
# concern: rows and hierarchy (ListBox.cpp), columns, cells, clicks, look.
target_sources(brevicor_widgets PRIVATE
  ColumnWidths.cpp ColumnWidths.h
  ListBox.cpp ListBox.h
  ListBoxCells.cpp
  ListBoxClicks.cpp
  ListBoxColumns.cpp
  ListBoxDelegate.cpp ListBoxDelegate.h
  ListBoxItemData.h
  ListBoxLook.cpp
  ListBoxView.cpp ListBoxView.h
)
