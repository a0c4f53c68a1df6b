# The numbered pictures: drawn from their SVGs into PNGs at build time, so
# that the program needs no SVG library at all. The pictures for a standard
# screen are compiled into the program as they are (PNGs would not shrink);
# those for a double-density screen go into a resource file beside it, read
# only where such a screen asks for them. One custom target makes them all,
# so that no two targets run the rule at once.
target_sources(brevicor_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Pictures.h
  ${CMAKE_CURRENT_LIST_DIR}/PictureTable.h
)

add_executable(render_pictures ${CMAKE_SOURCE_DIR}/tools/RenderPictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureDrawing.h ${CMAKE_CURRENT_LIST_DIR}/PictureTable.h)
target_include_directories(render_pictures PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(render_pictures PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(render_pictures PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(picture_drawings_dir ${CMAKE_SOURCE_DIR}/resources/pictures)
set(picture_files_dir ${CMAKE_CURRENT_BINARY_DIR}/pictures)
set(picture_sources ${CMAKE_CURRENT_BINARY_DIR}/qrc_pictures.cpp)
set(BREVICOR_DOUBLE_PICTURES ${BREVICOR_BIN_DIR}/pictures@2x.rcc CACHE INTERNAL "")
file(GLOB picture_drawings CONFIGURE_DEPENDS ${picture_drawings_dir}/*.svg)
add_custom_command(OUTPUT ${picture_sources} ${BREVICOR_DOUBLE_PICTURES}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${picture_files_dir}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:render_pictures> ${picture_drawings_dir} ${picture_files_dir}
  COMMAND Qt6::rcc --name pictures --no-compress ${picture_files_dir}/pictures.qrc -o ${picture_sources}
  COMMAND Qt6::rcc --binary --no-compress ${picture_files_dir}/pictures2x.qrc -o ${BREVICOR_DOUBLE_PICTURES}
  DEPENDS render_pictures ${picture_drawings}
  COMMENT "Drawing the pictures"
  VERBATIM)
add_custom_target(brevicor_pictures DEPENDS ${picture_sources} ${BREVICOR_DOUBLE_PICTURES})

target_sources(brevicor_widgets PRIVATE ${picture_sources})
set_source_files_properties(${picture_sources} PROPERTIES GENERATED ON SKIP_AUTOGEN ON)
add_dependencies(brevicor_widgets brevicor_pictures)
