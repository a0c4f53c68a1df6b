# The numbered pictures: their SVGs compiled into the resources, and the
# accessors that draw and keep them.
target_sources(brevicor_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Pictures.h
  ${CMAKE_SOURCE_DIR}/resources/pictures/pictures.qrc
)
