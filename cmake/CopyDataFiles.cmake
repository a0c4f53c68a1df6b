# Lays out "Data Files" and "Import" beside the program. Files already there are
# never overwritten: the game master may have edited them.
set(dest "${TARGET_DIR}/Data Files")
set(folders
  "Name Maker"
  "Inspiration"
  "Control Panel"
  "Control Panel/Phase Tracker"
  "Control Panel/Dice Roller"
  "Saved Combats"
  "Game Manager"
  "Game Manager/Game Notes"
  "Game Manager/My Names"
  "Game Manager/My Dice Rolls"
  "Game Manager/Inspiration Ideas"
  "Misc Files")
file(MAKE_DIRECTORY "${dest}" "${TARGET_DIR}/Import")
foreach(f IN LISTS folders)
  file(MAKE_DIRECTORY "${dest}/${f}")
endforeach()
file(GLOB_RECURSE shipped RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
foreach(f IN LISTS shipped)
  if(NOT f MATCHES "(^|/)\\.gitkeep$" AND NOT EXISTS "${dest}/${f}")
    get_filename_component(dir "${dest}/${f}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(COPY "${SOURCE_DIR}/${f}" DESTINATION "${dir}")
  endif()
endforeach()
