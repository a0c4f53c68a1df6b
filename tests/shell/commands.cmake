brevicor_test(test_commands WIDGETS
  CommandsFixture.h
  FocusedFields.h
  MenuEnablingTest.cpp
  SelectAllFieldsTest.cpp
  CommandDispatchTest.cpp
  QuitSequenceTest.cpp
  CombatChangesTest.cpp
  GMOpenFoldersTest.cpp
  ListKeyboardTest.cpp
  SideWindowsUnderTrackerDialogsTest.cpp
)
