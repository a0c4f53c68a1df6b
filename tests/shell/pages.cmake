brevicor_test(test_pages WIDGETS
  DiceSettingsBoxTest.cpp
  PagesGeometryTest.cpp
  PagesLookTest.cpp
  PagesStateTest.cpp
  MainWindowFixture.h
)
