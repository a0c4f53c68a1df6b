# The controls of the five tool pages: each page is built by its own file,
# connected to the page object that holds its behaviour (src/phasepage,
# src/dice, src/generators).
target_sources(brevicor_widgets PRIVATE
  GameManagerPageControls.h
  MainGameManagerPage.cpp
  NameMakerPageControls.h
  MainNameMakerPage.cpp
  InspirationPageControls.h
  MainInspirationPage.cpp
  PhaseTrackerPageControls.h
  MainPhaseTrackerPage.cpp
  DiceRollerPageControls.h
  MainDiceRollerPage.cpp
)
