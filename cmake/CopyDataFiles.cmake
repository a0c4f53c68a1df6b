# Lays out "Data Files" and "Import" (with the sample export) beside the
# program. The folders are the game master's once laid out: a file already
# there is never overwritten (it may have been edited), and each shipped
# file and folder is laid out once. What was laid out is recorded beside the
# folder (".Data Files.shipped", ".Import.shipped"), so that a file or folder
# the game master deleted or renamed stays away at the next build, while a
# file or folder new to the shipped set still arrives. A folder deleted
# whole is laid out afresh.
cmake_minimum_required(VERSION 3.21)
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

# Lays out into `to` every file of `from` and every folder named after it
# (relative to `to`) that was not laid out there before.
function(lay_out_once from to)
  get_filename_component(parent "${to}" DIRECTORY)
  get_filename_component(name "${to}" NAME)
  set(record "${parent}/.${name}.shipped")
  set(before "")
  if(IS_DIRECTORY "${to}" AND EXISTS "${record}")
    file(STRINGS "${record}" before)
  endif()
  file(MAKE_DIRECTORY "${to}")
  # Folders are recorded with a trailing slash, files without.
  set(shipped "")
  foreach(f IN LISTS ARGN)
    list(APPEND shipped "${f}/")
    if(NOT "${f}/" IN_LIST before)
      file(MAKE_DIRECTORY "${to}/${f}")
    endif()
  endforeach()
  if(from)
    file(GLOB_RECURSE files RELATIVE "${from}" "${from}/*")
    foreach(f IN LISTS files)
      if(f MATCHES "(^|/)\\.gitkeep$")
        continue()
      endif()
      list(APPEND shipped "${f}")
      if(NOT f IN_LIST before AND NOT EXISTS "${to}/${f}")
        get_filename_component(dir "${to}/${f}" DIRECTORY)
        file(MAKE_DIRECTORY "${dir}")
        file(COPY "${from}/${f}" DESTINATION "${dir}")
      endif()
    endforeach()
  endif()
  # What was shipped once stays recorded, also when it leaves the shipped set.
  list(APPEND shipped ${before})
  list(REMOVE_DUPLICATES shipped)
  list(SORT shipped)
  string(JOIN "\n" text ${shipped})
  file(WRITE "${record}" "${text}\n")
endfunction()

lay_out_once("${SOURCE_DIR}" "${dest}" ${folders})
# The sample export; a game master's own exports lie beside it.
lay_out_once("${IMPORT_SOURCE_DIR}" "${TARGET_DIR}/Import")
