# The controls of the five tool pages: each page is built by its own file,
# and its handlers wait in another for the page's behaviour.
target_sources(brevicor_widgets PRIVATE
  EditField.cpp EditField.h
  IndexedControl.h
  PageBuilding.cpp PageBuilding.h
  GameManagerPageControls.h
  MainGameManagerPage.cpp
  MainGameManagerHandlers.cpp
  NameMakerPageControls.h
  MainNameMakerPage.cpp
  MainNameMakerHandlers.cpp
  InspirationPageControls.h
  MainInspirationPage.cpp
  MainInspirationHandlers.cpp
  PhaseTrackerPageControls.h
  MainPhaseTrackerPage.cpp
  MainPhaseTrackerHandlers.cpp
  DiceRollerPageControls.h
  MainDiceRollerPage.cpp
  MainDiceRollerHandlers.cpp
)
