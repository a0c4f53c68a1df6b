brevicor_test(test_commands WIDGETS
  CommandsFixture.h
  MenuEnablingTest.cpp
  CommandDispatchTest.cpp
  QuitSequenceTest.cpp
  CombatChangesTest.cpp
  GMOpenFoldersTest.cpp
  ListKeyboardTest.cpp
)
