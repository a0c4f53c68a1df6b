# BREVICOR_SANITIZE builds everything under AddressSanitizer and
# UndefinedBehaviorSanitizer (scripts/test gives it its own build folder).
# The checks stay recoverable so that the narrow suppressions in
# tests/support/ubsan.supp can apply; the test programs set halt_on_error
# themselves (tests/support/SanitizerOptions.cpp), so any other finding still
# stops the program and fails its test.
option(BREVICOR_SANITIZE "Build under AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(BREVICOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
