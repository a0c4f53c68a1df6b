target_sources(brevicor_widgets PRIVATE
  Main.cpp Main.h
  MainStartup.cpp
  MainNavigation.cpp
  MainMenuStrip.cpp MainMenuStrip.h
  SplashWindow.cpp SplashWindow.h
)
