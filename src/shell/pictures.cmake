# The accessors that load and keep the numbered pictures (their resources
# are made in src/CMakeLists.txt).
target_sources(brevicor_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Pictures.h
)
