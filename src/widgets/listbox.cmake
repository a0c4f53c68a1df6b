# The one list control of every page and window.
target_sources(brevicor_widgets PRIVATE
  ColumnWidths.cpp ColumnWidths.h
  ListBox.cpp ListBox.h
  ListBoxDelegate.cpp ListBoxDelegate.h
  ListBoxView.cpp ListBoxView.h
)
