brevicor_test(test_pages WIDGETS
  PagesGeometryTest.cpp
  PagesLookTest.cpp
  MainWindowFixture.h
)
