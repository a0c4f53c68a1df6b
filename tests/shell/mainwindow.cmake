brevicor_test(test_mainwindow WIDGETS
  MainWindowTest.cpp
  PagesOnDemandTest.cpp
  SplashWindowTest.cpp
  MainWindowFixture.h
)
