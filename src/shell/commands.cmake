target_sources(brevicor_widgets PRIVATE
  Application.cpp Application.h
  GMOpenFolders.cpp GMOpenFolders.h
  MainCommands.cpp
  MainMenuEnabling.cpp
  MainPageState.cpp
  MainPages.cpp
  MainQuit.cpp
  MainSeams.cpp
  MainSideWindows.cpp
)
