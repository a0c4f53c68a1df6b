brevicor_test(test_pictures WIDGETS
  ${CMAKE_CURRENT_LIST_DIR}/PicturesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureSheet.h
)
# The tests draw the SVGs themselves to check the pictures the build made.
target_link_libraries(test_pictures PRIVATE Qt6::Svg)
target_compile_definitions(test_pictures PRIVATE
  BREVICOR_PICTURE_DRAWINGS="${CMAKE_SOURCE_DIR}/resources/pictures")
target_compile_definitions(test_pictures PRIVATE BREVICOR_DOUBLE_PICTURES="${BREVICOR_DOUBLE_PICTURES}")
add_dependencies(test_pictures brevicor_pictures)
