brevicor_test(test_commands WIDGETS
  CommandsFixture.h
  MenuEnablingTest.cpp
  CommandDispatchTest.cpp
  QuitSequenceTest.cpp
  GMOpenFoldersTest.cpp
  ListKeyboardTest.cpp
)
