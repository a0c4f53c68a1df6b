brevicor_test(test_listbox WIDGETS
  ListBoxFixture.h
  ListBoxClickTest.cpp
  ListBoxPaintTest.cpp
  ListBoxRowsTest.cpp
)
