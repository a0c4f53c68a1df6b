brevicor_test(test_pictures WIDGETS
  ${CMAKE_CURRENT_LIST_DIR}/PicturesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureSheet.h
)
