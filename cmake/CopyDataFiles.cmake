# Lays out "Data Files" and "Import" (with the sample export) beside the
# program. Files already there are never overwritten: the game master may
# have edited them.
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
# Copies every file of from into to that to does not hold yet.
function(copy_missing from to)
  file(GLOB_RECURSE shipped RELATIVE "${from}" "${from}/*")
  foreach(f IN LISTS shipped)
    if(NOT f MATCHES "(^|/)\\.gitkeep$" AND NOT EXISTS "${to}/${f}")
      get_filename_component(dir "${to}/${f}" DIRECTORY)
      file(MAKE_DIRECTORY "${dir}")
      file(COPY "${from}/${f}" DESTINATION "${dir}")
    endif()
  endforeach()
endfunction()
copy_missing("${SOURCE_DIR}" "${dest}")
# The sample export; a game master's own exports lie beside it.
if(IMPORT_SOURCE_DIR)
  copy_missing("${IMPORT_SOURCE_DIR}" "${TARGET_DIR}/Import")
endif()
