brevicor_test(test_mainwindow WIDGETS
  MainWindowTest.cpp
  SplashWindowTest.cpp
  MainWindowFixture.h
)
